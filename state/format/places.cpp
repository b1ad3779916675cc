/*
 * Copies the parts of a save state the editor reads and writes into a Places value, one fixed
 * array per part, so two snapshots compare with ==. BytesOf maps each SavePart to its array.
 * PlacesOf fills every array from a byte span. Apply writes a SaveRecord's bytes into the arrays,
 * and InventoryBytesOf takes out the spell count and item list.
 */
#include "state/format/places.h"

#include <algorithm>
#include <type_traits>

namespace Process {
namespace {

// Lists each part once, so PlacesOf fills every field of Places.
constexpr std::array kEveryPart{SavePart::Gold,          SavePart::SpellCount,
                                SavePart::SpellList,     SavePart::ItemList,
                                SavePart::LeftHitPoints, SavePart::RightHitPoints};

// The bytes of `part` in `places`, const or not.
template <typename Of>
[[nodiscard]] auto PartOf(Of& places, SavePart part) {
    using Span =
        std::span<std::conditional_t<std::is_const_v<Of>, const std::uint8_t, std::uint8_t>>;
    switch (part) {
        case SavePart::Gold:
            return Span(places.gold);
        case SavePart::SpellCount:
            return Span(places.spellCount);
        case SavePart::SpellList:
            return Span(places.spellList);
        case SavePart::ItemList:
            return Span(places.itemList);
        case SavePart::LeftHitPoints:
            return Span(places.left);
        case SavePart::RightHitPoints:
            return Span(places.right);
    }
    // Reached only for a value outside the enumerators; the empty span makes PlacesOf copy nothing
    // and Apply skip any range that is not empty.
    return Span();
}

}  // namespace

std::span<std::uint8_t> BytesOf(Places& places, SavePart part) {
    return PartOf(places, part);
}

std::span<const std::uint8_t> BytesOf(const Places& places, SavePart part) {
    return PartOf(places, part);
}

std::optional<Places> PlacesOf(std::span<const std::uint8_t> bytes, Position first) {
    // Refuses a span that starts after gold, the earliest part, or ends before position 5523. With
    // first = 1, 5523 bytes pass and 5522 do not.
    if (first > kGoldPosition || first - 1 + bytes.size() < kLastPosition) {
        return std::nullopt;
    }
    Places places;
    for (const SavePart part : kEveryPart) {
        const std::span<std::uint8_t> to = BytesOf(places, part);
        // The offset is the part's position less `first`: with first = 3976, gold starts at offset
        // 0.
        const auto from = bytes.subspan(RangeOf(part).position - first, to.size());
        std::copy(from.begin(), from.end(), to.begin());
    }
    return places;
}

void Apply(const SaveRecord& record, Places& places, bool undo) {
    for (const ReplacedRange& range : record.ranges) {
        const std::vector<std::uint8_t>& put = undo ? range.before : range.after;
        const std::span<std::uint8_t> to = BytesOf(places, range.part);
        // A range whose width is not its part's is skipped, so that part keeps its old bytes.
        if (put.size() == to.size()) {
            std::copy(put.begin(), put.end(), to.begin());
        }
    }
}

InventoryBytes InventoryBytesOf(const Places& places) {
    InventoryBytes bytes{.spellCount = places.spellCount[0]};
    std::copy(places.itemList.begin(), places.itemList.end(), bytes.itemList.begin());
    return bytes;
}

}  // namespace Process
