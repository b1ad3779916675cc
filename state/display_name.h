#pragma once

#include <string>
#include <string_view>

namespace Process {

// A file name as the system gave it, in bytes, as UTF-8 text to show: every byte that is not
// part of valid UTF-8 is shown as \xHH, and a backslash as two, so that two names that differ
// are never shown alike.
[[nodiscard]] std::string DisplayName(std::string_view bytes);

}  // namespace Process
