/*
 * Works out in memory what the ticked fills leave in the file, running the fills in kFillOrder.
 * Each ticked item fill rebuilds the whole item list, so the list from the last one is the one
 * returned. The spell fill only sets a flag.
 */
#include "state/fills.h"

namespace Process {
namespace {

using ItemList = std::array<std::uint8_t, kItemListWidth>;

// Slots from slot 0 hold (1, c), (2, c), ... (n, c); the rest are zero.
void CountedFill(ItemList& list, std::uint8_t category, std::uint8_t count) {
    list.fill(0);
    // Both bounds hold, so a count past kItemSlots stops at the last slot. For count 3 and
    // category 2, the list starts 1,2,2,2,3,2 and is zeros after that.
    for (std::size_t slot = 0; slot < count && slot < kItemSlots; ++slot) {
        list[2 * slot] = static_cast<std::uint8_t>(slot + 1);
        list[2 * slot + 1] = category;
    }
}

void ListedFill(ItemList& list, std::span<const ItemEntry> entries) {
    list.fill(0);
    for (std::size_t slot = 0; slot < entries.size() && slot < kItemSlots; ++slot) {
        list[2 * slot] = entries[slot].id;
        list[2 * slot + 1] = entries[slot].category;
    }
}

}  // namespace

FillOutcome ApplyFills(const EditorValues& values) {
    FillOutcome outcome;
    for (const Fill& fill : kFillOrder) {
        if (fill.kind == Fill::Kind::Spells) {
            outcome.spells = outcome.spells || values.spells;
            continue;
        }
        if (!values.items[fill.box]) {
            continue;
        }
        ItemList& list = outcome.itemList.emplace();
        if (fill.kind == Fill::Kind::Counted) {
            CountedFill(list, fill.category, fill.count);
        } else {
            ListedFill(list, fill.list);
        }
    }
    return outcome;
}

}  // namespace Process
