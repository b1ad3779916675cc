#pragma once

#include <string>

#include "state/editor_values.h"
#include "state/file_system.h"

namespace Process {

// Reads gold and both hit-point words of the save state `fileName` into the three texts of
// `values`; the ticks are left alone. An empty name does nothing. On failure throws StateError
// and leaves `values` unchanged. The file is only read.
void ReadState(const std::string& fileName, EditorValues& values,
               FileSystem& files = SystemFileSystem());

// Writes gold, the fills of the ticked boxes and both hit-point words into `fileName` in place.
// Every text is converted before the file is opened, so a refused text writes nothing. An empty
// name does nothing. On failure throws StateError, whose message also says which parts of the
// file were already written.
void WriteState(const std::string& fileName, const EditorValues& values,
                const NumberFormat& format = {}, FileSystem& files = SystemFileSystem());

}  // namespace Process
