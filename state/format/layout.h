#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Where a save state keeps what the editor reads and writes, and what the "Have all" fills put
// there. Positions are 1-based byte numbers: position p is the byte at offset p - 1. Every other
// byte of the file is left as it is.
namespace Process {

using Position = std::uint32_t;

inline constexpr Position kGoldPosition = 3976;            // signed 32-bit, little-endian
inline constexpr Position kHitPointsLeftPosition = 5334;   // 16-bit, little-endian, unsigned
inline constexpr Position kHitPointsRightPosition = 5336;  // directly after the left word
inline constexpr Position kSpellCountPosition = 5349;      // one byte
inline constexpr Position kSpellListPosition = 5412;       // 13 spell ids, 5412..5424
inline constexpr Position kItemListPosition = 5428;        // 48 (id, category) pairs, 5428..5523

inline constexpr std::size_t kGoldWidth = 4;
inline constexpr std::size_t kWordWidth = 2;
inline constexpr std::size_t kSpellCount = 13;
inline constexpr std::size_t kItemSlots = 48;
inline constexpr std::size_t kItemListWidth = 2 * kItemSlots;

// The last position the editor touches; a shorter file is not a complete save state.
inline constexpr Position kLastPosition = kItemListPosition + kItemListWidth - 1;
static_assert(kLastPosition == 5523);
static_assert(kHitPointsRightPosition == kHitPointsLeftPosition + kWordWidth);

// The smallest file the editor takes for a save state: one that reaches its last position.
inline constexpr std::uint64_t kMinimumSize = kLastPosition;

// The parts of a save, in the order a full save writes them.
enum class SavePart { Gold, SpellCount, SpellList, ItemList, LeftHitPoints, RightHitPoints };

// Where a part of a save lies in the file and how many bytes it has.
struct PartRange {
    Position position = 0;
    std::size_t width = 0;
};

[[nodiscard]] constexpr PartRange RangeOf(SavePart part) {
    switch (part) {
        case SavePart::Gold:
            return {kGoldPosition, kGoldWidth};
        case SavePart::SpellCount:
            return {kSpellCountPosition, 1};
        case SavePart::SpellList:
            return {kSpellListPosition, kSpellCount};
        case SavePart::ItemList:
            return {kItemListPosition, kItemListWidth};
        case SavePart::LeftHitPoints:
            return {kHitPointsLeftPosition, kWordWidth};
        case SavePart::RightHitPoints:
            return {kHitPointsRightPosition, kWordWidth};
    }
    return {};
}

// The longest part, which bounds every buffer of a save.
inline constexpr std::size_t kWidestPart = kItemListWidth;

// The spell fill: the count byte, then the ids 1..13 in the spell list.
inline constexpr std::uint8_t kAllSpellsCount = kSpellCount;
inline constexpr std::array<std::uint8_t, kSpellCount> kAllSpellIds{1, 2, 3,  4,  5,  6, 7,
                                                                    8, 9, 10, 11, 12, 13};

// Ids first..last of one item category, written as (id, category) pairs into consecutive slots.
struct IdRun {
    std::uint8_t category;
    std::uint8_t first;
    std::uint8_t last;
};

// The runs of ids each item box writes.
inline constexpr std::array<IdRun, 1> kNItemRuns{{{0, 1, 35}}};
inline constexpr std::array<IdRun, 1> kWeaponRuns{{{1, 1, 18}}};
inline constexpr std::array<IdRun, 1> kHelmRuns{{{2, 1, 9}}};
inline constexpr std::array<IdRun, 1> kArmorRuns{{{3, 1, 9}}};
inline constexpr std::array<IdRun, 1> kShieldRuns{{{4, 1, 7}}};
// "Have all Misc. & Jades" holds two kinds of item.
inline constexpr std::array<IdRun, 2> kMiscAndJadesRuns{{{5, 1, 4}, {6, 1, 9}}};
// The 48 keys fill the item list exactly; ids 23..31 and 47..50 do not exist.
inline constexpr std::array<IdRun, 3> kKeyRuns{{{7, 1, 22}, {7, 32, 46}, {7, 51, 61}}};

inline constexpr std::size_t kItemBoxCount = 7;

// What each item box puts into the item list, indexed like the boxes chkItem(0..6): N. Items,
// Weapons, Helms, Armors, Shields, Misc. & Jades, Keys. Every item fill first clears the whole
// list, and a save applies them in this order, so of several ticked boxes only the last stays.
// (The spell fill comes between Helms and Armors; it touches no slot.)
inline constexpr std::array<std::span<const IdRun>, kItemBoxCount> kItemBoxFills{
    kNItemRuns, kWeaponRuns, kHelmRuns, kArmorRuns, kShieldRuns, kMiscAndJadesRuns, kKeyRuns,
};

}  // namespace Process
