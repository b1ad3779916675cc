#include "state/words/fill_words.h"

#include <array>
#include <numeric>
#include <span>
#include <utility>

#include "state/format/layout.h"
#include "state/words/translation_marks.h"

namespace Process {
namespace {

// The .ts files know these texts by this context: a new name would lose every translation.
constexpr const char* kContext = "FillWords";

// Indexed like the item boxes, each naming its fill as its caption does; %n is how many slots of
// the item list the box's fill takes, and the English reads the same for one.
constexpr std::array<const char*, kItemBoxCount> kItemFills{
    QT_TRANSLATE_N_NOOP("FillWords",
                        "Replaces the whole item list with all N. Items: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("FillWords",
                        "Replaces the whole item list with all Weapons: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("FillWords",
                        "Replaces the whole item list with all Helms: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("FillWords",
                        "Replaces the whole item list with all Armors: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("FillWords",
                        "Replaces the whole item list with all Shields: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("FillWords",
                        "Replaces the whole item list with all Misc. & Jades: %n of its %1 slots."),
    QT_TRANSLATE_N_NOOP("FillWords",
                        "Replaces the whole item list with all Keys: %n of its %1 slots."),
};

[[nodiscard]] std::size_t SlotsFilled(std::span<const IdRun> runs) {
    return std::accumulate(runs.begin(), runs.end(), std::size_t{0},
                           [](std::size_t filled, const IdRun& run) {
                               return filled + static_cast<std::size_t>(run.last - run.first) + 1;
                           });
}

}  // namespace

FillWords::FillWords(Translate translate) : book_(kContext, std::move(translate)) {}

std::string FillWords::ItemBox(std::size_t index) const {
    const char* const fill = kItemFills.at(index);
    return book_.SayCounted({fill, fill}, SlotsFilled(kItemBoxFills.at(index)),
                            {std::to_string(kItemSlots)}) +
           ' ' +
           book_.Say(QT_TRANSLATE_NOOP("FillWords",
                                       "Of several ticked item boxes only the last in save order "
                                       "stays: N. Items, Weapons, Helms, Armors, Shields, Misc. & "
                                       "Jades, Keys."));
}

std::string FillWords::SpellBox() const {
    return book_.Say(QT_TRANSLATE_NOOP("FillWords",
                                       "Sets the spell list to every spell: a count of %1 and the "
                                       "spells %2 to %3. The item list stays as it is."),
                     {std::to_string(kAllSpellsCount), std::to_string(kAllSpellIds.front()),
                      std::to_string(kAllSpellIds.back())});
}

}  // namespace Process
