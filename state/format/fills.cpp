#include "state/format/fills.h"

namespace Process {
namespace {

// The runs' (id, category) pairs from slot 0 on; the slots after them stay zero.
[[nodiscard]] ItemList FilledList(std::span<const IdRun> runs) {
    ItemList list{};
    std::size_t at = 0;
    for (const IdRun& run : runs) {
        for (int id = run.first; id <= run.last && at < list.size(); ++id) {
            list[at++] = static_cast<std::uint8_t>(id);
            list[at++] = run.category;
        }
    }
    return list;
}

}  // namespace

std::optional<std::size_t> ItemFillLeft(const EditorValues& values) {
    for (std::size_t box = values.items.size(); box-- > 0;) {
        if (values.items[box]) {
            return box;
        }
    }
    return std::nullopt;
}

// Every item fill clears the whole list before it writes, so of the ticked boxes only the last
// one's fill is left: it is the only one worked out.
FillOutcome ApplyFills(const EditorValues& values) {
    FillOutcome outcome;
    outcome.spells = values.spells;
    if (const std::optional<std::size_t> box = ItemFillLeft(values)) {
        outcome.itemList = FilledList(kItemBoxFills[*box]);
    }
    return outcome;
}

}  // namespace Process
