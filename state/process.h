#pragma once

#include <optional>
#include <string>

#include "state/editor_values.h"
#include "state/file_stamp.h"
#include "state/file_system.h"
#include "state/save_record.h"

namespace Process {

// Reads gold and both hit-point words of the save state `fileName` into the three texts of
// `values`; the ticks are left alone. Returns the file's stamp as it was read; an empty name does
// nothing and returns nothing. On failure throws StateError and leaves `values` unchanged. The
// file is only read.
std::optional<FileStamp> ReadState(const std::string& fileName, EditorValues& values,
                                   FileSystem& files = SystemFileSystem());

// Writes gold, the fills of the ticked boxes and both hit-point words into `fileName` in place,
// and returns what the save replaced once it is all in the file; an empty name does nothing and
// returns nothing. Every text is converted before the file is opened, so a refused text writes
// nothing. Each range is read just before it is written, and nothing else is read. Every handle of
// the save must reach the same file, and the file must keep its size throughout. On failure
// throws StateError, which also says which parts of the save were written.
std::optional<SaveRecord> WriteState(const std::string& fileName, const EditorValues& values,
                                     const NumberFormat& format = {},
                                     FileSystem& files = SystemFileSystem());

// Takes back the save of `record`: writes the bytes it replaced through the same handles in the
// same order, and returns the file's stamp once they are all back. Refuses, writing nothing, when
// the name no longer leads to the file saved (Failure::Replaced), the file has another size
// (Failure::SizeChanged), or a range no longer holds what the save wrote
// (Failure::ChangedSinceSave): undoing would overwrite another program's change. On failure
// throws StateError, which also says which parts had been put back. A record whose ranges are not
// where and as wide as the parts of a save throws std::invalid_argument before the file is touched.
FileStamp UndoSave(const SaveRecord& record, FileSystem& files = SystemFileSystem());

// The stamp of the file at `fileName` now, or nothing when there is none or it cannot be looked
// at. A window compares it with the stamp of its last load or save to see whether another
// program changed the file since.
[[nodiscard]] std::optional<FileStamp> CurrentStamp(const std::string& fileName,
                                                    FileSystem& files = SystemFileSystem());

}  // namespace Process
