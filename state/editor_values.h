#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "state/layout.h"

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

// The user's locale separators, as UTF-8 text, for the gold conversion.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
};

}  // namespace Process
