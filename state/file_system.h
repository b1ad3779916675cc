#pragma once

#include <sys/types.h>

#include <cstddef>

#include "state/file_stamp.h"

namespace Process {

// The system calls the library makes on a save state, behind one seam so that tests can make any
// of them fail, move fewer bytes than asked, or change the file in between. Each returns what the
// system call returns and leaves the reason in errno.
class FileSystem {
public:
    struct Status {
        bool regular = false;
        FileStamp stamp;
    };

    virtual ~FileSystem() = default;

    // What the name stands for now, following symbolic links (stat).
    [[nodiscard]] virtual int Look(const char* path, Status& status) = 0;
    [[nodiscard]] virtual int Open(const char* path, int flags) = 0;
    // What an open descriptor stands for (fstat).
    [[nodiscard]] virtual int Stat(int fd, Status& status) = 0;
    [[nodiscard]] virtual ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) = 0;
    [[nodiscard]] virtual ssize_t WriteAt(int fd, const void* buffer, std::size_t count,
                                          off_t offset) = 0;
    [[nodiscard]] virtual int Flush(int fd) = 0;
    [[nodiscard]] virtual int Close(int fd) = 0;
};

// The real calls: stat, open, fstat, pread, pwrite, fsync and close.
[[nodiscard]] FileSystem& SystemFileSystem();

}  // namespace Process
