/*
 * Builds the bytes a save should leave in a save state, for a fuzz check to compare with the real
 * result. SavedFile starts from the file as it was before and writes the gold, the two hit-point
 * words, the spell count and list, and the item list at fixed positions. MayWrite tells whether a
 * position lies in any range a save may change, so bytes outside all ranges can be required to
 * stay the same. Positions count from 1, and Put turns them into indexes.
 */
#include "expected_save.h"

#include <optional>
#include <utility>

namespace ExpectedSave {
namespace {

// One-based positions: the gold at 3976 fills indexes 3975 to 3978.
constexpr std::size_t kGold = 3976;
constexpr std::size_t kLeftWord = 5334;
constexpr std::size_t kRightWord = 5336;
constexpr std::size_t kSpellCount = 5349;
constexpr std::size_t kSpellList = 5412;
constexpr std::size_t kItemList = 5428;
constexpr std::size_t kItemListBytes = 96;
// The item list ends at 5428 + 96 - 1 = 5523, which is the shortest save state's last byte, so
// every range fits in any accepted file.
static_assert(kItemList + kItemListBytes - 1 == kShortestSaveState);

struct Range {
    std::size_t first;
    std::size_t last;
};
// Bounds are inclusive; the two adjacent hit-point words share one range, 5334 to 5337.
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
// Keys gives 22 + 15 + 11 = 48 pairs, exactly 96 bytes; N. Items gives 35 pairs, padded to 96.
const std::array<std::vector<ItemRun>, 7> kItemBoxes{{
    {{0, 1, 35}},                            // N. Items
    {{1, 1, 18}},                            // Weapons
    {{2, 1, 9}},                             // Helms
    {{3, 1, 9}},                             // Armors
    {{4, 1, 7}},                             // Shields
    {{5, 1, 4}, {6, 1, 9}},                  // Misc. & Jades
    {{7, 1, 22}, {7, 32, 46}, {7, 51, 61}},  // Keys
}};

// The item list of the last ticked item box: each box clears the list before it fills it.
[[nodiscard]] std::optional<Bytes> ItemList(const Process::EditorValues& ticks) {
    // Stays empty when no box is ticked; emplace resets the list, so a later ticked box replaces
    // an earlier one.
    std::optional<Bytes> list;
    for (std::size_t box = 0; box < kItemBoxes.size(); ++box) {
        if (!ticks.items[box]) {
            continue;
        }
        list.emplace();
        for (const ItemRun& run : kItemBoxes[box]) {
            for (int id = run.firstId; id <= run.lastId; ++id) {
                // Each entry takes two bytes, the id and then the category.
                list->push_back(static_cast<std::uint8_t>(id));
                list->push_back(run.category);
            }
        }
        list->resize(kItemListBytes, 0);
    }
    return list;
}

// Requires position >= 1 and position - 1 + bytes.size() <= file.size().
void Put(Bytes& file, std::size_t position, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        file[position - 1 + i] = bytes[i];
    }
}

// Signed 32 bits, little-endian.
[[nodiscard]] Bytes GoldBytes(std::int32_t gold) {
    // The unsigned cast keeps two's-complement bits: 9999 gives 0F 27 00 00, and -1 gives FF FF FF
    // FF.
    const auto bits = static_cast<std::uint32_t>(gold);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

}  // namespace

// Position 5337, the right word's second byte, gives true; 5338 gives false.
bool MayWrite(std::size_t position) {
    for (const Range& range : kWrittenRanges) {
        if (position >= range.first && position <= range.last) {
            return true;
        }
    }
    return false;
}

Bytes SavedFile(Bytes before, std::int32_t gold, const std::array<std::uint8_t, 2>& leftWord,
                const std::array<std::uint8_t, 2>& rightWord, const Process::EditorValues& ticks) {
    Bytes file = std::move(before);
    Put(file, kGold, GoldBytes(gold));
    Put(file, kLeftWord, {leftWord[0], leftWord[1]});
    Put(file, kRightWord, {rightWord[0], rightWord[1]});
    // A ticked box fills its list whatever the edited list holds.
    if (ticks.spells) {
        Put(file, kSpellCount, {13});
        Put(file, kSpellList, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    } else if (ticks.spellList) {
        Put(file, kSpellCount, {ticks.spellList->count});
        Put(file, kSpellList, Bytes(ticks.spellList->ids.begin(), ticks.spellList->ids.end()));
    }
    // Any ticked item box wins over the edited item list.
    if (const std::optional<Bytes> items = ItemList(ticks)) {
        Put(file, kItemList, *items);
    } else if (ticks.itemList) {
        Put(file, kItemList, Bytes(ticks.itemList->begin(), ticks.itemList->end()));
    }
    return file;
}

}  // namespace ExpectedSave
