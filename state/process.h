#pragma once

#include <optional>
#include <string>

#include "state/editor_values.h"
#include "state/file_stamp.h"
#include "state/file_system.h"

namespace Process {

// Reads gold and both hit-point words of the save state `fileName` into the three texts of
// `values`; the ticks are left alone. Returns the file's stamp as it was read; an empty name does
// nothing and returns nothing. On failure throws StateError and leaves `values` unchanged. The
// file is only read.
std::optional<FileStamp> ReadState(const std::string& fileName, EditorValues& values,
                                   FileSystem& files = SystemFileSystem());

// Writes gold, the fills of the ticked boxes and both hit-point words into `fileName` in place,
// and returns the file's stamp once they are all in it; an empty name does nothing and returns
// nothing. Every text is converted before the file is opened, so a refused text writes nothing.
// Every handle of the save must reach the same file, and the file must keep its size throughout.
// On failure throws StateError, which also says which parts of the save were written.
std::optional<FileStamp> WriteState(const std::string& fileName, const EditorValues& values,
                                    const NumberFormat& format = {},
                                    FileSystem& files = SystemFileSystem());

// The stamp of the file at `fileName` now, or nothing when there is none or it cannot be looked
// at. A window compares it with the stamp of its last load or save to see whether another
// program changed the file since.
[[nodiscard]] std::optional<FileStamp> CurrentStamp(const std::string& fileName,
                                                    FileSystem& files = SystemFileSystem());

}  // namespace Process
