// Preloaded into a program (LD_PRELOAD), cuts every pread and pwrite to at most three bytes, as a
// system may do at any time, and appends a line for each call it cut to the file named by
// TOLVRANE_SHORT_TRANSFERS_LOG, so that a test can see that it took effect.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kMostBytes = 3;

template <typename Function>
[[nodiscard]] Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void Log(const char* call, std::size_t asked, long long offset) {
    const char* const log = std::getenv("TOLVRANE_SHORT_TRANSFERS_LOG");
    if (log == nullptr) {
        return;
    }
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %zu at %lld\n", call, asked, offset);
    if (length > 0) {
        (void)!::write(fd, line, std::min(static_cast<std::size_t>(length), sizeof line - 1));
    }
    ::close(fd);
}

// The count the call is let through with, logged when it is cut.
[[nodiscard]] std::size_t Cut(const char* call, std::size_t count, long long offset) {
    if (count <= kMostBytes) {
        return count;
    }
    Log(call, count, offset);
    return kMostBytes;
}

}  // namespace

extern "C" {

ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset) {
    using Call = ssize_t (*)(int, void*, std::size_t, off_t);
    static const Call next = Next<Call>("pread");
    return next(fd, buffer, Cut("pread", count, offset), offset);
}

ssize_t pread64(int fd, void* buffer, std::size_t count, off64_t offset) {
    using Call = ssize_t (*)(int, void*, std::size_t, off64_t);
    static const Call next = Next<Call>("pread64");
    return next(fd, buffer, Cut("pread64", count, offset), offset);
}

ssize_t pwrite(int fd, const void* buffer, std::size_t count, off_t offset) {
    using Call = ssize_t (*)(int, const void*, std::size_t, off_t);
    static const Call next = Next<Call>("pwrite");
    return next(fd, buffer, Cut("pwrite", count, offset), offset);
}

ssize_t pwrite64(int fd, const void* buffer, std::size_t count, off64_t offset) {
    using Call = ssize_t (*)(int, const void*, std::size_t, off64_t);
    static const Call next = Next<Call>("pwrite64");
    return next(fd, buffer, Cut("pwrite64", count, offset), offset);
}

}  // extern "C"
