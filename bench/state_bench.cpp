// Load, save and undo on a realistic save state in a tmpfs, each beside a raw baseline that makes
// the same system calls with no logic around them.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "state/files/process.h"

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

// One handle as the editor opens it: a look at the name (O_PATH), a look at what it found, and
// the open of that very file.
struct RawHandle {
    int look;
    int fd;
};

RawHandle OpenChecked(const char* path, int access) {
    struct stat info {};
    const int look = ::open(path, O_PATH | O_CLOEXEC);
    if (look < 0 || ::fstat(look, &info) != 0) {
        std::abort();
    }
    std::array<char, 32> reopen{};
    constexpr std::string_view kFolder = "/proc/self/fd/";
    std::copy(kFolder.begin(), kFolder.end(), reopen.begin());
    std::to_chars(reopen.data() + kFolder.size(), reopen.data() + reopen.size() - 1, look);
    const int fd = ::open(reopen.data(), access | O_CLOEXEC);
    if (fd < 0) {
        std::abort();
    }
    return {look, fd};
}

void Load(benchmark::State& state) {
    Process::EditorValues values;
    for (auto _ : state) {
        static_cast<void>(Process::ReadState(File().Path(), values));
        benchmark::DoNotOptimize(values);
    }
}

void LoadRaw(benchmark::State& state) {
    const char* path = File().Path().c_str();
    std::uint8_t gold[4];
    std::uint8_t words[4];
    for (auto _ : state) {
        const RawHandle handle = OpenChecked(path, O_RDONLY);
        benchmark::DoNotOptimize(::pread(handle.fd, gold, sizeof gold, 3975));
        benchmark::DoNotOptimize(::pread(handle.fd, words, sizeof words, 5333));
        ::close(handle.fd);
        ::close(handle.look);
    }
}

void Save(benchmark::State& state) {
    Process::EditorValues values{"9999", "80", "120"};
    if (state.range(0) != 0) {
        values.items.fill(true);
        values.spells = true;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Process::WriteState(File().Path(), values));
    }
}

void ReadRaw(int fd, void* bytes, std::size_t count, off_t offset) {
    if (::pread(fd, bytes, count, offset) != static_cast<ssize_t>(count)) {
        std::abort();
    }
}

void WriteRaw(int fd, const void* bytes, std::size_t count, off_t offset) {
    if (::pwrite(fd, bytes, count, offset) != static_cast<ssize_t>(count)) {
        std::abort();
    }
}

// One range as the raw baselines write it: its bytes and its offset.
struct RawRange {
    std::span<const std::uint8_t> bytes;
    off_t offset;
};

// The end of a handle that wrote: flushed, its size looked at again, the `readBack` ranges read
// again, closed.
void FinishWrites(int fd, std::span<const RawRange> readBack = {}) {
    struct stat info {};
    if (::fsync(fd) != 0 || ::fstat(fd, &info) != 0) {
        std::abort();
    }
    std::uint8_t found[96];
    for (const RawRange& range : readBack) {
        ReadRaw(fd, found, range.bytes.size(), range.offset);
    }
    if (::close(fd) != 0) {
        std::abort();
    }
}

// The calls of one save or undo: the ranges but the last two through one handle, then each of the
// last two (the hit-point words) through a handle of its own; every range read just before it is
// written, and every range read back through the last handle. An undo first reads every range
// through the first handle. The first handle's look stays open until the end, each later one's
// until its handle is closed; a last look finds the file at the name.
void WriteRangesRaw(const char* path, std::span<const RawRange> ranges, bool checkFirst) {
    std::uint8_t found[96];
    const RawHandle first = OpenChecked(path, O_RDWR);
    if (checkFirst) {
        for (const RawRange& range : ranges) {
            ReadRaw(first.fd, found, range.bytes.size(), range.offset);
        }
    }
    const std::size_t shared = ranges.size() - 2;
    for (const RawRange& range : ranges.first(shared)) {
        ReadRaw(first.fd, found, range.bytes.size(), range.offset);
        WriteRaw(first.fd, range.bytes.data(), range.bytes.size(), range.offset);
    }
    FinishWrites(first.fd);
    for (const RawRange& range : ranges.subspan(shared)) {
        const RawHandle handle = OpenChecked(path, O_RDWR);
        ReadRaw(handle.fd, found, range.bytes.size(), range.offset);
        WriteRaw(handle.fd, range.bytes.data(), range.bytes.size(), range.offset);
        const bool last = &range == &ranges.back();
        FinishWrites(handle.fd, last ? ranges : std::span<const RawRange>());
        ::close(handle.look);
    }
    struct stat named {};
    const int look = ::open(path, O_PATH | O_CLOEXEC);
    if (look < 0 || ::fstat(look, &named) != 0) {
        std::abort();
    }
    ::close(look);
    ::close(first.look);
}

// The ranges a save writes, with the bytes the editor's fills put there.
class RawSave {
public:
    explicit RawSave(bool everything) {
        for (std::uint8_t i = 0; i < 13; ++i) {
            spells_[i] = static_cast<std::uint8_t>(i + 1);
        }
        for (std::size_t slot = 0; slot < 48; ++slot) {
            items_[2 * slot] = static_cast<std::uint8_t>(slot + 1);
            items_[2 * slot + 1] = 7;
        }
        ranges_.push_back({gold_, 3975});
        if (everything) {
            ranges_.push_back({spellCount_, 5348});
            ranges_.push_back({spells_, 5411});
            ranges_.push_back({items_, 5427});
        }
        ranges_.push_back({left_, 5333});
        ranges_.push_back({right_, 5335});
    }

    [[nodiscard]] std::span<const RawRange> Ranges() const { return ranges_; }

private:
    const std::uint8_t gold_[4] = {0x0F, 0x27, 0, 0};
    const std::uint8_t left_[2] = {80, 0};
    const std::uint8_t right_[2] = {120, 0};
    const std::uint8_t spellCount_[1] = {13};
    std::uint8_t spells_[13]{};
    std::uint8_t items_[96]{};
    std::vector<RawRange> ranges_;
};

void SaveRaw(benchmark::State& state) {
    const RawSave save(state.range(0) != 0);
    for (auto _ : state) {
        WriteRangesRaw(File().Path().c_str(), save.Ranges(), false);
    }
}

// Each iteration takes back a save and then takes back that undo (the same save with its bytes
// before and after swapped), so that every undo finds the bytes it expects.
void Undo(benchmark::State& state) {
    Process::EditorValues values{"9999", "80", "120"};
    if (state.range(0) != 0) {
        values.items.fill(true);
        values.spells = true;
    }
    const Process::SavedState save = Process::SaveState(File().Path(), values);
    Process::SaveRecord redo = save.record;
    for (Process::ReplacedRange& range : redo.ranges) {
        std::swap(range.before, range.after);
    }
    for (auto _ : state) {
        redo.stamp = Process::UndoSave(save.record, save.file).stamp;
        benchmark::DoNotOptimize(Process::UndoSave(redo, save.file));
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void UndoRaw(benchmark::State& state) {
    const RawSave save(state.range(0) != 0);
    for (auto _ : state) {
        WriteRangesRaw(File().Path().c_str(), save.Ranges(), true);
        WriteRangesRaw(File().Path().c_str(), save.Ranges(), true);
    }
    state.SetItemsProcessed(2 * state.iterations());
}

BENCHMARK(Load);
BENCHMARK(LoadRaw);
BENCHMARK(Save)->ArgName("everything")->Arg(0)->Arg(1);
BENCHMARK(SaveRaw)->ArgName("everything")->Arg(0)->Arg(1);
BENCHMARK(Undo)->ArgName("everything")->Arg(0)->Arg(1);
BENCHMARK(UndoRaw)->ArgName("everything")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
