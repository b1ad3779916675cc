#include "state/files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <string_view>

namespace Process {
namespace {

[[nodiscard]] FileSystem::Status StatusOf(const struct stat& info) {
    return {S_ISREG(info.st_mode),
            S_ISDIR(info.st_mode),
            {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
             static_cast<std::uint64_t>(info.st_size), info.st_mtim.tv_sec, info.st_mtim.tv_nsec,
             info.st_ctim.tv_sec, info.st_ctim.tv_nsec},
            static_cast<std::uint64_t>(info.st_nlink)};
}

#ifdef __EMSCRIPTEN__
[[nodiscard]] bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Emscripten drops O_PATH and O_NONBLOCK and opens what it is given, so an open of a FIFO would
// wait for a writer for ever: only what the name was examined to be is opened, and only once the
// descriptor is known to stand for that file is it a look. A file swapped in between is looked
// at again; a name that keeps changing is reported as busy. A FIFO put at the name in the moment
// between the stat and the open would still be opened and waited on: Emscripten has no open that
// does not wait.
[[nodiscard]] int LookWithoutPath(const char* path) {
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat named {};
        if (::stat(path, &named) != 0) {
            return -1;
        }
        if (!S_ISREG(named.st_mode) && !S_ISDIR(named.st_mode)) {
            return FileSystem::kSpecialFile;
        }
        int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == EACCES && S_ISREG(named.st_mode)) {
            fd = ::open(path, O_WRONLY | O_CLOEXEC);  // a file the user may write but not read
        }
        if (fd < 0) {
            return -1;
        }
        struct stat opened {};
        if (::fstat(fd, &opened) == 0 && SameFile(named, opened)) {
            return fd;
        }
        ::close(fd);
    }
    errno = EBUSY;
    return -1;
}
#endif

class SystemCalls final : public FileSystem {
public:
    int Look(const char* path) override {
#ifdef __EMSCRIPTEN__
        return LookWithoutPath(path);
#else
        return ::open(path, O_PATH | O_CLOEXEC);
#endif
    }

    int Reopen(int lookFd, int flags) override {
        std::array<char, 32> path{};
        constexpr std::string_view kFolder = "/proc/self/fd/";
        std::copy(kFolder.begin(), kFolder.end(), path.begin());
        std::to_chars(path.data() + kFolder.size(), path.data() + path.size() - 1, lookFd);
        const int fd = ::open(path.data(), flags);
        // The link of an open descriptor is there even for a deleted file: only a /proc that is
        // not mounted has no such name.
        if (fd < 0 && errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
            return kNoProc;
        }
        return fd;
    }

    int Stat(int fd, Status& status) override {
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            return -1;
        }
        status = StatusOf(info);
        return 0;
    }

    ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) override {
        return ::pread(fd, buffer, count, offset);
    }

    ssize_t WriteAt(int fd, const void* buffer, std::size_t count, off_t offset) override {
        return ::pwrite(fd, buffer, count, offset);
    }

    int Flush(int fd) override {
        return ::fsync(fd);
    }

    int Close(int fd) override {
        return ::close(fd);
    }
};

}  // namespace

FileSystem& SystemFileSystem() {
    static SystemCalls calls;
    return calls;
}

}  // namespace Process
