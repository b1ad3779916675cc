/*
 * Builds the questions asked before a save writes and the status lines after load, save and undo.
 * Each text is marked with QT_TRANSLATE_NOOP, which leaves the English source for the translation
 * tools to collect, and goes through a PhraseBook that looks it up under the CommandWords context
 * and fills its %1, %2 places from the values given. Two tables turn a box index into its sentence
 * or fill name. Loaded and Saved ask Filled for what the ticked boxes leave in the file and choose
 * a longer sentence only when it is not empty.
 */
#include "state/words/command_words.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

#include "state/format/fills.h"
#include "state/words/translation_marks.h"

namespace Process {
namespace {

// The .ts files know these texts by this context: a new name would lose every translation.
constexpr const char* kContext = "CommandWords";

// Indexed like ValueBox.
constexpr std::array<const char*, 3> kReadAsOther{
    QT_TRANSLATE_NOOP("CommandWords", "The gold \"%1\" will be saved as %2."),
    QT_TRANSLATE_NOOP("CommandWords", "The left hit points \"%1\" will be saved as %2."),
    QT_TRANSLATE_NOOP("CommandWords", "The right hit points \"%1\" will be saved as %2."),
};

// What each item box's fill puts into the item list, indexed like the boxes: the names on the
// boxes, a plain noun in lower case within the sentence.
constexpr std::array<const char*, kItemBoxCount> kItemFills{
    QT_TRANSLATE_NOOP("CommandWords", "N. Items"),
    QT_TRANSLATE_NOOP("CommandWords", "weapons"),
    QT_TRANSLATE_NOOP("CommandWords", "helms"),
    QT_TRANSLATE_NOOP("CommandWords", "armors"),
    QT_TRANSLATE_NOOP("CommandWords", "shields"),
    QT_TRANSLATE_NOOP("CommandWords", "Misc. & Jades"),
    QT_TRANSLATE_NOOP("CommandWords", "keys"),
};

}  // namespace

// The book pairs `translate` with kContext for every later Say, so each source text below must be
// marked with the same context.
CommandWords::CommandWords(Translate translate) : book_(kContext, std::move(translate)) {}

std::string CommandWords::ReadAsOtherQuestion(const std::vector<ReadAsOther>& texts) const {
    // Every sentence ends in a newline, so two texts give three lines with "Save anyway?" last; an
    // empty list gives the question alone.
    std::string question;
    for (const ReadAsOther& text : texts) {
        // %1 is the text as typed and %2 the number it will be stored as.
        question += book_.Say(kReadAsOther.at(static_cast<std::size_t>(text.box)),
                              {text.text, text.stored});
        question += '\n';
    }
    return question + book_.Say(QT_TRANSLATE_NOOP("CommandWords", "Save anyway?"));
}

std::string CommandWords::ChangedOnDiskQuestion(const std::string& file, LastCommand since) const {
    // Load, and any value outside the three cases, leave the switch and get the "since it was
    // loaded" sentence, so every value gets a question.
    switch (since) {
        case LastCommand::Save:
            return book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                               "%1 has changed on disk since it was saved. Save "
                                               "your values over it anyway?"),
                             {file});
        case LastCommand::Undo:
            return book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                               "%1 has changed on disk since the save was "
                                               "undone. Save your values over it anyway?"),
                             {file});
        case LastCommand::Load:
            break;
    }
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                       "%1 has changed on disk since it was loaded. Save your "
                                       "values over it anyway?"),
                     {file});
}

std::string CommandWords::Loaded(const std::string& file, const EditorValues& shown) const {
    const std::string filled = Filled(shown);
    // Empty when neither an item fill nor the spells are ticked; then the sentence does not
    // mention fills at all.
    if (filled.empty()) {
        return book_.Say(
            QT_TRANSLATE_NOOP("CommandWords", "Loaded %1: gold %2, hit points %3 and %4"),
            {file, shown.gold, shown.hitPointsLeft, shown.hitPointsRight});
    }
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                       "Loaded %1: gold %2, hit points %3 and %4; the boxes still "
                                       "ticked make the next save fill: %5"),
                     {file, shown.gold, shown.hitPointsLeft, shown.hitPointsRight, filled});
}

std::string CommandWords::Saved(const std::string& file, const EditorValues& stored) const {
    const std::string filled = Filled(stored);
    // Saved puts the file name last, after the stored values, unlike Loaded.
    if (filled.empty()) {
        return book_.Say(
            QT_TRANSLATE_NOOP("CommandWords", "Saved gold %1, hit points %2 and %3 into %4"),
            {stored.gold, stored.hitPointsLeft, stored.hitPointsRight, file});
    }
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                       "Saved gold %1, hit points %2 and %3 into %4; filled: %5"),
                     {stored.gold, stored.hitPointsLeft, stored.hitPointsRight, file, filled});
}

std::string CommandWords::Filled(const EditorValues& ticks) const {
    // At most two parts: one item fill and the spells.
    std::vector<std::string> fills;
    if (const std::optional<std::size_t> items = ItemFillLeft(ticks)) {
        // at() throws std::out_of_range for an index past kItemFills.
        fills.push_back(book_.Say(kItemFills.at(*items)));
    }
    if (ticks.spells) {
        fills.push_back(book_.Say(QT_TRANSLATE_NOOP("CommandWords", "spells")));
    }
    // Two parts are joined by the translated "%1 and %2", such as "weapons and spells"; the
    // default case takes just the first two, which is all the list can hold.
    switch (fills.size()) {
        case 0:
            return {};
        case 1:
            return fills[0];
        default:
            return book_.Say(QT_TRANSLATE_NOOP("CommandWords", "%1 and %2"), {fills[0], fills[1]});
    }
}

std::string CommandWords::SavedAndReplaced(const std::string& saved,
                                           const std::string& replaced) const {
    // Even the joining goes through the book, so a translation can choose its own punctuation
    // between the two lines.
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords", "%1; %2"), {saved, replaced});
}

std::string CommandWords::Undone(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords", "Undid the last save of %1"), {file});
}

std::string CommandWords::NothingLoaded(const std::string& open) const {
    // An empty `open` picks the short sentence; otherwise the file still open is named.
    return open.empty() ? book_.Say(QT_TRANSLATE_NOOP("CommandWords", "Nothing was loaded."))
                        : book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                                      "Nothing was loaded; %1 is still open."),
                                    {open});
}

std::string CommandWords::Downloaded(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                       "Your values are in the downloaded copy of %1. Replace the "
                                       "original with it to keep them."),
                     {file});
}

std::string CommandWords::NothingSaved(const std::string& file) const {
    // NothingSaved is for a file that is still there and unchanged, NothingSavedGone for one that
    // has disappeared.
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords", "Nothing was saved; %1 is unchanged."),
                     {file});
}

std::string CommandWords::NothingSavedGone(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords", "Nothing was saved; %1 no longer exists."),
                     {file});
}

std::string CommandWords::NothingUndone(const std::string& file) const {
    return book_.Say(
        QT_TRANSLATE_NOOP("CommandWords", "The save of %1 was not undone; the file is unchanged."),
        {file});
}

std::string CommandWords::SaveStopped(const std::string& file) const {
    // The details are left to the message box; this line only tells that the file changed
    // part-way.
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                       "The save into %1 stopped part-way; the message box says "
                                       "what the file now holds."),
                     {file});
}

std::string CommandWords::UndoStopped(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("CommandWords",
                                       "Undoing the last save of %1 stopped part-way; the message "
                                       "box says what the file now holds."),
                     {file});
}

}  // namespace Process
