// WriteState on a save state of arbitrary bytes and length with arbitrary editor values: a
// refused save leaves the file as it was, and a save writes exactly the gold, the fills of the
// ticked boxes and the two hit-point words, where the file format puts them, and nothing else.
// UndoSave then gives back the file as it was, byte for byte, and a second undo of the same save
// acts only where the save changed nothing.

#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "check.h"
#include "expected_save.h"
#include "number_formats.h"
#include "open_descriptors.h"
#include "scratch_file.h"
#include "state/files/process.h"
#include "state/format/save_record.h"
#include "state/format/state_error.h"
#include "state/numbers/lenient_number.h"
#include "state/numbers/strict_number.h"
#include "state/numbers/word.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

using ExpectedSave::Bytes;
using ExpectedSave::kShortestSaveState;

constexpr std::size_t kLongestFile = 8000;

// libFuzzer runs every input in this one process, so one scratch file serves them all: it is
// made for the first input and removed when the process ends normally. A crash leaves it behind.
[[nodiscard]] const ScratchFile& Scratch() {
    static const ScratchFile file;
    return file;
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

struct SaveInput {
    Bytes file;
    Process::EditorValues values;
    Process::NumberFormat format;
};

// The numbers come from the end of the input and the three texts from its start, so that a seed
// reads as the texts followed by a few bytes (make_save_seeds.sh writes such seeds).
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
    // Lists edited entry by entry: any bytes at all, which a save writes as they are.
    const auto lists = input.ConsumeIntegral<std::uint8_t>();
    if ((lists & 1) != 0) {
        Process::ItemList items{};
        const Bytes bytes = PseudoRandomBytes(items.size(), seed ^ 0x1u);
        std::copy(bytes.begin(), bytes.end(), items.begin());
        save.values.itemList = items;
    }
    if ((lists & 2) != 0) {
        const Bytes bytes = PseudoRandomBytes(1 + Process::kSpellCount, seed ^ 0x2u);
        Process::SpellList spells{.count = bytes[0]};
        std::copy(bytes.begin() + 1, bytes.end(), spells.ids.begin());
        save.values.spellList = spells;
    }
    save.values.gold = input.ConsumeRandomLengthString(64);
    save.values.hitPointsLeft = input.ConsumeRandomLengthString(64);
    save.values.hitPointsRight = input.ConsumeRandomLengthString(64);
    return save;
}

[[nodiscard]] unsigned WordValue(const std::array<std::uint8_t, 2>& bytes) {
    return bytes[0] | static_cast<unsigned>(bytes[1]) << 8;
}

// A refused save says why, the first reason in the order they are met (gold, left, right, then
// the file), and that nothing was written.
void CheckRefusal(const Process::StateError& error, const SaveInput& save, bool gold, bool left,
                  bool right) {
    using Process::Failure;
    CHECK(error.written.empty() && error.flushed == 0);
    if (!gold) {
        CHECK(error.kind == Failure::GoldRefused && error.text == save.values.gold);
    } else if (!left || !right) {
        CHECK(error.kind == Failure::HitPointsRefused);
        CHECK(error.box == (left ? Process::HitPointBox::Right : Process::HitPointBox::Left));
        CHECK(error.text == (left ? save.values.hitPointsRight : save.values.hitPointsLeft));
    } else {
        CHECK(error.kind == Failure::TooShort && error.size == save.file.size());
        CHECK(error.unwritten.size() >= 3);
    }
}

// A load succeeds exactly on a complete save state, leaves no descriptor open, and when refused
// leaves the texts as they were.
Process::EditorValues CheckLoad(const std::string& path, bool complete) {
    const std::size_t descriptors = OpenDescriptors();
    Process::EditorValues loaded{"gold", "left", "right"};
    try {
        Process::ReadState(path, loaded);
        CHECK(complete);
    } catch (const Process::StateError& error) {
        CHECK(!complete);
        CHECK(error.kind == Process::Failure::TooShort && !error.saving);
        CHECK(loaded.gold == "gold" && loaded.hitPointsLeft == "left" &&
              loaded.hitPointsRight == "right");
    }
    CHECK(OpenDescriptors() == descriptors);
    return loaded;
}

// The record holds, for each range the save wrote, what the file held there before and after.
void CheckRecord(const Process::SaveRecord& record, const Bytes& before, const Bytes& after) {
    CHECK(record.ranges.size() >= 3 && record.ranges.size() <= 6);
    Bytes rebuilt = before;
    for (const Process::ReplacedRange& range : record.ranges) {
        const std::size_t first = range.position - 1;
        CHECK(range.before.size() == range.after.size());
        CHECK(first + range.after.size() <= before.size());
        for (std::size_t i = 0; i < range.after.size(); ++i) {
            CHECK(range.before[i] == before[first + i] && range.after[i] == after[first + i]);
            rebuilt[first + i] = range.after[i];
        }
    }
    CHECK(rebuilt == after);  // the save changed no byte outside its ranges
}

// The stamp of the file at `path` now.
Process::FileStamp StampOf(const std::string& path) {
    struct stat info {};
    CHECK(::stat(path.c_str(), &info) == 0);
    return {static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            info.st_mtim.tv_sec,
            info.st_mtim.tv_nsec,
            info.st_ctim.tv_sec,
            info.st_ctim.tv_nsec};
}

// An undo gives back the bytes before the save. Undoing the same save again finds the ranges
// holding what they held before it: refused, writing nothing, unless the save changed nothing.
void UndoTwice(const Process::SavedState& saved, const ScratchFile& scratch, const Bytes& before,
               const Bytes& after) {
    const std::size_t descriptors = OpenDescriptors();
    const Process::SaveRecord& record = saved.record;
    const Process::FileStamp stamp = Process::UndoSave(record, saved.file).stamp;
    CHECK(scratch.Read() == before);
    CHECK(StampOf(scratch.Path()) == stamp);
    CHECK(OpenDescriptors() == descriptors);
    try {
        static_cast<void>(Process::UndoSave(record, saved.file));
        CHECK(after == before);
    } catch (const Process::StateError& error) {
        CHECK(after != before);
        CHECK(error.kind == Process::Failure::ChangedSinceSave && error.undoing);
        CHECK(error.written.empty() && !error.partly &&
              error.unwritten.size() == record.ranges.size());
    }
    CHECK(scratch.Read() == before);
    CHECK(OpenDescriptors() == descriptors);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const SaveInput save = Split(data, size);
    const ScratchFile& scratch = Scratch();
    scratch.Write(save.file);

    const auto gold = Process::StrictReading(save.values.gold, save.format);
    const auto left = Process::WordBytes(Process::LenientReading(save.values.hitPointsLeft));
    const auto right = Process::WordBytes(Process::LenientReading(save.values.hitPointsRight));
    const bool acceptable = gold && left && right && save.file.size() >= kShortestSaveState;

    const std::size_t descriptors = OpenDescriptors();
    bool saved = true;
    std::optional<Process::SavedState> savedState;
    try {
        savedState.emplace(Process::SaveState(scratch.Path(), save.values, save.format));
    } catch (const Process::StateError& error) {
        saved = false;
        CheckRefusal(error, save, gold.has_value(), left.has_value(), right.has_value());
    }
    // Only the file saved stays held, by one descriptor.
    CHECK(OpenDescriptors() == descriptors + (savedState ? 1 : 0));
    const Bytes after = scratch.Read();
    CHECK(after.size() == save.file.size());
    CHECK(saved == acceptable);
    if (!saved) {
        CHECK(after == save.file);
        CheckLoad(scratch.Path(), save.file.size() >= kShortestSaveState);
        return 0;
    }
    for (std::size_t position = 1; position <= after.size(); ++position) {
        CHECK(ExpectedSave::MayWrite(position) || after[position - 1] == save.file[position - 1]);
    }
    CHECK(after == ExpectedSave::SavedFile(save.file, *gold, *left, *right, save.values));

    // Loading what was just saved gives the numbers back, hit points read unsigned.
    const Process::EditorValues loaded = CheckLoad(scratch.Path(), true);
    CHECK(loaded.gold == std::to_string(*gold));
    CHECK(loaded.hitPointsLeft == std::to_string(WordValue(*left)));
    CHECK(loaded.hitPointsRight == std::to_string(WordValue(*right)));

    CHECK(savedState.has_value());
    CheckRecord(savedState->record, save.file, after);
    UndoTwice(*savedState, scratch, save.file, after);
    return 0;
}
