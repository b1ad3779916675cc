/*
 * Describes another program's change to the open file as one status line by comparing the values
 * before and after. It lists each of the three texts that differs, then the count changes
 * InventoryWords reports, then a plain note for an item or spell list whose entries changed where
 * no count did. The parts are joined by a translatable "%1; %2" and put after the file name; other
 * methods give fixed sentences for a file gone, unreadable or reloaded.
 */
#include "state/words/disk_words.h"

#include <utility>
#include <vector>

#include "state/words/translation_marks.h"

namespace Process {
namespace {

// The .ts files know these texts by this context: a new name would lose every translation.
constexpr const char* kContext = "DiskWords";

}  // namespace

// book_ is declared first and so built first from a copy of `translate`, before inventoryWords_
// takes it by move; swapping the declarations would leave book_ a moved-from function.
DiskWords::DiskWords(Translate translate)
    : book_(kContext, translate), inventoryWords_(std::move(translate)) {}

std::string DiskWords::Changed(const std::string& file, const std::optional<DiskValues>& was,
                               const std::optional<DiskValues>& is, bool itemsDiffer,
                               bool spellsDiffer) const {
    // Without both sides there is nothing to compare, so only the short sentence is given.
    if (!was || !is) {
        return book_.Say(QT_TRANSLATE_NOOP("DiskWords", "%1 changed on disk."), {file});
    }
    const DiskValues& before = *was;
    const DiskValues& after = *is;
    std::vector<std::string> parts;
    // Texts are compared as strings, so "1500" and "01500" count as a change, shown as "gold 1500
    // → 01500".
    const auto text = [&](const char* source, const std::string& was, const std::string& is) {
        if (was != is) {
            parts.push_back(book_.Say(source, {was, is}));
        }
    };
    text(QT_TRANSLATE_NOOP("DiskWords", "gold %1 → %2"), before.texts.gold, after.texts.gold);
    text(QT_TRANSLATE_NOOP("DiskWords", "left hit points %1 → %2"), before.texts.hitPointsLeft,
         after.texts.hitPointsLeft);
    text(QT_TRANSLATE_NOOP("DiskWords", "right hit points %1 → %2"), before.texts.hitPointsRight,
         after.texts.hitPointsRight);
    // The part count before the inventory tells afterwards whether InventoryWords added anything.
    const std::size_t counted = parts.size();
    for (std::string& change : inventoryWords_.Changes(before.inventory, after.inventory)) {
        parts.push_back(std::move(change));
    }
    const bool countsSame = parts.size() == counted;
    // The item note is added only when Changes added no part, so it never sits beside a count
    // change.
    if (itemsDiffer && countsSame) {
        parts.push_back(book_.Say(QT_TRANSLATE_NOOP("DiskWords", "the item list changed")));
    }
    // The spell note is added only when the spell count is the same on both sides.
    if (spellsDiffer && before.inventory.spellCount == after.inventory.spellCount) {
        parts.push_back(book_.Say(QT_TRANSLATE_NOOP("DiskWords", "the spell list changed")));
    }
    // The file changed but every value shown matched, for example another file of the same values
    // renamed over it.
    if (parts.empty()) {
        return book_.Say(
            QT_TRANSLATE_NOOP("DiskWords", "%1 changed on disk; the values shown are the same"),
            {file});
    }
    std::string joined = parts.front();
    // A left fold: parts A, B and C become Say("%1; %2", {Say("%1; %2", {A, B}), C}), "A; B; C" in
    // English.
    for (std::size_t part = 1; part < parts.size(); ++part) {
        joined = book_.Say(QT_TRANSLATE_NOOP("DiskWords", "%1; %2"), {joined, parts[part]});
    }
    return book_.Say(QT_TRANSLATE_NOOP("DiskWords", "%1 changed on disk: %2"), {file, joined});
}

std::string DiskWords::Gone(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("DiskWords", "%1 was deleted or renamed on disk."), {file});
}

std::string DiskWords::Unreadable(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("DiskWords",
                                       "%1 cannot be read as a save state now; another program "
                                       "may be writing it."),
                     {file});
}

std::string DiskWords::ReloadQuestion(const std::string& file) const {
    return book_.Say(
        QT_TRANSLATE_NOOP("DiskWords", "Drop your changes and load %1 as it is on disk?"), {file});
}

std::string DiskWords::ReloadedUnchanged(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("DiskWords", "Reloaded %1; it had not changed on disk."),
                     {file});
}

}  // namespace Process
