#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/format/file_stamp.h"
#include "state/files/file_system.h"
#include "state/files/held_file.h"
#include "state/format/layout.h"
#include "state/format/state_error.h"
#include "state/files/state_file.h"

namespace Process {

// One range of the file that a save or an undo writes.
struct PlannedPart {
    SavePart part;
    Position position;
    std::span<const std::uint8_t> bytes;
    // For a save: where the bytes the range held just before the write are kept; as many as
    // `bytes`.
    std::span<std::uint8_t> replaced{};
    // For an undo: what the range must still hold, the bytes the save wrote there.
    std::span<const std::uint8_t> expected{};
};

enum class PlanPurpose { Save, Undo };

// What a plan left once every part was in the file.
struct WrittenPlan {
    FileStamp stamp;  // the file's after the last handle's writes
    HeldFile file;    // the file the first handle reached, still held
    // A close that failed after its handle's parts were written and flushed: they are in the
    // file, and the rest of the plan went on.
    std::optional<StateFailure> warning;
};

// Writes the parts of `plan` in order into `fileName`. Gold, the spell count, the spell list and
// the item list go through one handle; each hit-point word then goes through a handle of its own.
// The first handle must reach `expected` when given; every later one must reach the file the
// first one did, which stays held until the last part is checked, at the size the first found.
// Each handle is flushed, checked for a size another program changed, and closed before the next
// is opened. Each part's range is read through its handle just before its write.
//
// A save keeps what each range held in its part's `replaced`. An undo reads every range through
// the first handle before writing anything and refuses (Failure::ChangedSinceSave) when one no
// longer holds its `expected` bytes; each range is checked again just before its own write. A
// failure throws StateError saying which parts had been written and flushed, and how many bytes
// of a part whose write failed part-way reached the file.
[[nodiscard]] WrittenPlan WritePlan(FileSystem& files, const std::string& fileName,
                                    std::span<const PlannedPart> plan, PlanPurpose purpose,
                                    const std::optional<ExpectedFile>& expected = std::nullopt);

}  // namespace Process
