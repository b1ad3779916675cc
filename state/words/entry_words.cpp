/*
 * Names the entries of the item and spell lists and tells why an edit is refused, each text going
 * through a PhraseBook under the EntryWords context. Two tables indexed by an item's kind byte
 * give the plural name of a kind and a singular pattern taking the id. Item rules out a free slot
 * and a pair BoxOf places in no box before it indexes by kind. Refused turns each EntryRefusal
 * into a sentence, and the two fill refusals share FillReplaces with the texts shown while a box
 * is ticked.
 */
#include "state/words/entry_words.h"

#include <array>
#include <utility>

#include "state/format/layout.h"
#include "state/words/translation_marks.h"

namespace Process {
namespace {

// The .ts files know these texts by this context: a new name would lose every translation.
constexpr const char* kContext = "EntryWords";

// Indexed by kind, the pair's second byte.
constexpr std::array<const char*, kItemKinds> kKinds{
    QT_TRANSLATE_NOOP("EntryWords", "N. Items"), QT_TRANSLATE_NOOP("EntryWords", "Weapons"),
    QT_TRANSLATE_NOOP("EntryWords", "Helms"),    QT_TRANSLATE_NOOP("EntryWords", "Armors"),
    QT_TRANSLATE_NOOP("EntryWords", "Shields"),  QT_TRANSLATE_NOOP("EntryWords", "Misc. items"),
    QT_TRANSLATE_NOOP("EntryWords", "Jades"),    QT_TRANSLATE_NOOP("EntryWords", "Keys"),
};

// Indexed by kind; %1 is the id.
constexpr std::array<const char*, kItemKinds> kItems{
    QT_TRANSLATE_NOOP("EntryWords", "N. Item %1"), QT_TRANSLATE_NOOP("EntryWords", "Weapon %1"),
    QT_TRANSLATE_NOOP("EntryWords", "Helm %1"),    QT_TRANSLATE_NOOP("EntryWords", "Armor %1"),
    QT_TRANSLATE_NOOP("EntryWords", "Shield %1"),  QT_TRANSLATE_NOOP("EntryWords", "Misc. item %1"),
    QT_TRANSLATE_NOOP("EntryWords", "Jade %1"),    QT_TRANSLATE_NOOP("EntryWords", "Key %1"),
};

}  // namespace

EntryWords::EntryWords(Translate translate) : book_(kContext, std::move(translate)) {}

std::string EntryWords::Kind(std::uint8_t kind) const {
    // at() throws std::out_of_range for a kind past the table.
    return book_.Say(kKinds.at(kind));
}

std::string EntryWords::Item(ItemPair pair) const {
    // The free slot is checked first, so a free pair never reaches BoxOf.
    if (pair.Free()) {
        return book_.Say(QT_TRANSLATE_NOOP("EntryWords", "Free slot"));
    }
    // A pair in no box is shown by its raw numbers instead of a name, and only pairs BoxOf places
    // in a box reach the kItems lookup.
    if (!BoxOf(pair)) {
        return book_.Say(QT_TRANSLATE_NOOP("EntryWords", "Unknown (id %1, kind %2)"),
                         {std::to_string(pair.id), std::to_string(pair.kind)});
    }
    // The id is printed in decimal: id 7 of kind 1 gives "Weapon 7".
    return book_.Say(kItems.at(pair.kind), {std::to_string(pair.id)});
}

std::string EntryWords::Slot(std::size_t slot, ItemPair pair) const {
    // The slot number is printed as given, so the caller passes it 1-based.
    return book_.Say(QT_TRANSLATE_NOOP("EntryWords", "Slot %1: %2"),
                     {std::to_string(slot), Item(pair)});
}

std::string EntryWords::EveryMissing() const {
    return book_.Say(QT_TRANSLATE_NOOP("EntryWords", "Every missing item of this kind"));
}

std::string EntryWords::Spell(std::uint8_t id, bool again) const {
    // An id IsSpell rejects is shown by its number only.
    if (!IsSpell(id)) {
        return book_.Say(QT_TRANSLATE_NOOP("EntryWords", "Unknown spell (id %1)"),
                         {std::to_string(id)});
    }
    // A spell held twice gets its own sentence, so a screen reader can tell the two entries apart.
    return again
               ? book_.Say(QT_TRANSLATE_NOOP("EntryWords", "Spell %1, again"), {std::to_string(id)})
               : book_.Say(QT_TRANSLATE_NOOP("EntryWords", "Spell %1"), {std::to_string(id)});
}

std::string EntryWords::SpellCountPast(std::uint8_t count) const {
    // %1 is the count byte read from the file and %2 kSpellCount, the size of the list; a count
    // byte of 20 is shown beside it.
    return book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                       "The spell count byte says %1; the list holds %2. A save "
                                       "keeps it until you change the list."),
                     {std::to_string(count), std::to_string(kSpellCount)});
}

std::string EntryWords::HasGaps() const {
    return book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                       "The file holds free slots between items. A save keeps "
                                       "the list as it is until you edit it."));
}

std::string EntryWords::PackedNow(const std::string& name) const {
    return book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                       "The item list of %1 is packed now: its items from the "
                                       "first slot on, then the free slots."),
                     {name});
}

std::string EntryWords::FillReplaces(std::size_t box) const {
    // kItemBoxCount, one past the item boxes, stands for the spell box; SpellFillWrites relies on
    // this to get the spell sentence.
    return box == kItemBoxCount
               ? book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                             "\"Have all Spells\" is ticked: a save writes all "
                                             "13 spells. Untick it to change the list."))
               : book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                             "A ticked \"Have all\" item box replaces this list "
                                             "with the one shown when you save. Untick it to "
                                             "edit the list entry by entry."));
}

std::string EntryWords::SpellFillWrites() const {
    return FillReplaces(kItemBoxCount);
}

std::string EntryWords::Refused(EntryRefusal refusal, std::size_t box) const {
    // Every refusal returns from the switch; the empty text after it is reached only by a value
    // outside the enumerators.
    switch (refusal) {
        case EntryRefusal::ItemListFull:
            return book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                               "The item list is full: it holds %1 items. "
                                               "Remove one to add another."),
                             {std::to_string(kItemSlots)});
        case EntryRefusal::NoSuchItem:
            return book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                               "No such item: the game has no item of that kind "
                                               "and id."));
        case EntryRefusal::NothingMissing:
            return book_.Say(
                QT_TRANSLATE_NOOP("EntryWords", "Every item of that kind is in the list already."));
        case EntryRefusal::SpellListFull:
            return book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                               "The spell list is full: it holds %1 spells. "
                                               "Forget one to learn another."),
                             {std::to_string(kSpellCount)});
        case EntryRefusal::NoSuchSpell:
            // The range is built from "1" and kSpellCount.
            return book_.Say(QT_TRANSLATE_NOOP("EntryWords", "No such spell: spells are %1 to %2."),
                             {"1", std::to_string(kSpellCount)});
        case EntryRefusal::SpellTwice:
            return book_.Say(QT_TRANSLATE_NOOP("EntryWords", "That spell is in the list already."));
        case EntryRefusal::ItemFillTicked:
            // `box` is used only here, to name the ticked item box.
            return FillReplaces(box);
        case EntryRefusal::SpellFillTicked:
            return SpellFillWrites();
        case EntryRefusal::ListsNotKnown:
            return book_.Say(QT_TRANSLATE_NOOP("EntryWords",
                                               "The lists in the file are not known since the "
                                               "last command. Load the file again to edit them."));
    }
    return {};
}

}  // namespace Process
