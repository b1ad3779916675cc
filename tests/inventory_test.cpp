// The inventory a save state holds, what a save with the ticked boxes leaves, and what it
// replaces, on a file of random bytes around an item list and a spell count written here.

#include "state/format/inventory.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "item_counts.h"
#include "save_state_fixture.h"
#include "state/format/state_error.h"

namespace Process {
namespace {

using testing::Counts;
using testing::Kind;
using enum testing::Kind;

using testing::Bytes;
using testing::SeededBytes;

constexpr std::size_t kItemList = 5428;  // 1-based position of the first pair
constexpr std::size_t kSpellCountByte = 5349;
constexpr std::size_t kSlots = 48;
constexpr std::size_t kShortest = 5523;

// A complete save state of random bytes whose item list holds `pairs`, in the slots given, and
// free slots elsewhere, and whose spell count is `spells`.
Bytes SaveState(std::initializer_list<std::pair<std::size_t, std::pair<int, int>>> pairs,
                int spells) {
    Bytes file = SeededBytes(kShortest, 5428);
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        file.at(kItemList - 1 + 2 * slot) = 0;
        file.at(kItemList + 2 * slot) = 0;
    }
    for (const auto& [slot, pair] : pairs) {
        file.at(kItemList - 1 + 2 * slot) = static_cast<std::uint8_t>(pair.first);
        file.at(kItemList + 2 * slot) = static_cast<std::uint8_t>(pair.second);
    }
    file.at(kSpellCountByte - 1) = static_cast<std::uint8_t>(spells);
    return file;
}

// Five N. Items (35 held twice), three Weapons, a pair of category 9, which no fill writes, and
// seven spells, spread over the list with free slots between them.
const Bytes kHeld = SaveState({{0, {1, 0}},
                               {1, {2, 0}},
                               {4, {3, 0}},
                               {10, {35, 0}},
                               {11, {35, 0}},
                               {20, {1, 1}},
                               {30, {7, 1}},
                               {47, {18, 1}},
                               {40, {5, 9}}},
                              7);

[[nodiscard]] EditorValues Ticked(std::initializer_list<Kind> items, bool spells = false) {
    EditorValues ticks;
    for (const Kind kind : items) {
        ticks.items.at(kind) = true;
    }
    ticks.spells = spells;
    return ticks;
}

TEST(InventoryTest, CountsTheItemListByKindAndTheSpellCount) {
    const Inventory held = InventoryOf(kHeld);
    EXPECT_EQ(held.items, Counts({{NItems, 5}, {Weapons, 3}}, 1));
    EXPECT_EQ(held.items.Total(), 9U);
    EXPECT_EQ(held.freeSlots, 39U);
    EXPECT_EQ(held.spellCount, 7);
    EXPECT_FALSE(held.SpellCountPastList());
}

// One pair in an otherwise free list: the kind whose fill writes it, or unknown. A pair is free
// only as (0, 0); id 0 of another category, and category 0 past id 35, are unknown.
TEST(InventoryTest, APairIsOfTheKindWhoseFillWritesItOrUnknown) {
    struct Case {
        int id;
        int category;
        std::optional<Kind> kind;  // empty: unknown
    };
    const Case cases[] = {
        {1, 0, NItems},         {35, 0, NItems},        {36, 0, std::nullopt},
        {255, 0, std::nullopt}, {0, 1, std::nullopt},   {1, 1, Weapons},
        {18, 1, Weapons},       {19, 1, std::nullopt},  {1, 2, Helms},
        {9, 2, Helms},          {10, 2, std::nullopt},  {9, 3, Armors},
        {10, 3, std::nullopt},  {7, 4, Shields},        {8, 4, std::nullopt},
        {1, 5, MiscAndJades},   {4, 5, MiscAndJades},   {5, 5, std::nullopt},
        {1, 6, MiscAndJades},   {9, 6, MiscAndJades},   {10, 6, std::nullopt},
        {0, 7, std::nullopt},   {1, 7, Keys},           {22, 7, Keys},
        {23, 7, std::nullopt},  {31, 7, std::nullopt},  {32, 7, Keys},
        {46, 7, Keys},          {47, 7, std::nullopt},  {50, 7, std::nullopt},
        {51, 7, Keys},          {61, 7, Keys},          {62, 7, std::nullopt},
        {1, 8, std::nullopt},   {0, 255, std::nullopt}, {255, 255, std::nullopt},
    };
    for (const Case& c : cases) {
        const Inventory held = InventoryOf(SaveState({{23, {c.id, c.category}}}, 0));
        const ItemCounts expected = c.kind ? Counts({{*c.kind, 1}}) : Counts({}, 1);
        EXPECT_EQ(held.items, expected) << "(" << c.id << ", " << c.category << ")";
        EXPECT_EQ(held.freeSlots, 47U) << "(" << c.id << ", " << c.category << ")";
    }
}

TEST(InventoryTest, TellsASpellCountPastTheSpellList) {
    for (const auto& [count, past] : {std::pair{0, false}, {13, false}, {14, true}, {255, true}}) {
        const Inventory held = InventoryOf(SaveState({}, count));
        EXPECT_EQ(held.spellCount, count);
        EXPECT_EQ(held.SpellCountPastList(), past) << count;
        EXPECT_EQ(held.freeSlots, kSlots);
    }
}

TEST(InventoryTest, TheItemListEndsAtTheLastByteOfTheShortestSaveState) {
    Bytes file = SaveState({}, 0);
    file.at(kShortest - 2) = 61;  // the last slot: key 61
    file.at(kShortest - 1) = 7;
    EXPECT_EQ(InventoryOf(file).items, Counts({{Keys, 1}}));
}

TEST(InventoryTest, AFileTooShortForASaveStateIsRefusedWithItsSize) {
    const Bytes file(kShortest - 1, 0);
    for (const auto& refuse :
         {+[](std::span<const std::uint8_t> bytes) { (void)InventoryOf(bytes, "short.zst"); },
          +[](std::span<const std::uint8_t> bytes) {
              (void)ReplacedBy(bytes, Ticked({Weapons}), "short.zst");
          }}) {
        try {
            refuse(file);
            ADD_FAILURE() << "a file of " << file.size() << " bytes was taken";
        } catch (const StateError& error) {
            EXPECT_EQ(error.kind, Failure::TooShort);
            EXPECT_EQ(error.file, "short.zst");
            EXPECT_EQ(error.size, kShortest - 1);
            EXPECT_EQ(error.minimum, kShortest);
        }
    }
}

// Each box ticked on its own, several together (the last item box in save order stays), and none,
// over the held inventory: what the save leaves and what it replaces.
TEST(InventoryTest, EachFillLeavesItsListAndReplacesWhatItDoesNotKeep) {
    const ItemCounts allHeld = Counts({{NItems, 5}, {Weapons, 3}}, 1);
    struct Case {
        const char* label;
        EditorValues ticks;
        ItemCounts after;
        std::size_t freeAfter;
        int spellsAfter;
        ItemCounts replaced;
    };
    const Case cases[] = {
        {"nothing ticked", Ticked({}), allHeld, 39, 7, {}},
        {"spells", Ticked({}, true), allHeld, 39, 13, {}},
        // Of the N. Items only the second 35 goes: the fill writes each id once.
        {"N. Items", Ticked({NItems}), Counts({{NItems, 35}}), 13, 7,
         Counts({{NItems, 1}, {Weapons, 3}}, 1)},
        {"Weapons", Ticked({Weapons}), Counts({{Weapons, 18}}), 30, 7, Counts({{NItems, 5}}, 1)},
        {"Helms", Ticked({Helms}), Counts({{Helms, 9}}), 39, 7, allHeld},
        {"Armors", Ticked({Armors}), Counts({{Armors, 9}}), 39, 7, allHeld},
        {"Shields", Ticked({Shields}), Counts({{Shields, 7}}), 41, 7, allHeld},
        {"Misc. & Jades", Ticked({MiscAndJades}), Counts({{MiscAndJades, 13}}), 35, 7, allHeld},
        {"Keys", Ticked({Keys}), Counts({{Keys, 48}}), 0, 7, allHeld},
        {"Weapons then Keys", Ticked({Weapons, Keys}), Counts({{Keys, 48}}), 0, 7, allHeld},
        {"N. Items, Shields and spells", Ticked({NItems, Shields}, true), Counts({{Shields, 7}}),
         41, 13, allHeld},
        {"every box", Ticked({NItems, Weapons, Helms, Armors, Shields, MiscAndJades, Keys}, true),
         Counts({{Keys, 48}}), 0, 13, allHeld},
    };
    const Inventory held = InventoryOf(kHeld);
    for (const Case& c : cases) {
        const Inventory after = InventoryAfter(held, c.ticks);
        EXPECT_EQ(after.items, c.after) << c.label;
        EXPECT_EQ(after.freeSlots, c.freeAfter) << c.label;
        EXPECT_EQ(after.spellCount, c.spellsAfter) << c.label;
        EXPECT_EQ(ReplacedBy(kHeld, c.ticks), c.replaced) << c.label;
    }
}

TEST(InventoryTest, AFillReplacesNothingTheListAlreadyHoldsInAnyOrderOrSlot) {
    // Every weapon, from 18 down to 1, in the last 18 slots.
    Bytes everyWeapon = SaveState({}, 0);
    for (int id = 1; id <= 18; ++id) {
        const std::size_t slot = kSlots - static_cast<std::size_t>(id);
        everyWeapon.at(kItemList - 1 + 2 * slot) = static_cast<std::uint8_t>(id);
        everyWeapon.at(kItemList + 2 * slot) = 1;
    }
    EXPECT_EQ(ReplacedBy(everyWeapon, Ticked({Weapons})), ItemCounts{});
    EXPECT_EQ(ReplacedBy(everyWeapon, Ticked({Helms})), Counts({{Weapons, 18}}));
    EXPECT_EQ(ReplacedBy(SaveState({}, 0), Ticked({Keys})), ItemCounts{});
}

TEST(InventoryTest, TheSpellFillLeavesThirteenWhateverTheCountWas) {
    for (const int count : {0, 13, 14, 255}) {
        const Inventory after = InventoryAfter(InventoryOf(SaveState({}, count)), Ticked({}, true));
        EXPECT_EQ(after.spellCount, 13) << count;
        EXPECT_FALSE(after.SpellCountPastList()) << count;
    }
}

}  // namespace
}  // namespace Process
