/*
 * Words the inventory panel's counts through a PhraseBook in the "InventoryWords" context. Lines
 * gives one line per item kind, then the unknown pairs, free slots and spells. After, Replaces and
 * Replaced summarise a save's result and what it replaces. Changes lists the differences between
 * two inventories. All of these build on Counted, which words the nonzero item counts, and on
 * Joined and Listed, which combine them into one phrase.
 */
#include "state/words/inventory_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "state/format/layout.h"
#include "state/words/translation_marks.h"

namespace Process {
namespace {

// The .ts files know these texts by this context: a new name would lose every translation.
constexpr const char* kContext = "InventoryWords";

// Indexed like the item boxes.
constexpr std::array<const char*, kItemBoxCount> kKindLines{
    QT_TRANSLATE_NOOP("InventoryWords", "N. Items: %1"),
    QT_TRANSLATE_NOOP("InventoryWords", "Weapons: %1"),
    QT_TRANSLATE_NOOP("InventoryWords", "Helms: %1"),
    QT_TRANSLATE_NOOP("InventoryWords", "Armors: %1"),
    QT_TRANSLATE_NOOP("InventoryWords", "Shields: %1"),
    QT_TRANSLATE_NOOP("InventoryWords", "Misc. & Jades: %1"),
    QT_TRANSLATE_NOOP("InventoryWords", "Keys: %1"),
};

// Indexed like the item boxes.
constexpr std::array<PluralText, kItemBoxCount> kKindsCounted{{
    {QT_TRANSLATE_N_NOOP("InventoryWords", "%n N. Items"), "%n N. Item"},
    {QT_TRANSLATE_N_NOOP("InventoryWords", "%n Weapons"), "%n Weapon"},
    {QT_TRANSLATE_N_NOOP("InventoryWords", "%n Helms"), "%n Helm"},
    {QT_TRANSLATE_N_NOOP("InventoryWords", "%n Armors"), "%n Armor"},
    {QT_TRANSLATE_N_NOOP("InventoryWords", "%n Shields"), "%n Shield"},
    {QT_TRANSLATE_N_NOOP("InventoryWords", "%n Misc. & Jades"), "%n Misc. & Jades"},
    {QT_TRANSLATE_N_NOOP("InventoryWords", "%n Keys"), "%n Key"},
}};

// Counted pairs unknown to any item kind, used by Counted and Changes.
constexpr PluralText kUnknownCounted{QT_TRANSLATE_N_NOOP("InventoryWords", "%n unknown pairs"),
                                     "%n unknown pair"};
constexpr PluralText kFreeCounted{QT_TRANSLATE_N_NOOP("InventoryWords", "%n free slots"),
                                  "%n free slot"};

}  // namespace

// The translator is moved into the book that every method words through.
InventoryWords::InventoryWords(Translate translate) : book_(kContext, std::move(translate)) {}

// Lines always has the same order and count: the kinds in item-box order, then unknown pairs, free
// slots and spells. A zero count still gets its line.
std::vector<std::string> InventoryWords::Lines(const Inventory& inventory) const {
    std::vector<std::string> lines;
    for (std::size_t kind = 0; kind < kItemBoxCount; ++kind) {
        lines.push_back(book_.Say(kKindLines[kind], {std::to_string(inventory.items.kinds[kind])}));
    }
    lines.push_back(book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "Unknown pairs: %1"),
                              {std::to_string(inventory.items.unknown)}));
    lines.push_back(book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "Free slots: %1"),
                              {std::to_string(inventory.freeSlots)}));
    const std::string spells = std::to_string(inventory.spellCount);
    const std::string room = std::to_string(kSpellCount);
    // A spell count past the list's room is worded as such rather than as "of".
    lines.push_back(
        inventory.SpellCountPastList()
            ? book_.Say(QT_TRANSLATE_NOOP("InventoryWords",
                                          "Spells: %1, more than the %2 the list holds"),
                        {spells, room})
            : book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "Spells: %1 of %2"), {spells, room}));
    return lines;
}

std::string InventoryWords::After(const Inventory& after) const {
    // Counted drops zero kinds, but free slots are always added, so even an empty list says "0
    // free slots".
    std::vector<std::string> parts = Counted(after.items);
    parts.push_back(book_.SayCounted(kFreeCounted, after.freeSlots));
    const std::string items = Joined(parts);
    const std::string spells = std::to_string(after.spellCount);
    const std::string room = std::to_string(kSpellCount);
    if (after.SpellCountPastList()) {
        return book_.Say(QT_TRANSLATE_NOOP("InventoryWords",
                                           "After the save: %1; spells: %2, more than the %3 the "
                                           "list holds"),
                         {items, spells, room});
    }
    return book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "After the save: %1; spells: %2 of %3"),
                     {items, spells, room});
}

std::string InventoryWords::Replaces(const ItemCounts& replaced) const {
    // Empty when nothing is replaced, so the caller can leave the line out.
    if (replaced.Total() == 0) {
        return {};
    }
    return book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "The save replaces %1"),
                     {Listed(Counted(replaced))});
}

std::string InventoryWords::Replaced(const ItemCounts& replaced) const {
    if (replaced.Total() == 0) {
        return {};
    }
    // The total picks "them" or "it". For example, one Helm gives "replaced 1 Helm; Undo Save
    // takes it back".
    return book_.SayCounted(
        {QT_TRANSLATE_N_NOOP("InventoryWords", "replaced %1; Undo Save takes them back"),
         "replaced %1; Undo Save takes it back"},
        replaced.Total(), {Listed(Counted(replaced))});
}

std::vector<std::string> InventoryWords::Changes(const Inventory& before,
                                                 const Inventory& after) const {
    std::vector<std::string> parts;
    // The subtraction is always larger minus smaller, so unsigned values never wrap. Unchanged
    // counts add nothing. For example, was 3, is 5 gives "2 Weapons more".
    const auto change = [&](const PluralText& counted, std::size_t was, std::size_t is) {
        if (is > was) {
            parts.push_back(book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "%1 more"),
                                      {book_.SayCounted(counted, is - was)}));
        } else if (is < was) {
            parts.push_back(book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "%1 fewer"),
                                      {book_.SayCounted(counted, was - is)}));
        }
    };
    for (std::size_t kind = 0; kind < kItemBoxCount; ++kind) {
        change(kKindsCounted[kind], before.items.kinds[kind], after.items.kinds[kind]);
    }
    change(kUnknownCounted, before.items.unknown, after.items.unknown);
    // Spells go last, after the items and unknown pairs.
    change({QT_TRANSLATE_N_NOOP("InventoryWords", "%n spells"), "%n spell"}, before.spellCount,
           after.spellCount);
    return parts;
}

std::vector<std::string> InventoryWords::Counted(const ItemCounts& counts) const {
    std::vector<std::string> parts;
    for (std::size_t kind = 0; kind < kItemBoxCount; ++kind) {
        // Zero counts are left out, so an empty ItemCounts gives no parts.
        if (counts.kinds[kind] != 0) {
            parts.push_back(book_.SayCounted(kKindsCounted[kind], counts.kinds[kind]));
        }
    }
    if (counts.unknown != 0) {
        parts.push_back(book_.SayCounted(kUnknownCounted, counts.unknown));
    }
    return parts;
}

// "a, b, c".
std::string InventoryWords::Joined(std::span<const std::string> parts) const {
    std::string joined = parts.empty() ? std::string{} : parts.front();
    // min(1, size) keeps subspan in range for an empty span, so the loop then does nothing.
    for (const std::string& part : parts.subspan(std::min<std::size_t>(1, parts.size()))) {
        joined = book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "%1, %2"), {joined, part});
    }
    return joined;
}

// "a, b and c".
std::string InventoryWords::Listed(std::span<const std::string> parts) const {
    // With fewer than two parts there is no "and". Otherwise, "a", "b" and "c" give Joined("a",
    // "b") = "a, b", then "a, b and c".
    if (parts.size() < 2) {
        return Joined(parts);
    }
    return book_.Say(QT_TRANSLATE_NOOP("InventoryWords", "%1 and %2"),
                     {Joined(parts.first(parts.size() - 1)), parts.back()});
}

}  // namespace Process
