/*
 * Builds the editor window's texts through a phrase book in the frmEditor context. Each text is
 * marked with QT_TRANSLATE_NOOP so that lupdate collects it, and is then looked up and filled when
 * a method is called.
 */
#include "state/words/window_words.h"

#include <utility>

#include "state/words/translation_marks.h"

namespace Process {
namespace {

// The .ts files know these texts by the window's context.
constexpr const char* kContext = "frmEditor";
// TOLVRANE_TEAM must be defined as a string when this file is compiled; it goes into the credits
// untranslated.
constexpr const char* kTeam = TOLVRANE_TEAM;

}  // namespace

WindowWords::WindowWords(Translate translate) : book_(kContext, std::move(translate)) {}

std::string WindowWords::AppName() const {
    return book_.Say(QT_TRANSLATE_NOOP("frmEditor", "Tolvrane Save State Editor"));
}

std::string WindowWords::Title(const std::string& file) const {
    // The translated app name goes in as an argument, so Filled does not scan it again. "[*]"
    // passes through untouched because Filled replaces only % placeholders.
    return book_.Say(QT_TRANSLATE_NOOP("frmEditor", "%1[*] — %2"), {file, AppName()});
}

std::string WindowWords::SaveChangesQuestion(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("frmEditor", "Save changes to %1?"), {file});
}

std::string WindowWords::RefusedName(const std::string& shown) const {
    return book_.Say(QT_TRANSLATE_NOOP("frmEditor",
                                       "The name of \"%1\" may have bytes that are not text "
                                       "(shown as �), so the editor cannot be sure that it "
                                       "would open that very file. Nothing was loaded. Rename the "
                                       "file, or give its name on the command line."),
                     {shown});
}

std::string WindowWords::NoLongerExists(const std::string& file) const {
    return book_.Say(QT_TRANSLATE_NOOP("frmEditor", "%1 no longer exists."), {file});
}

std::string WindowWords::FirstUse() const {
    return book_.Say(QT_TRANSLATE_NOOP("frmEditor", "Load a save state: Ctrl+O"));
}

std::string WindowWords::AboutTitle() const {
    return book_.Say(QT_TRANSLATE_NOOP("frmEditor", "About Tolvrane Editor"));
}

std::string WindowWords::AboutText(const std::string& version) const {
    std::string text;
    // With an empty version, both the version line and the blank line after it are left out.
    if (!version.empty()) {
        text = book_.Say(QT_TRANSLATE_NOOP("frmEditor", "Version %1"), {version}) + "\n\n";
    }
    // Only the labels are translated; the team text is appended after each label, not filled in as
    // an argument.
    return text + book_.Say(QT_TRANSLATE_NOOP("frmEditor", "Programmed by: ")) + kTeam + '\n' +
           book_.Say(QT_TRANSLATE_NOOP("frmEditor", "Offsets by: ")) + kTeam + '\n' +
           book_.Say(QT_TRANSLATE_NOOP("frmEditor", "Bugtestor: ")) + kTeam;
}

}  // namespace Process
