/*
 * Converts between the raw item and spell bytes and lists of entries, and checks lists before they
 * are written. The packing functions throw when given more entries than fit. CheckLists instead
 * returns that limit, and its other rules, as a refusal. BoxOf and IdsOf both search
 * kItemBoxFills, so which pairs count as known items follows the fills.
 */
#include "state/format/entries.h"

#include <algorithm>
#include <stdexcept>

namespace Process {

std::array<ItemPair, kItemSlots> SlotsOf(const ItemList& list) {
    std::array<ItemPair, kItemSlots> slots{};
    for (std::size_t slot = 0; slot < kItemSlots; ++slot) {
        // Slot s takes bytes 2s and 2s+1, id first; for example, slot 2 is bytes 4 and 5.
        slots[slot] = {list[2 * slot], list[2 * slot + 1]};
    }
    return slots;
}

std::vector<ItemPair> EntriesOf(const ItemList& list) {
    std::vector<ItemPair> entries;
    for (const ItemPair pair : SlotsOf(list)) {
        if (!pair.Free()) {
            entries.push_back(pair);
        }
    }
    return entries;
}

ItemList PackedList(std::span<const ItemPair> entries) {
    if (entries.size() > kItemSlots) {
        throw std::invalid_argument("PackedList: more entries than the item list holds");
    }
    ItemList list{};
    std::size_t at = 0;
    for (const ItemPair pair : entries) {
        list[at++] = pair.id;
        list[at++] = pair.kind;
    }
    return list;
}

bool IsPacked(const ItemList& list) {
    // Repacking moves entries up over free slots, so a free slot 0 followed by a pair in slot 1
    // compares unequal.
    return PackedList(EntriesOf(list)) == list;
}

// A pair with id 0 and another kind, or of kind 0 with an id past 35, is written by no fill and
// so has no box: it is unknown, not free and not an N. Item.
std::optional<std::size_t> BoxOf(ItemPair pair) {
    for (std::size_t box = 0; box < kItemBoxCount; ++box) {
        for (const IdRun& run : kItemBoxFills[box]) {
            if (pair.kind == run.category && pair.id >= run.first && pair.id <= run.last) {
                return box;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::uint8_t> IdsOf(std::uint8_t kind) {
    std::vector<std::uint8_t> ids;
    for (const std::span<const IdRun> runs : kItemBoxFills) {
        for (const IdRun& run : runs) {
            if (run.category != kind) {
                continue;
            }
            // The counter is an int, so reaching run.last never wraps it. For kind 7, the three
            // key runs give 22 + 15 + 11 = 48 ids.
            for (int id = run.first; id <= run.last; ++id) {
                ids.push_back(static_cast<std::uint8_t>(id));
            }
        }
    }
    return ids;
}

std::vector<std::uint8_t> SpellsOf(const SpellList& list) {
    // A count byte past 13 is cut to 13, so a count of 20 yields all 13 ids.
    const std::size_t held = std::min<std::size_t>(list.count, kSpellCount);
    return {list.ids.begin(), list.ids.begin() + static_cast<std::ptrdiff_t>(held)};
}

SpellList PackedSpells(std::span<const std::uint8_t> spells) {
    if (spells.size() > kSpellCount) {
        throw std::invalid_argument("PackedSpells: more spells than the spell list holds");
    }
    SpellList list{.count = static_cast<std::uint8_t>(spells.size())};
    std::copy(spells.begin(), spells.end(), list.ids.begin());
    return list;
}

std::optional<EntryRefusal> CheckLists(std::span<const ItemPair> items,
                                       std::span<const std::uint8_t> spells,
                                       const ItemList& itemsNow, const SpellList& spellsNow) {
    if (items.size() > kItemSlots) {
        return EntryRefusal::ItemListFull;
    }
    if (spells.size() > kSpellCount) {
        return EntryRefusal::SpellListFull;
    }
    const std::array<ItemPair, kItemSlots> slotsNow = SlotsOf(itemsNow);
    for (const ItemPair pair : items) {
        // A pair the file holds now passes even when no fill writes it, so unknown pairs already
        // in the file can be kept.
        const bool held = std::find(slotsNow.begin(), slotsNow.end(), pair) != slotsNow.end();
        if (!held && (pair.Free() || !BoxOf(pair))) {
            return EntryRefusal::NoSuchItem;
        }
    }
    const std::vector<std::uint8_t> heldNow = SpellsOf(spellsNow);
    for (const std::uint8_t spell : spells) {
        const auto held = std::count(heldNow.begin(), heldNow.end(), spell);
        if (held == 0 && !IsSpell(spell)) {
            return EntryRefusal::NoSuchSpell;
        }
        // A spell may appear as often as the file holds it now, or once if the file does not hold
        // it. For example, with spell 3 held twice now, three copies are refused and two pass.
        if (std::count(spells.begin(), spells.end(), spell) > std::max<std::ptrdiff_t>(held, 1)) {
            return EntryRefusal::SpellTwice;
        }
    }
    return std::nullopt;
}

}  // namespace Process
