#include <string_view>

#include "fills.h"
#include "lenient_number.h"
#include "little_endian.h"
#include "process.h"
#include "state_error.h"
#include "state_file.h"
#include "strict_number.h"
#include "word.h"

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

// The parts of the file a save has written so far, for an honest message when it stops.
class SaveProgress {
public:
    void Wrote(std::string_view part) { written_[count_++] = part; }

    [[nodiscard]] std::string Describe() const {
        if (count_ == 0) {
            return "Nothing was written.";
        }
        std::string list;
        for (std::size_t i = 0; i < count_; ++i) {
            list += i == 0 ? "" : i + 1 == count_ ? " and " : ", ";
            list += written_[i];
        }
        return "Only " + list + " had been written; the file now holds part of this save.";
    }

private:
    std::array<std::string_view, 5> written_;  // gold, spell count, spell list, items, left word
    std::size_t count_ = 0;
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
    try {
        StateFile file(files, fileName, StateFile::Access::ReadWrite);
        file.Write(kGoldPosition, gold);
        progress.Wrote("gold");
        if (fills.spells) {
            file.Write(kSpellCountPosition, std::array{static_cast<std::uint8_t>(kSpellCount)});
            progress.Wrote("the spell count");
            file.Write(kSpellListPosition, kAllSpells);
            progress.Wrote("the spell list");
        }
        if (fills.itemList) {
            file.Write(kItemListPosition, *fills.itemList);
            progress.Wrote("the item list");
        }
        file.Flush();
        file.Close();
        WriteWordBytes(kHitPointsLeftPosition, left, fileName, files);
        progress.Wrote("the left hit points");
        WriteWordBytes(kHitPointsRightPosition, right, fileName, files);
    } catch (const StateError& error) {
        throw StateError(std::string(error.what()) + " " + progress.Describe());
    }
}

}  // namespace Process
