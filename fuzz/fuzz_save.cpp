// WriteState on a save state of arbitrary bytes and length with arbitrary editor values: a
// refused save leaves the file as it was, and a save writes exactly the gold, the fills of the
// ticked boxes and the two hit-point words, where the file format puts them, and nothing else.

#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "check.h"
#include "lenient_number.h"
#include "number_formats.h"
#include "process.h"
#include "state_error.h"
#include "strict_number.h"
#include "word.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// 1-based positions of what a save writes, and the shortest file it accepts.
constexpr std::size_t kGold = 3976;
constexpr std::size_t kLeftWord = 5334;
constexpr std::size_t kRightWord = 5336;
constexpr std::size_t kSpellCount = 5349;
constexpr std::size_t kSpellList = 5412;
constexpr std::size_t kItemList = 5428;
constexpr std::size_t kItemListBytes = 96;
constexpr std::size_t kShortestSaveState = kItemList + kItemListBytes - 1;
constexpr std::size_t kLongestFile = 8000;

struct Range {
    std::size_t first;
    std::size_t last;
};
constexpr std::array<Range, 5> kWrittenRanges{{
    {kGold, kGold + 3},
    {kLeftWord, kRightWord + 1},
    {kSpellCount, kSpellCount},
    {kSpellList, kSpellList + 12},
    {kItemList, kItemList + kItemListBytes - 1},
}};

// What each "Have all" box puts in the item list: runs of ids of one category, from slot 0.
struct ItemRun {
    std::uint8_t category;
    std::uint8_t firstId;
    std::uint8_t lastId;
};
const std::array<std::vector<ItemRun>, 7> kItemBoxes{{
    {{0, 1, 35}},                            // N. Items
    {{1, 1, 18}},                            // Weapons
    {{2, 1, 9}},                             // Helms
    {{3, 1, 9}},                             // Armors
    {{4, 1, 7}},                             // Shields
    {{5, 1, 4}, {6, 1, 9}},                  // Misc. & Jades
    {{7, 1, 22}, {7, 32, 46}, {7, 51, 61}},  // Keys
}};

// libFuzzer runs every input in this one process, so one scratch file serves them all: it is
// made for the first input and removed when the process ends normally. A crash leaves it behind
// beside the input that caused it.
class ScratchFile {
public:
    ScratchFile() {
        const char* const tmp = std::getenv("TMPDIR");
        const std::string folder = tmp != nullptr && *tmp != '\0'              ? tmp
                                   : std::filesystem::is_directory("/dev/shm") ? "/dev/shm"
                                                                               : "/tmp";
        std::string pattern = folder + "/tolvrane-fuzz-save-XXXXXX";
        const int fd = ::mkstemp(pattern.data());
        CHECK(fd >= 0);
        ::close(fd);
        path_ = pattern;
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    std::string path_;
};

[[nodiscard]] const std::string& ScratchPath() {
    static const ScratchFile file;
    return file.Path();
}

// Bytes that differ from their neighbours, so that a stray write is seen whatever it writes.
[[nodiscard]] Bytes PseudoRandomBytes(std::size_t length, std::uint32_t seed) {
    Bytes bytes(length);
    std::uint32_t state = seed | 1;
    for (std::uint8_t& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<std::uint8_t>(state);
    }
    return bytes;
}

void WriteAll(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    CHECK(!out.fail());
}

[[nodiscard]] Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    CHECK(in.is_open());
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void Put(Bytes& file, std::size_t position, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        file[position - 1 + i] = bytes[i];
    }
}

[[nodiscard]] Bytes GoldBytes(std::int32_t gold) {
    const auto bits = static_cast<std::uint32_t>(gold);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

// The item list of the last ticked item box: each box clears the list before it fills it.
[[nodiscard]] std::optional<Bytes> ItemList(const Process::EditorValues& values) {
    std::optional<Bytes> list;
    for (std::size_t box = 0; box < kItemBoxes.size(); ++box) {
        if (!values.items[box]) {
            continue;
        }
        list.emplace();
        for (const ItemRun& run : kItemBoxes[box]) {
            for (int id = run.firstId; id <= run.lastId; ++id) {
                list->push_back(static_cast<std::uint8_t>(id));
                list->push_back(run.category);
            }
        }
        list->resize(kItemListBytes, 0);
    }
    return list;
}

struct SaveInput {
    Bytes file;
    Process::EditorValues values;
    Process::NumberFormat format;
};

// The numbers come from the end of the input and the three texts from its start, so that a seed
// reads as the texts followed by a few bytes.
[[nodiscard]] SaveInput Split(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    SaveInput save;
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const bool complete =
        input.ConsumeIntegral<std::uint8_t>() >= 32;  // one file in eight is short
    const std::size_t length =
        complete ? input.ConsumeIntegralInRange<std::size_t>(kShortestSaveState, kLongestFile)
                 : input.ConsumeIntegralInRange<std::size_t>(0, kShortestSaveState - 1);
    save.file = PseudoRandomBytes(length, seed);
    const auto ticks = input.ConsumeIntegral<std::uint8_t>();
    for (std::size_t box = 0; box < save.values.items.size(); ++box) {
        save.values.items[box] = (ticks >> box & 1) != 0;
    }
    save.values.spells = (ticks >> 7 & 1) != 0;
    save.format =
        kNumberFormats[input.ConsumeIntegralInRange<std::size_t>(0, kNumberFormats.size() - 1)];
    save.values.gold = input.ConsumeRandomLengthString(64);
    save.values.hitPointsLeft = input.ConsumeRandomLengthString(64);
    save.values.hitPointsRight = input.ConsumeRandomLengthString(64);
    return save;
}

[[nodiscard]] bool Written(std::size_t position) {
    for (const Range& range : kWrittenRanges) {
        if (position >= range.first && position <= range.last) {
            return true;
        }
    }
    return false;
}

[[nodiscard]] unsigned WordValue(const std::array<std::uint8_t, 2>& bytes) {
    return bytes[0] | static_cast<unsigned>(bytes[1]) << 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SaveInput save = Split(data, size);
    const std::string& path = ScratchPath();
    WriteAll(path, save.file);

    const auto gold = Process::StrictLong(save.values.gold, save.format);
    const auto left = Process::WordBytes(Process::LenientValue(save.values.hitPointsLeft));
    const auto right = Process::WordBytes(Process::LenientValue(save.values.hitPointsRight));
    const bool acceptable = gold && left && right && save.file.size() >= kShortestSaveState;

    bool saved = true;
    try {
        Process::WriteState(path, save.values, save.format);
    } catch (const Process::StateError&) {
        saved = false;
    }
    const Bytes after = ReadAll(path);
    CHECK(after.size() == save.file.size());
    CHECK(saved == acceptable);
    if (!saved) {
        CHECK(after == save.file);
        return 0;
    }

    for (std::size_t position = 1; position <= after.size(); ++position) {
        CHECK(Written(position) || after[position - 1] == save.file[position - 1]);
    }
    Bytes expected = save.file;
    Put(expected, kGold, GoldBytes(*gold));
    Put(expected, kLeftWord, {(*left)[0], (*left)[1]});
    Put(expected, kRightWord, {(*right)[0], (*right)[1]});
    if (save.values.spells) {
        Put(expected, kSpellCount, {13});
        Put(expected, kSpellList, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    }
    if (const std::optional<Bytes> items = ItemList(save.values)) {
        Put(expected, kItemList, *items);
    }
    CHECK(after == expected);

    // Loading what was just saved gives back the numbers, hit points shown unsigned.
    Process::EditorValues loaded;
    Process::ReadState(path, loaded);
    CHECK(loaded.gold == std::to_string(*gold));
    CHECK(loaded.hitPointsLeft == std::to_string(WordValue(*left)));
    CHECK(loaded.hitPointsRight == std::to_string(WordValue(*right)));
    return 0;
}
