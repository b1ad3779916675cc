#pragma once

#include <optional>
#include <string>

#include "state/files/file_system.h"
#include "state/files/held_file.h"
#include "state/files/state_file.h"
#include "state/format/editor_values.h"
#include "state/format/entries.h"
#include "state/format/file_stamp.h"
#include "state/format/places.h"
#include "state/format/save_record.h"
#include "state/format/state_error.h"

namespace Process {

// What a load found: gold and both hit-point words as the three texts (no ticks), the bytes of
// every place, and the file they came from, still held.
struct LoadedState {
    EditorValues values;
    Places places;
    HeldFile file;
};

// Reads the places of the save state `fileName` from one consistent read: the span that holds
// them is read until two reads in a row agree, and after three that disagree the file is being
// written by another program (Failure::BeingWritten). The file is only read. On failure throws
// StateError.
[[nodiscard]] LoadedState LoadState(const std::string& fileName,
                                    FileSystem& files = SystemFileSystem());

// The places of the file that `lookFd`, a descriptor of FileSystem::Look(), stands for, read once
// through a handle of its own; nothing when it is not a regular file long enough to hold them or
// cannot be read.
[[nodiscard]] std::optional<Places> ReadPlaces(FileSystem& files, int lookFd,
                                               const FileSystem::Status& status);

// LoadState's texts into `values`, the ticks left alone; returns the file's stamp as it was read.
// An empty name does nothing and returns nothing. On failure `values` is unchanged.
std::optional<FileStamp> ReadState(const std::string& fileName, EditorValues& values,
                                   FileSystem& files = SystemFileSystem());

// What a save left once it was all in the file.
struct SavedState {
    SaveRecord record;  // what it replaced
    HeldFile file;      // the file it wrote, still held
    // A close that failed after the parts of its handle were written and flushed: the save is
    // in the file, and this is worth saying.
    std::optional<StateFailure> warning;
};

// Writes gold, the fills of the ticked boxes and both hit-point words into `fileName` in place,
// and returns what the save replaced once it is all in the file. Every text is converted before
// the file is opened, so a refused text writes nothing. Each range is read just before it is
// written, and nothing else is read. The first handle must reach `expected` when given, and every
// later one the file the first reached; the file must keep its size throughout. On failure
// throws StateError, which also says which parts of the save were written, to the byte.
[[nodiscard]] SavedState SaveState(const std::string& fileName, const EditorValues& values,
                                   const NumberFormat& format = {},
                                   FileSystem& files = SystemFileSystem(),
                                   const std::optional<ExpectedFile>& expected = std::nullopt);

// SaveState without an expected file, for a caller that keeps only the record; an empty name
// does nothing and returns nothing.
[[nodiscard]] std::optional<SaveRecord> WriteState(const std::string& fileName,
                                                   const EditorValues& values,
                                                   const NumberFormat& format = {},
                                                   FileSystem& files = SystemFileSystem());

// Writes the item list `items` (the pairs, then free slots) and the spell list `spells` (their
// count, the ids, then zeros) into `fileName` with a save's guarantees, but only the ranges whose
// bytes differ from what the file holds: lists passed back as the file holds them write nothing.
// Lists CheckLists() refuses throw EntryRefused, with nothing written; every other failure throws
// StateError as SaveState does. Returns what the save replaced; no ranges when nothing changed.
[[nodiscard]] SaveRecord SaveLists(const std::string& fileName, std::span<const ItemPair> items,
                                   std::span<const std::uint8_t> spells,
                                   FileSystem& files = SystemFileSystem());

// What an undo left once every part was back.
struct UndoneState {
    FileStamp stamp;
    std::optional<StateFailure> warning;  // as for a save
};

// Takes back the save of `record`, which wrote into `saved`: writes the bytes it replaced through
// the same handles in the same order. Refuses, writing nothing, when the name no longer leads to
// that file (Failure::Replaced), the file has another size (Failure::SizeChanged), or a range no
// longer holds what the save wrote (Failure::ChangedSinceSave): undoing would overwrite another
// program's change. On failure throws StateError, which also says which parts had been put back,
// to the byte. A record whose ranges are not where and as wide as the parts of a save throws
// std::invalid_argument before the file is touched.
[[nodiscard]] UndoneState UndoSave(const SaveRecord& record, const HeldFile& saved,
                                   FileSystem& files = SystemFileSystem());

}  // namespace Process
