#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "state/format/layout.h"

namespace Process {

// What went wrong. The first six are system calls that failed, with the system's reason.
enum class Failure {
    Open,              // the file could not be opened, for writing when `forWriting`
    Examine,           // its type and size could not be read (stat or fstat)
    Read,              // a read failed
    Write,             // a write failed
    Flush,             // fsync failed: what was written through that handle may not be in the file
    Close,             // close failed
    EndedEarly,        // a read or write moved no byte: the file ended before the position
    NotRegularFile,    // a folder, FIFO, device or socket
    TooShort,          // shorter than a save state: `size` against `minimum`
    Replaced,          // the name led to another file than the one loaded, saved or first opened
    SizeChanged,       // the file's size went from `size` to `newSize` while or since it was saved
    ChangedSinceSave,  // for an undo, the `part` at `position` no longer holds what the save wrote
    ChangedSinceLook,  // for a save, the `part` at `position` no longer held what the last look
                       // found, right before its write
    Overwritten,       // once written, the `overwritten` parts no longer held their new bytes
    Deleted,           // the file written was deleted meanwhile: no name leads to it any more
    BeingWritten,      // reads of the file kept finding other bytes: another program is writing it
    NoProc,            // /proc is not mounted, and a looked-at file can only be opened through it
    GoldRefused,       // `text` is not a whole number in the signed 32-bit range
    HitPointsRefused,  // `text` of the `box` is not a number from -32768 to 65535
};

enum class HitPointBox { Left, Right };

// A part whose write moved some of its bytes into the file and then failed.
struct PartlyWritten {
    SavePart part = SavePart::Gold;
    std::size_t bytes = 0;  // the first `bytes` of the part's range hold the new bytes
};

// The facts of one failure, without words: FailureWords() (failure_words.h) words them for the
// user. Fields that do not apply to a kind stay empty.
struct StateFailure {
    Failure kind = Failure::Open;
    std::string file{};       // as the caller named it; empty for a refused text
    std::error_code code{};   // the system's reason, for the system-call kinds
    std::string reason{};     // or a browser's, in its own words, where there is no system code
    bool folder = false;      // for NotRegularFile: the name leads to a folder
    bool forWriting = false;  // for Open: for a save's or an undo's writes, not a load or a look
    std::uint64_t size = 0;
    std::uint64_t newSize = 0;
    std::uint64_t minimum = kMinimumSize;
    Position position = 0;
    SavePart part = SavePart::Gold;
    std::string text{};                   // the refused text
    HitPointBox box = HitPointBox::Left;  // whose hit points were refused
    std::string decimalSeparator{};       // for a refused gold text: what the reading takes
    std::vector<std::string> groupSeparators{};
    // For SizeChanged during a save or an undo: the part whose own write ended at `newSize`, and so
    // lengthened the file again after another program had cut it shorter.
    std::optional<SavePart> lengthenedBy{};

    // For a save or an undo: whether it had begun, and what was in which state when it stopped.
    // An undo writes the parts of its save back, in the save's order.
    bool saving = false;
    bool undoing = false;
    std::vector<SavePart> written{};        // parts wholly written, in the order written
    std::size_t flushed = 0;                // how many of the first `written` were flushed to disk
    std::optional<PartlyWritten> partly{};  // the part after them, when its write failed part-way
    std::vector<SavePart> unwritten{};      // the rest of the save's parts: no byte of them written
    // For Overwritten: the written and flushed parts that another program wrote over afterwards,
    // in the order written; the other written parts still hold their bytes.
    std::vector<SavePart> overwritten{};

    // Whether any byte of the file was changed by the save or the undo that failed.
    [[nodiscard]] bool ChangedTheFile() const { return !written.empty() || partly.has_value(); }

    // The written parts known to be in the file, and those written through a handle that then
    // failed, which may not be.
    [[nodiscard]] std::span<const SavePart> WrittenAndFlushed() const {
        return std::span(written).first(std::min(flushed, written.size()));
    }
    [[nodiscard]] std::span<const SavePart> WrittenNotFlushed() const {
        return std::span(written).subspan(WrittenAndFlushed().size());
    }
};

// A failure in one line for logs, e.g. `write failed: "t.zs1": File too large`.
[[nodiscard]] std::string Summary(const StateFailure& failure);

// Every failure of the library; what() is its Summary().
class StateError : public std::runtime_error, public StateFailure {
public:
    explicit StateError(StateFailure failure)
        : std::runtime_error(Summary(failure)), StateFailure(std::move(failure)) {}
};

}  // namespace Process
