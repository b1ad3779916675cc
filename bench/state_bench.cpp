// Load and save on a realistic save state in a tmpfs, each beside a raw baseline that makes the
// same system calls with no logic around them.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "state/process.h"

namespace {

constexpr std::size_t kSaveStateSize = std::size_t{272} * 1024;

// A save state of seeded random bytes, removed when the benchmarks end.
class BenchFile {
public:
    BenchFile() {
        const char* dir = std::getenv("TOLVRANE_BENCH_DIR");
        path_ = std::string(dir != nullptr ? dir : "/dev/shm") + "/tolvrane-bench-XXXXXX";
        const int fd = ::mkstemp(path_.data());
        if (fd < 0) {
            std::abort();
        }
        std::mt19937 random(7);
        std::vector<std::uint8_t> bytes(kSaveStateSize);
        for (auto& byte : bytes) {
            byte = static_cast<std::uint8_t>(random());
        }
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            std::abort();
        }
        ::close(fd);
    }
    ~BenchFile() { ::unlink(path_.c_str()); }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const BenchFile& File() {
    static const BenchFile file;
    return file;
}

// A look at the name, the open, and a look at the open file, as every handle of the editor makes.
int OpenChecked(const char* path, int access) {
    struct stat info {};
    if (::stat(path, &info) != 0) {
        std::abort();
    }
    const int fd = ::open(path, access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        std::abort();
    }
    return fd;
}

// The end of a handle that wrote: flushed, its size looked at again, closed.
void FinishWrites(int fd) {
    struct stat info {};
    if (::fsync(fd) != 0 || ::fstat(fd, &info) != 0 || ::close(fd) != 0) {
        std::abort();
    }
}

void Load(benchmark::State& state) {
    Process::EditorValues values;
    for (auto _ : state) {
        Process::ReadState(File().Path(), values);
        benchmark::DoNotOptimize(values);
    }
}

void LoadRaw(benchmark::State& state) {
    const char* path = File().Path().c_str();
    std::uint8_t gold[4];
    std::uint8_t words[4];
    for (auto _ : state) {
        const int fd = OpenChecked(path, O_RDONLY);
        benchmark::DoNotOptimize(::pread(fd, gold, sizeof gold, 3975));
        benchmark::DoNotOptimize(::pread(fd, words, sizeof words, 5333));
        ::close(fd);
    }
}

void Save(benchmark::State& state) {
    Process::EditorValues values{"9999", "80", "120"};
    if (state.range(0) != 0) {
        values.items.fill(true);
        values.spells = true;
    }
    for (auto _ : state) {
        Process::WriteState(File().Path(), values);
    }
}

void WriteRaw(int fd, const void* bytes, std::size_t count, off_t offset) {
    if (::pwrite(fd, bytes, count, offset) != static_cast<ssize_t>(count)) {
        std::abort();
    }
}

void SaveRaw(benchmark::State& state) {
    const char* path = File().Path().c_str();
    const bool everything = state.range(0) != 0;
    const std::uint8_t gold[4] = {0x0F, 0x27, 0, 0};
    const std::uint8_t left[2] = {80, 0};
    const std::uint8_t right[2] = {120, 0};
    const std::uint8_t spellCount = 13;
    std::uint8_t spells[13];
    std::uint8_t items[96];
    for (auto _ : state) {
        int fd = OpenChecked(path, O_RDWR);
        WriteRaw(fd, gold, sizeof gold, 3975);
        if (everything) {
            for (int i = 0; i < 13; ++i) {
                spells[i] = static_cast<std::uint8_t>(i + 1);
            }
            for (std::size_t slot = 0; slot < 48; ++slot) {
                items[2 * slot] = static_cast<std::uint8_t>(slot + 1);
                items[2 * slot + 1] = 7;
            }
            WriteRaw(fd, &spellCount, 1, 5348);
            WriteRaw(fd, spells, sizeof spells, 5411);
            WriteRaw(fd, items, sizeof items, 5427);
        }
        FinishWrites(fd);
        for (const auto& [word, offset] : {std::pair{left, 5333}, {right, 5335}}) {
            fd = OpenChecked(path, O_RDWR);
            WriteRaw(fd, word, 2, offset);
            FinishWrites(fd);
        }
    }
}

BENCHMARK(Load);
BENCHMARK(LoadRaw);
BENCHMARK(Save)->ArgName("everything")->Arg(0)->Arg(1);
BENCHMARK(SaveRaw)->ArgName("everything")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
