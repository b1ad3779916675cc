#pragma once

#include <cstddef>

#include <QString>

// What each "Have all" box does to the save state, for its tool tip and its accessible
// description: the library's words (state/words/fill_words.h) through the window's translations.
namespace FillToolTips {

// The item box chkItem(`index`): the slots its fill takes and that it replaces the others.
[[nodiscard]] QString ItemBox(std::size_t index);
[[nodiscard]] QString SpellBox();

}  // namespace FillToolTips
