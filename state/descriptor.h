#pragma once

#include <utility>

#include "state/file_system.h"

namespace Process {

// An open file descriptor, closed when the object goes unless Release() took it first.
class Descriptor {
public:
    Descriptor(FileSystem& files, int fd) : files_(files), fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            (void)files_.Close(fd_);  // only reached when a failure is already on its way
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    // Hands the descriptor to the caller, who closes it.
    [[nodiscard]] int Release() { return std::exchange(fd_, -1); }

private:
    FileSystem& files_;
    int fd_;
};

}  // namespace Process
