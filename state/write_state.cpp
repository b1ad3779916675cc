/*
 * Turns the editor's values into one planned write of the save state's parts and writes them. Each
 * part goes at its fixed position. The returned record holds, for each part, the bytes it had
 * before and the bytes written, along with the file's stamp.
 */
#include <optional>
#include <span>
#include <vector>

#include "state/fills.h"
#include "state/part_writer.h"
#include "state/process.h"
#include "state/save_texts.h"
#include "state/state_error.h"

namespace Process {

SavedState SaveState(const std::string& fileName, const EditorValues& values,
                     const NumberFormat& format, FileSystem& files,
                     const std::optional<ExpectedFile>& expected) {
    ValueBytes bytes;
    try {
        // Failures here come before any file is touched and are rethrown marked as failures of a
        // save.
        bytes = BytesToSave(values, format);
    } catch (const StateError& error) {
        StateFailure facts = error;
        facts.saving = true;  // refused before the file is opened: nothing written
        throw StateError(std::move(facts));
    }
    // Decides whether the spell parts and the item list join the plan; gold and both hit-point
    // parts are always written.
    const FillOutcome fills = ApplyFills(values);
    static constexpr std::array<std::uint8_t, 1> kSpellCountByte{kAllSpellsCount};

    const auto planned = [](SavePart part, std::span<const std::uint8_t> bytes) {
        return PlannedPart{.part = part, .position = RangeOf(part).position, .bytes = bytes};
    };
    std::vector<PlannedPart> plan;
    plan.reserve(6);  // every part a save can have
    plan.push_back(planned(SavePart::Gold, bytes.gold));
    if (fills.spells) {
        plan.push_back(planned(SavePart::SpellCount, kSpellCountByte));
        plan.push_back(planned(SavePart::SpellList, kAllSpellIds));
    }
    if (fills.itemList) {
        plan.push_back(planned(SavePart::ItemList, *fills.itemList));
    }
    plan.push_back(planned(SavePart::LeftHitPoints, bytes.left));
    plan.push_back(planned(SavePart::RightHitPoints, bytes.right));

    SaveRecord record{.file = fileName};
    record.ranges.reserve(plan.size());
    for (PlannedPart& part : plan) {
        // Each range keeps a copy of the new bytes as after, and a zero-filled before of the same
        // length that becomes the plan part's replaced.
        ReplacedRange& range = record.ranges.emplace_back(ReplacedRange{
            .part = part.part,
            .position = part.position,
            .before = std::vector<std::uint8_t>(part.bytes.size()),
            .after = {part.bytes.begin(), part.bytes.end()},
        });
        part.replaced = range.before;
    }
    // The expected file is passed through to WritePlan unchanged. The stamp it gives back goes
    // into the record.
    WrittenPlan written = WritePlan(files, fileName, plan, PlanPurpose::Save, expected);
    record.stamp = written.stamp;
    return {std::move(record), std::move(written.file), std::move(written.warning)};
}

std::optional<SaveRecord> WriteState(const std::string& fileName, const EditorValues& values,
                                     const NumberFormat& format, FileSystem& files) {
    // An empty name writes nothing. Otherwise SaveState runs without an expected file, and only
    // its record is kept; the written file and any warning are dropped.
    if (fileName.empty()) {
        return std::nullopt;
    }
    return SaveState(fileName, values, format, files).record;
}

}  // namespace Process
