#pragma once

#include <stdexcept>
#include <string>

namespace Process {

// Every failure of the library: a message for the user that names the file (when there is one),
// what failed and why.
class StateError : public std::runtime_error {
public:
    explicit StateError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Process
