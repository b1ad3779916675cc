/*
 * Counts a save state's items by kind from the item list bytes, and reports how ticked fills would
 * change those counts. The bytes are cut out of the file once, then counted as local Pairs whose
 * kinds come from BoxOf. Fill results from ApplyFills are counted the same way, so current and
 * planned inventories compare directly.
 */
#include "state/format/inventory.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "state/format/entries.h"
#include "state/format/fills.h"
#include "state/format/state_error.h"

namespace Process {
namespace {

struct Pair {
    std::uint8_t id = 0;
    std::uint8_t category = 0;
    bool operator==(const Pair&) const = default;
};

[[nodiscard]] constexpr bool IsFree(Pair pair) {
    return pair == Pair{};
}

[[nodiscard]] std::optional<std::size_t> KindOf(Pair pair) {
    return BoxOf({pair.id, pair.category});
}

[[nodiscard]] std::vector<Pair> PairsOf(std::span<const std::uint8_t> list) {
    std::vector<Pair> pairs;
    for (std::size_t at = 0; at + 1 < list.size(); at += 2) {
        pairs.push_back({list[at], list[at + 1]});
    }
    return pairs;
}

void Count(Pair pair, ItemCounts& counts) {
    if (const std::optional<std::size_t> kind = KindOf(pair)) {
        ++counts.kinds[*kind];
    } else {
        ++counts.unknown;
    }
}

[[nodiscard]] Inventory CountedItems(std::span<const std::uint8_t> list) {
    Inventory inventory;
    for (const Pair pair : PairsOf(list)) {
        if (IsFree(pair)) {
            ++inventory.freeSlots;
        } else {
            Count(pair, inventory.items);
        }
    }
    return inventory;
}

}  // namespace

std::size_t ItemCounts::Total() const {
    // The sum starts from the unknown count, so Total covers every pair that is not a free slot.
    return std::accumulate(kinds.begin(), kinds.end(), unknown);
}

InventoryBytes InventoryBytesOf(std::span<const std::uint8_t> file, const std::string& fileName) {
    // kMinimumSize is the last position, 5523, so offsets 0..5522 exist and the item list at
    // offsets 5427..5522 fits.
    if (file.size() < kMinimumSize) {
        throw StateError({.kind = Failure::TooShort, .file = fileName, .size = file.size()});
    }
    // Positions are 1-based, so the count byte at position 5349 is read at offset 5348.
    InventoryBytes bytes{.spellCount = file[kSpellCountPosition - 1]};
    const auto list = file.subspan(kItemListPosition - 1, kItemListWidth);
    std::copy(list.begin(), list.end(), bytes.itemList.begin());
    return bytes;
}

Inventory InventoryOf(const InventoryBytes& bytes) {
    Inventory inventory = CountedItems(bytes.itemList);
    inventory.spellCount = bytes.spellCount;
    return inventory;
}

Inventory InventoryOf(std::span<const std::uint8_t> file, const std::string& fileName) {
    return InventoryOf(InventoryBytesOf(file, fileName));
}

Inventory InventoryAfter(const Inventory& now, const EditorValues& ticks) {
    const FillOutcome fills = ApplyFills(ticks);
    // Without an item fill, the current counts and free slots carry over. With one, the fill's
    // list is counted on its own, because it replaces the whole list.
    Inventory after = fills.itemList ? CountedItems(*fills.itemList) : now;
    after.spellCount = fills.spells ? kAllSpellsCount : now.spellCount;
    return after;
}

ItemCounts ReplacedBy(std::span<const std::uint8_t> file, const EditorValues& ticks,
                      const std::string& fileName) {
    return ReplacedBy(InventoryBytesOf(file, fileName), ticks);
}

ItemCounts ReplacedBy(const InventoryBytes& bytes, const EditorValues& ticks) {
    const FillOutcome fills = ApplyFills(ticks);
    ItemCounts replaced;
    if (!fills.itemList) {
        return replaced;
    }
    // The fill's pairs not yet matched with one the file holds now.
    std::vector<Pair> unmatched = PairsOf(*fills.itemList);
    for (const Pair pair : PairsOf(bytes.itemList)) {
        if (IsFree(pair)) {
            continue;
        }
        if (const auto kept = std::find(unmatched.begin(), unmatched.end(), pair);
            kept != unmatched.end()) {
            unmatched.erase(kept);
        } else {
            Count(pair, replaced);
        }
    }
    return replaced;
}

}  // namespace Process
