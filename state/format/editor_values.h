#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "state/format/layout.h"
#include "state/numbers/number_format.h"

namespace Process {

// What the editor shows and edits: a load sets the three texts, a save reads all eleven values.
// items[i] is the "Have all" box chkItem(i); spells is chkSpell.
struct EditorValues {
    std::string gold;
    std::string hitPointsLeft;
    std::string hitPointsRight;
    std::array<bool, kItemBoxCount> items{};
    bool spells = false;

    bool operator==(const EditorValues&) const = default;
};

}  // namespace Process
