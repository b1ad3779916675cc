#pragma once

#include <cstddef>
#include <string>

#include "state/words/phrase_book.h"

namespace Process {

// What each "Have all" box does to the save state, for its tool tip and its accessible
// description, in the user's language through `translate` (English without it).
class FillWords {
public:
    explicit FillWords(Translate translate = {});

    // The item box `index`, in the order a save fills from them: the slots its fill takes and
    // that it replaces the others.
    [[nodiscard]] std::string ItemBox(std::size_t index) const;
    [[nodiscard]] std::string SpellBox() const;

private:
    PhraseBook book_;
};

}  // namespace Process
