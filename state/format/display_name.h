#pragma once

#include <string>
#include <string_view>

namespace Process {

// A file name as the system gave it, in bytes, as UTF-8 text to show. A name that is valid UTF-8
// is shown as it is; in any other, every byte that is not part of valid UTF-8 is shown as \xHH,
// and a backslash as two, so that such a name never looks like another.
[[nodiscard]] std::string DisplayName(std::string_view bytes);

}  // namespace Process
