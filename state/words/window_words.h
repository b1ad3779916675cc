#pragma once

#include <string>

#include "state/words/phrase_book.h"

namespace Process {

// The editor's own words around a document: its title, the question before unsaved edits are
// lost, a file gone from its name, and About; in the user's language through `translate`.
class WindowWords {
public:
    explicit WindowWords(Translate translate = {});

    [[nodiscard]] std::string AppName() const;
    // The title with `file` open, "[*]" where the unsaved marker goes.
    [[nodiscard]] std::string Title(const std::string& file) const;
    [[nodiscard]] std::string SaveChangesQuestion(const std::string& file) const;
    [[nodiscard]] std::string NoLongerExists(const std::string& file) const;
    // A chosen or dropped name with bytes that are not text, shown as it was shown to the user:
    // no load of it can be sure to open that very file.
    [[nodiscard]] std::string RefusedName(const std::string& shown) const;
    // What a view says with no file loaded: how to start.
    [[nodiscard]] std::string FirstUse() const;
    [[nodiscard]] std::string AboutTitle() const;
    // The editor's version, when given, then the credits, a line each.
    [[nodiscard]] std::string AboutText(const std::string& version = {}) const;

private:
    PhraseBook book_;
};

}  // namespace Process
