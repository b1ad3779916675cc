#include <string_view>

#include "state/fills.h"
#include "state/lenient_number.h"
#include "state/little_endian.h"
#include "state/process.h"
#include "state/state_error.h"
#include "state/state_file.h"
#include "state/strict_number.h"
#include "state/word.h"

namespace Process {
namespace {

[[nodiscard]] std::int32_t GoldValue(const std::string& text, const NumberFormat& format) {
    const auto gold = StrictLong(text, format);
    if (!gold) {
        throw StateError("Gold must be a whole number from -2147483648 to 2147483647, and \"" +
                         text + "\" is not. Nothing was written.");
    }
    return *gold;
}

[[nodiscard]] std::array<std::uint8_t, kWordWidth> HitPointBytes(const std::string& text,
                                                                 std::string_view box) {
    const auto bytes = WordBytes(LenientValue(text));
    if (!bytes) {
        throw StateError(std::string(box) +
                         " hit points must be a number from -32768 to 65535, and \"" + text +
                         "\" is not. Nothing was written.");
    }
    return *bytes;
}

// The parts a save writes, in the order it writes them, and how many are already in the file:
// when a save stops part-way, the user learns whether to restore a copy.
class SaveProgress {
public:
    void Plan(std::string_view part) { parts_[planned_++] = part; }
    void Wrote() { ++written_; }

    [[nodiscard]] std::string Describe() const {
        if (written_ == 0) {
            return "Nothing was written.";
        }
        if (written_ == planned_) {
            return "Every part of this save had been written, but it may not all have reached the "
                   "disk.";
        }
        return "Only " + List(0, written_) + " had been written, not " + List(written_, planned_) +
               "; the file now holds part of this save.";
    }

private:
    [[nodiscard]] std::string List(std::size_t first, std::size_t last) const {
        std::string list;
        for (std::size_t i = first; i < last; ++i) {
            list += i == first ? "" : i + 1 == last ? " and " : ", ";
            list += parts_[i];
        }
        return list;
    }

    std::array<std::string_view, 6> parts_;
    std::size_t planned_ = 0;
    std::size_t written_ = 0;
};

}  // namespace

void WriteState(const std::string& fileName, const EditorValues& values, const NumberFormat& format,
                FileSystem& files) {
    if (fileName.empty()) {
        return;
    }
    const auto gold = LittleEndian(GoldValue(values.gold, format));
    const auto left = HitPointBytes(values.hitPointsLeft, "Left");
    const auto right = HitPointBytes(values.hitPointsRight, "Right");
    const FillOutcome fills = ApplyFills(values);

    SaveProgress progress;
    progress.Plan("gold");
    if (fills.spells) {
        progress.Plan("the spell count");
        progress.Plan("the spell list");
    }
    if (fills.itemList) {
        progress.Plan("the item list");
    }
    progress.Plan("the left hit points");
    progress.Plan("the right hit points");

    try {
        StateFile file(files, fileName, StateFile::Access::ReadWrite);
        file.Write(kGoldPosition, gold);
        progress.Wrote();
        if (fills.spells) {
            file.Write(kSpellCountPosition, std::array{static_cast<std::uint8_t>(kSpellCount)});
            progress.Wrote();
            file.Write(kSpellListPosition, kAllSpells);
            progress.Wrote();
        }
        if (fills.itemList) {
            file.Write(kItemListPosition, *fills.itemList);
            progress.Wrote();
        }
        file.Flush();
        file.Close();
        // Each word through a handle of its own, opened after the main one is closed.
        const auto wrote = [&progress] { progress.Wrote(); };
        WriteWordBytes(kHitPointsLeftPosition, left, fileName, files, wrote);
        WriteWordBytes(kHitPointsRightPosition, right, fileName, files, wrote);
    } catch (const StateError& error) {
        throw StateError(std::string(error.what()) + " " + progress.Describe());
    }
}

}  // namespace Process
