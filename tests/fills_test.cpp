// The item lists the "Have all" boxes leave, checked against pairs written out here from the
// file format rather than against the library's own tables, so that a wrong entry in a table
// fails.

#include "state/format/fills.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

namespace Process {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The 96 bytes of an item list whose first slots hold `pairs`, the rest zero.
Bytes ListOf(std::initializer_list<std::pair<int, int>> pairs) {
    Bytes list(96, 0);
    std::size_t at = 0;
    for (const auto& [id, category] : pairs) {
        list.at(at++) = static_cast<std::uint8_t>(id);
        list.at(at++) = static_cast<std::uint8_t>(category);
    }
    return list;
}

// Ids 1..count of one category.
Bytes Counted(int category, int count) {
    Bytes list(96, 0);
    for (int id = 1; id <= count; ++id) {
        list.at(2 * static_cast<std::size_t>(id - 1)) = static_cast<std::uint8_t>(id);
        list.at(2 * static_cast<std::size_t>(id - 1) + 1) = static_cast<std::uint8_t>(category);
    }
    return list;
}

const Bytes kMiscAndJades = ListOf({{1, 5},
                                    {2, 5},
                                    {3, 5},
                                    {4, 5},
                                    {1, 6},
                                    {2, 6},
                                    {3, 6},
                                    {4, 6},
                                    {5, 6},
                                    {6, 6},
                                    {7, 6},
                                    {8, 6},
                                    {9, 6}});

// Every slot holds a key: ids 23..31 and 47..50 do not exist.
const Bytes kKeys = [] {
    constexpr int kIds[48] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                              17, 18, 19, 20, 21, 22, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41,
                              42, 43, 44, 45, 46, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
    Bytes list;
    for (const int id : kIds) {
        list.push_back(static_cast<std::uint8_t>(id));
        list.push_back(7);
    }
    return list;
}();

EditorValues Ticked(std::initializer_list<std::size_t> boxes, bool spells = false) {
    EditorValues values;
    for (const std::size_t box : boxes) {
        values.items.at(box) = true;
    }
    values.spells = spells;
    return values;
}

Bytes ItemListOf(const FillOutcome& outcome) {
    return outcome.itemList ? Bytes(outcome.itemList->begin(), outcome.itemList->end()) : Bytes();
}

TEST(FillsTest, NothingTickedFillsNothing) {
    const FillOutcome outcome = ApplyFills(EditorValues{});
    EXPECT_FALSE(outcome.itemList.has_value());
    EXPECT_FALSE(outcome.spells);
}

// Every item fill clears the list first, so of several ticked boxes the last in save order
// (N. Items, Weapons, Helms, Armors, Shields, Misc. & Jades, Keys) stays.
TEST(FillsTest, TheLastTickedItemBoxInSaveOrderFillsTheList) {
    struct Case {
        std::initializer_list<std::size_t> boxes;
        Bytes list;
    };
    const Case cases[] = {
        {{0}, Counted(0, 35)},
        {{1}, Counted(1, 18)},
        {{2}, Counted(2, 9)},
        {{3}, Counted(3, 9)},
        {{4}, Counted(4, 7)},
        {{5}, kMiscAndJades},
        {{6}, kKeys},
        {{0, 2}, Counted(2, 9)},
        {{4, 3}, Counted(4, 7)},
        {{0, 1, 2, 3, 4, 5, 6}, kKeys},
        {{6, 5}, kKeys},
        {{5, 0}, kMiscAndJades},
    };
    for (const Case& c : cases) {
        const FillOutcome outcome = ApplyFills(Ticked(c.boxes));
        EXPECT_EQ(ItemListOf(outcome), c.list) << "boxes starting with " << *c.boxes.begin();
        EXPECT_FALSE(outcome.spells);
    }
}

TEST(FillsTest, SpellsCombineWithAnyItemFill) {
    const FillOutcome outcome = ApplyFills(Ticked({1, 6}, true));
    EXPECT_TRUE(outcome.spells);
    EXPECT_EQ(ItemListOf(outcome), kKeys);

    const FillOutcome spellsOnly = ApplyFills(Ticked({}, true));
    EXPECT_TRUE(spellsOnly.spells);
    EXPECT_FALSE(spellsOnly.itemList.has_value());
}

}  // namespace
}  // namespace Process
