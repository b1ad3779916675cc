#include <algorithm>
#include <vector>

#include "state/files/part_writer.h"
#include "state/files/process.h"

namespace Process {
namespace {

void AddIfChanged(std::vector<ReplacedRange>& plan, SavePart part,
                  std::span<const std::uint8_t> now, std::span<const std::uint8_t> after) {
    if (!std::equal(now.begin(), now.end(), after.begin(), after.end())) {
        plan.push_back({.part = part,
                        .position = RangeOf(part).position,
                        .after = {after.begin(), after.end()}});
    }
}

}  // namespace

// The file is read before anything is decided, so that a list passed back as it is writes
// nothing, and every write goes into that very file, as the load found it.
SaveRecord SaveLists(const std::string& fileName, std::span<const ItemPair> items,
                     std::span<const std::uint8_t> spells, FileSystem& files) {
    LoadedState loaded = LoadState(fileName, files);
    const Places& now = loaded.places;
    const SpellList spellsNow{now.spellCount[0], now.spellList};
    if (const std::optional<EntryRefusal> refusal =
            CheckLists(items, spells, now.itemList, spellsNow)) {
        throw EntryRefused(*refusal);
    }
    const SpellList spellsAfter = PackedSpells(spells);
    const std::array<std::uint8_t, 1> count{spellsAfter.count};
    SaveRecord record{.file = fileName};
    AddIfChanged(record.ranges, SavePart::SpellCount, now.spellCount, count);
    AddIfChanged(record.ranges, SavePart::SpellList, now.spellList, spellsAfter.ids);
    AddIfChanged(record.ranges, SavePart::ItemList, now.itemList, PackedList(items));
    record.stamp = loaded.file.Stamp();
    if (record.ranges.empty()) {
        return record;
    }
    const ExpectedFile expected{loaded.file, loaded.file.Stamp().size, now};
    record.stamp = WritePlan(files, fileName, record.ranges, PlanPurpose::Save, expected).stamp;
    return record;
}

}  // namespace Process
