#include <optional>
#include <span>
#include <vector>

#include "state/fills.h"
#include "state/lenient_number.h"
#include "state/little_endian.h"
#include "state/part_writer.h"
#include "state/process.h"
#include "state/state_error.h"
#include "state/strict_number.h"
#include "state/word.h"

namespace Process {
namespace {

using Word = std::array<std::uint8_t, kWordWidth>;

[[nodiscard]] std::int32_t GoldValue(const std::string& text, const NumberFormat& format) {
    const auto gold = StrictReading(text, format);
    if (!gold) {
        throw StateError({.kind = Failure::GoldRefused,
                          .text = text,
                          .decimalSeparator = format.decimalSeparator,
                          .groupSeparators = AcceptedGroupSeparators(format),
                          .saving = true});
    }
    return *gold;
}

[[nodiscard]] Word HitPointBytes(const std::string& text, HitPointBox box) {
    const auto bytes = WordBytes(LenientReading(text));
    if (!bytes) {
        throw StateError(
            {.kind = Failure::HitPointsRefused, .text = text, .box = box, .saving = true});
    }
    return *bytes;
}

}  // namespace

SavedState SaveState(const std::string& fileName, const EditorValues& values,
                     const NumberFormat& format, FileSystem& files,
                     const std::optional<ExpectedFile>& expected) {
    const auto gold = LittleEndian(GoldValue(values.gold, format));
    const Word left = HitPointBytes(values.hitPointsLeft, HitPointBox::Left);
    const Word right = HitPointBytes(values.hitPointsRight, HitPointBox::Right);
    const FillOutcome fills = ApplyFills(values);
    static constexpr std::array<std::uint8_t, 1> kSpellCountByte{kAllSpellsCount};

    const auto planned = [](SavePart part, std::span<const std::uint8_t> bytes) {
        return PlannedPart{.part = part, .position = RangeOf(part).position, .bytes = bytes};
    };
    std::vector<PlannedPart> plan;
    plan.reserve(6);  // every part a save can have
    plan.push_back(planned(SavePart::Gold, gold));
    if (fills.spells) {
        plan.push_back(planned(SavePart::SpellCount, kSpellCountByte));
        plan.push_back(planned(SavePart::SpellList, kAllSpellIds));
    }
    if (fills.itemList) {
        plan.push_back(planned(SavePart::ItemList, *fills.itemList));
    }
    plan.push_back(planned(SavePart::LeftHitPoints, left));
    plan.push_back(planned(SavePart::RightHitPoints, right));

    SaveRecord record{.file = fileName};
    record.ranges.reserve(plan.size());
    for (PlannedPart& part : plan) {
        ReplacedRange& range = record.ranges.emplace_back(ReplacedRange{
            .part = part.part,
            .position = part.position,
            .before = std::vector<std::uint8_t>(part.bytes.size()),
            .after = {part.bytes.begin(), part.bytes.end()},
        });
        part.replaced = range.before;
    }
    WrittenPlan written = WritePlan(files, fileName, plan, PlanPurpose::Save, expected);
    record.stamp = written.stamp;
    return {std::move(record), std::move(written.file), std::move(written.warning)};
}

std::optional<SaveRecord> WriteState(const std::string& fileName, const EditorValues& values,
                                     const NumberFormat& format, FileSystem& files) {
    if (fileName.empty()) {
        return std::nullopt;
    }
    return SaveState(fileName, values, format, files).record;
}

}  // namespace Process
