#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace Process {

// The system calls the library makes on a save state, behind one seam so that tests can make any
// of them fail. Each returns what the system call returns and leaves the reason in errno.
class FileSystem {
public:
    struct Status {
        bool regular = false;
        std::uint64_t size = 0;
    };

    virtual ~FileSystem() = default;

    [[nodiscard]] virtual int Open(const char* path, int flags) = 0;
    [[nodiscard]] virtual int Stat(int fd, Status& status) = 0;
    [[nodiscard]] virtual ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) = 0;
    [[nodiscard]] virtual ssize_t WriteAt(int fd, const void* buffer, std::size_t count,
                                          off_t offset) = 0;
    [[nodiscard]] virtual int Flush(int fd) = 0;
    [[nodiscard]] virtual int Close(int fd) = 0;
};

// The real calls: open, fstat, pread, pwrite, fsync and close.
[[nodiscard]] FileSystem& SystemFileSystem();

}  // namespace Process
