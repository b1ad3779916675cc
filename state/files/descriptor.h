#pragma once

#include <utility>

#include "state/files/file_system.h"

namespace Process {

// An open file descriptor, closed when the object goes unless Release() took it first.
class Descriptor {
public:
    Descriptor(FileSystem& files, int fd) : files_(&files), fd_(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(Descriptor&& other) noexcept
        : files_(other.files_), fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        if (this != &other) {
            Reset();
            files_ = other.files_;
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    [[nodiscard]] int get() const { return fd_; }
    [[nodiscard]] FileSystem& Files() const { return *files_; }
    // Hands the descriptor to the caller, who closes it.
    [[nodiscard]] int Release() { return std::exchange(fd_, -1); }

private:
    // A close whose result matters goes through Release(); this one only ends a look at a file or
    // a handle whose failure is already on its way.
    void Reset() {
        if (fd_ >= 0) {
            static_cast<void>(files_->Close(std::exchange(fd_, -1)));
        }
    }

    FileSystem* files_;
    int fd_;
};

}  // namespace Process
