#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

#include "state/format/file_stamp.h"

namespace Process {

// The system calls the library makes on a save state, behind one seam so that tests can make any
// of them fail, move fewer bytes than asked, or change the file in between. Each returns what the
// system call returns and leaves the reason in errno.
class FileSystem {
public:
    struct Status {
        bool regular = false;
        bool folder = false;
        FileStamp stamp;
        std::uint64_t links = 1;  // names that lead to it: 0 once it has been deleted
    };

    virtual ~FileSystem() = default;

    // What Look() returns, having opened nothing, for a name that leads to a FIFO, a device or a
    // socket where it cannot look at one without opening it (WebAssembly, which has no O_PATH).
    static constexpr int kSpecialFile = -2;
    // What Reopen() returns when /proc is not mounted: a descriptor of Look() can be opened only
    // through it, and opening the name again could open something put there meanwhile.
    static constexpr int kNoProc = -3;

    // Opens the name, following symbolic links, only to look at what it leads to (O_PATH): no
    // device is opened, no FIFO waited on, nothing created, nothing read or written. Without
    // O_PATH, it examines the name first and opens only a regular file or a folder, read-only,
    // confirming that the descriptor stands for the file it examined.
    [[nodiscard]] virtual int Look(const char* path) = 0;
    // Opens the very file a descriptor of Look() stands for, for reading or writing, whatever its
    // name leads to by now (through /proc/self/fd); kNoProc without /proc.
    [[nodiscard]] virtual int Reopen(int lookFd, int flags) = 0;
    // What an open descriptor stands for (fstat).
    [[nodiscard]] virtual int Stat(int fd, Status& status) = 0;
    [[nodiscard]] virtual ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) = 0;
    [[nodiscard]] virtual ssize_t WriteAt(int fd, const void* buffer, std::size_t count,
                                          off_t offset) = 0;
    [[nodiscard]] virtual int Flush(int fd) = 0;
    [[nodiscard]] virtual int Close(int fd) = 0;
};

// The real calls: open (O_PATH), open of /proc/self/fd/N, fstat, pread, pwrite, fsync and close.
[[nodiscard]] FileSystem& SystemFileSystem();

}  // namespace Process
