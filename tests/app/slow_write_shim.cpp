// Preloaded into the editor (LD_PRELOAD), holds up every pwrite at byte offset
// TOLVRANE_SLOW_WRITE_OFFSET of the file TOLVRANE_SLOW_WRITE_FILE until the file named by
// TOLVRANE_SLOW_WRITE_RELEASE exists, so that a test can act while a save or an undo is between
// two of its writes, and knows that the write comes after what it did. It creates the file named
// by TOLVRANE_SLOW_WRITE_MARKER as the wait starts, for the test to know when that is. A test that
// never releases the write does not hang the editor: the hold ends after a minute.

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

constexpr std::chrono::seconds kLongestHold{60};
constexpr std::chrono::milliseconds kLookAgain{10};

template <typename Function>
[[nodiscard]] Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether `fd` and `offset` are the ones named; the file is compared by device and inode, so
// that any path to it counts.
[[nodiscard]] bool Named(int fd, long long offset) {
    const char* const file = std::getenv("TOLVRANE_SLOW_WRITE_FILE");
    const char* const at = std::getenv("TOLVRANE_SLOW_WRITE_OFFSET");
    if (file == nullptr || at == nullptr || std::atoll(at) != offset) {
        return false;
    }
    struct stat named {};
    struct stat written {};
    return ::stat(file, &named) == 0 && ::fstat(fd, &written) == 0 &&
           named.st_dev == written.st_dev && named.st_ino == written.st_ino;
}

void HoldIfNamed(int fd, long long offset) {
    if (!Named(fd, offset)) {
        return;
    }
    if (const char* const marker = std::getenv("TOLVRANE_SLOW_WRITE_MARKER")) {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(marker, "we"),
                                                                  &std::fclose);
    }
    const char* const release = std::getenv("TOLVRANE_SLOW_WRITE_RELEASE");
    struct stat released {};
    const auto until = std::chrono::steady_clock::now() + kLongestHold;
    while (release != nullptr && ::stat(release, &released) != 0 &&
           std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(kLookAgain);
    }
}

}  // namespace

// Each is defined under a name of its own and exported under the system's through an assembler
// label, since the system's header declares them with parameter names reserved to it.
extern "C" {
ssize_t SlowPwrite(int fd, const void* buffer, std::size_t count, off_t offset) __asm__("pwrite");
ssize_t SlowPwrite64(int fd, const void* buffer, std::size_t count,
                     off64_t offset) __asm__("pwrite64");
}

ssize_t SlowPwrite(int fd, const void* buffer, std::size_t count, off_t offset) {
    using Call = ssize_t (*)(int, const void*, std::size_t, off_t);
    static const Call next = Next<Call>("pwrite");
    HoldIfNamed(fd, offset);
    return next(fd, buffer, count, offset);
}

ssize_t SlowPwrite64(int fd, const void* buffer, std::size_t count, off64_t offset) {
    using Call = ssize_t (*)(int, const void*, std::size_t, off64_t);
    static const Call next = Next<Call>("pwrite64");
    HoldIfNamed(fd, offset);
    return next(fd, buffer, count, offset);
}
