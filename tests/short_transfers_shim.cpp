// Preloaded into a program (LD_PRELOAD), cuts every pread and pwrite to at most three bytes, as a
// system may do at any time, and appends a line for each call it cut to the file named by
// TOLVRANE_SHORT_TRANSFERS_LOG, so that a test can see that it took effect.

#include <dlfcn.h>
#include <sys/types.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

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
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(log, "ae"), &std::fclose);
    if (out) {
        std::fprintf(out.get(), "%s %zu at %lld\n", call, asked, offset);
    }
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

// Each is defined under a name of its own and exported under the system's through an assembler
// label, since the system's header declares them with parameter names reserved to it.
extern "C" {
ssize_t CutPread(int fd, void* buffer, std::size_t count, off_t offset) __asm__("pread");
ssize_t CutPread64(int fd, void* buffer, std::size_t count, off64_t offset) __asm__("pread64");
ssize_t CutPwrite(int fd, const void* buffer, std::size_t count, off_t offset) __asm__("pwrite");
ssize_t CutPwrite64(int fd, const void* buffer, std::size_t count,
                    off64_t offset) __asm__("pwrite64");
}

ssize_t CutPread(int fd, void* buffer, std::size_t count, off_t offset) {
    using Call = ssize_t (*)(int, void*, std::size_t, off_t);
    static const Call next = Next<Call>("pread");
    return next(fd, buffer, Cut("pread", count, offset), offset);
}

ssize_t CutPread64(int fd, void* buffer, std::size_t count, off64_t offset) {
    using Call = ssize_t (*)(int, void*, std::size_t, off64_t);
    static const Call next = Next<Call>("pread64");
    return next(fd, buffer, Cut("pread64", count, offset), offset);
}

ssize_t CutPwrite(int fd, const void* buffer, std::size_t count, off_t offset) {
    using Call = ssize_t (*)(int, const void*, std::size_t, off_t);
    static const Call next = Next<Call>("pwrite");
    return next(fd, buffer, Cut("pwrite", count, offset), offset);
}

ssize_t CutPwrite64(int fd, const void* buffer, std::size_t count, off64_t offset) {
    using Call = ssize_t (*)(int, const void*, std::size_t, off64_t);
    static const Call next = Next<Call>("pwrite64");
    return next(fd, buffer, Cut("pwrite64", count, offset), offset);
}
