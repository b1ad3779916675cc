#include "state/files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace Process {
namespace {

[[nodiscard]] FileSystem::Status StatusOf(const struct stat& info) {
    return {S_ISREG(info.st_mode),
            S_ISDIR(info.st_mode),
            {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
             static_cast<std::uint64_t>(info.st_size), info.st_mtim.tv_sec, info.st_mtim.tv_nsec}};
}

class SystemCalls final : public FileSystem {
public:
    int Look(const char* path) override { return ::open(path, O_PATH | O_CLOEXEC); }

    int Reopen(int lookFd, int flags) override {
        std::array<char, 32> path{};
        constexpr std::string_view kFolder = "/proc/self/fd/";
        std::copy(kFolder.begin(), kFolder.end(), path.begin());
        std::to_chars(path.data() + kFolder.size(), path.data() + path.size() - 1, lookFd);
        return ::open(path.data(), flags);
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

    int Flush(int fd) override { return ::fsync(fd); }

    int Close(int fd) override { return ::close(fd); }
};

}  // namespace

FileSystem& SystemFileSystem() {
    static SystemCalls calls;
    return calls;
}

}  // namespace Process
