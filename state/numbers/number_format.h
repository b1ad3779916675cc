#pragma once

#include <string>

namespace Process {

// The user's locale separators, as UTF-8 text, for the gold conversion.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

}  // namespace Process
