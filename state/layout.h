#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// Where a save state keeps what the editor reads and writes. Positions are 1-based byte numbers:
// position p is the byte at offset p - 1. Every other byte of the file is left as it is.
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

struct ItemEntry {
    std::uint8_t id;
    std::uint8_t category;

    friend constexpr bool operator==(const ItemEntry&, const ItemEntry&) = default;
};

// List A: the two kinds behind "Have all Misc. & Jades", categories 5 and 6.
inline constexpr std::array<ItemEntry, 13> kMiscAndJades{{
    {1, 5},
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
    {9, 6},
}};

// List B: the 48 keys of category 7; ids 23..31 and 47..50 do not exist.
inline constexpr std::array<ItemEntry, 48> kKeys = [] {
    std::array<ItemEntry, 48> keys{};
    std::size_t slot = 0;
    for (const auto& [first, last] : {std::array<int, 2>{1, 22}, {32, 46}, {51, 61}}) {
        for (int id = first; id <= last; ++id) {
            keys[slot++] = {static_cast<std::uint8_t>(id), 7};
        }
    }
    return keys;
}();

// The fills in the order a save applies them. Every item fill first clears the whole item list,
// so of several ticked item fills only the last one in this order survives.
struct Fill {
    enum class Kind { Counted, Listed, Spells };
    Kind kind;
    std::size_t box;  // index of the chkItem box; unused for the spell fill
    std::uint8_t category = 0;
    std::uint8_t count = 0;
    std::span<const ItemEntry> list{};
};

inline constexpr std::array<Fill, 8> kFillOrder{{
    {Fill::Kind::Counted, 0, 0, 35},  // N. Items
    {Fill::Kind::Counted, 1, 1, 18},  // Weapons
    {Fill::Kind::Counted, 2, 2, 9},   // Helms
    {Fill::Kind::Spells, 0},          // Spells
    {Fill::Kind::Counted, 3, 3, 9},   // Armors
    {Fill::Kind::Counted, 4, 4, 7},   // Shields
    {Fill::Kind::Listed, 5, 0, 0, kMiscAndJades},
    {Fill::Kind::Listed, 6, 0, 0, kKeys},
}};

}  // namespace Process
