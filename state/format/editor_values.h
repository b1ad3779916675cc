#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "state/format/entries.h"
#include "state/format/layout.h"
#include "state/numbers/number_format.h"

namespace Process {

// What the editor shows and edits: a load sets the three texts, a save reads all eleven values.
// items[i] is the "Have all" box chkItem(i); spells is chkSpell. itemList and spellList are the
// lists as the player edited them entry by entry, which a save writes unless a ticked box fills
// them; nothing for a list as the file holds it, which a save leaves alone.
struct EditorValues {
    std::string gold;
    std::string hitPointsLeft;
    std::string hitPointsRight;
    std::array<bool, kItemBoxCount> items{};
    bool spells = false;
    std::optional<ItemList> itemList{};
    std::optional<SpellList> spellList{};

    bool operator==(const EditorValues&) const = default;
};

}  // namespace Process
