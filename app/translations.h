#pragma once

#include <QLocale>
#include <QTranslator>

// The editor's own translation and Qt's (the Open dialog, the message-box buttons) for the user's
// language, installed into the running application for as long as this object lives. English is
// the source language and needs neither.
class Translations {
public:
    explicit Translations(const QLocale& locale = QLocale());
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    [[nodiscard]] bool EditorLoaded() const { return editorLoaded_; }
    [[nodiscard]] bool QtLoaded() const { return qtLoaded_; }

private:
    QTranslator editor_;
    QTranslator qt_;
    bool editorLoaded_ = false;
    bool qtLoaded_ = false;
};
