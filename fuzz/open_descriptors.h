#pragma once

#include <cstddef>
#include <filesystem>

// How many file descriptors this process has open, the one that lists them included.
[[nodiscard]] inline std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}
