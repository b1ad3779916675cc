#include "state/fills.h"

#include <vector>

#include <gtest/gtest.h>

namespace Process {

void PrintTo(const ItemEntry& entry, std::ostream* out) {
    *out << '(' << int{entry.id} << ',' << int{entry.category} << ')';
}

namespace {

using Pairs = std::vector<ItemEntry>;

// The (id, category) pairs of the slots a fill used, up to the first empty slot, after checking
// that every slot from there on is empty.
Pairs FilledSlots(const std::array<std::uint8_t, kItemListWidth>& list) {
    Pairs pairs;
    std::size_t slot = 0;
    for (; slot < kItemSlots && list[2 * slot] != 0; ++slot) {
        pairs.push_back({list[2 * slot], list[2 * slot + 1]});
    }
    for (std::size_t rest = 2 * slot; rest < list.size(); ++rest) {
        EXPECT_EQ(list[rest], 0) << "byte " << rest << " after the last filled slot";
    }
    return pairs;
}

Pairs Counted(std::uint8_t category, std::uint8_t count) {
    Pairs pairs;
    for (std::uint8_t id = 1; id <= count; ++id) {
        pairs.push_back({id, category});
    }
    return pairs;
}

EditorValues Ticked(std::initializer_list<std::size_t> boxes, bool spells = false) {
    EditorValues values;
    for (const std::size_t box : boxes) {
        values.items[box] = true;
    }
    values.spells = spells;
    return values;
}

TEST(FillsTest, NothingTickedFillsNothing) {
    const FillOutcome outcome = ApplyFills(EditorValues{});
    EXPECT_FALSE(outcome.itemList.has_value());
    EXPECT_FALSE(outcome.spells);
}

TEST(FillsTest, EachItemBoxFillsItsCategory) {
    const Pairs expected[kItemBoxCount] = {Counted(0, 35),
                                           Counted(1, 18),
                                           Counted(2, 9),
                                           Counted(3, 9),
                                           Counted(4, 7),
                                           Pairs(kMiscAndJades.begin(), kMiscAndJades.end()),
                                           Pairs(kKeys.begin(), kKeys.end())};
    for (std::size_t box = 0; box < kItemBoxCount; ++box) {
        const FillOutcome outcome = ApplyFills(Ticked({box}));
        ASSERT_TRUE(outcome.itemList.has_value()) << "box " << box;
        EXPECT_EQ(FilledSlots(*outcome.itemList), expected[box]) << "box " << box;
        EXPECT_FALSE(outcome.spells);
    }
}

TEST(FillsTest, ListsHoldTheKnownIds) {
    EXPECT_EQ(Pairs(kMiscAndJades.begin(), kMiscAndJades.begin() + 5),
              (Pairs{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {1, 6}}));
    EXPECT_EQ(kKeys[21].id, 22);
    EXPECT_EQ(kKeys[22].id, 32);
    EXPECT_EQ(kKeys[36].id, 46);
    EXPECT_EQ(kKeys[37].id, 51);
    EXPECT_EQ(kKeys[47].id, 61);
}

// Every item fill clears the list first, so the last ticked one in save order survives.
TEST(FillsTest, LastTickedItemFillInSaveOrderWins) {
    struct Case {
        std::initializer_list<std::size_t> boxes;
        Pairs survivor;
    };
    const Case cases[] = {
        {{0, 2}, Counted(2, 9)},
        {{4, 3}, Counted(4, 7)},  // Shields come after Armors in save order
        {{0, 1, 2, 3, 4, 5, 6}, Pairs(kKeys.begin(), kKeys.end())},
        {{6, 5}, Pairs(kKeys.begin(), kKeys.end())},
        {{5, 0}, Pairs(kMiscAndJades.begin(), kMiscAndJades.end())},
    };
    for (const Case& c : cases) {
        const FillOutcome outcome = ApplyFills(Ticked(c.boxes));
        ASSERT_TRUE(outcome.itemList.has_value());
        EXPECT_EQ(FilledSlots(*outcome.itemList), c.survivor);
    }
}

TEST(FillsTest, SpellsCombineWithAnyItemFill) {
    const FillOutcome outcome = ApplyFills(Ticked({1, 6}, true));
    EXPECT_TRUE(outcome.spells);
    ASSERT_TRUE(outcome.itemList.has_value());
    EXPECT_EQ(FilledSlots(*outcome.itemList), Pairs(kKeys.begin(), kKeys.end()));

    const FillOutcome spellsOnly = ApplyFills(Ticked({}, true));
    EXPECT_TRUE(spellsOnly.spells);
    EXPECT_FALSE(spellsOnly.itemList.has_value());
}

}  // namespace
}  // namespace Process
