#pragma once

#include <functional>
#include <optional>

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

#include "app/editor_dialogs.h"

// Answers the file chooser from `choices` (nothing left means Cancel) and each question, Confirm's
// too, from `answers` (nothing left means the box was closed), after `whileAsking`, which acts as
// the user or another program would while that question is open; the item and spell choosers from
// `itemChoices` and `spellChoices`, or else `spellChooser` (nothing left means Cancel); and records
// what the window asked and showed, and how the window was when it showed a warning.
class FakeDialogs final : public EditorDialogs {
public:
    struct ChooseRequest {
        QString filter;
        QString start;
    };
    struct Question {
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton byDefault;
        QString action;  // Confirm's button other than Cancel
    };

    std::optional<QString> ChooseFile(QWidget* /*parent*/, const QString& filter,
                                      const QString& start) override {
        requests.push_back({filter, start});
        if (choices.isEmpty()) {
            return std::nullopt;
        }
        return choices.takeFirst();
    }

    QMessageBox::StandardButton Ask(QWidget* /*parent*/, const QString& question,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton byDefault,
                                    QMessageBox::StandardButton escape) override {
        questions.push_back({question, buttons, byDefault, QString()});
        if (whileAsking) {
            whileAsking(question);
        }
        return answers.isEmpty() ? escape : answers.takeFirst();
    }

    // Recorded with Ok for the action's button; Ok answers it.
    bool Confirm(QWidget* /*parent*/, const QString& question, const QString& action) override {
        questions.push_back(
            {question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, action});
        if (whileAsking) {
            whileAsking(question);
        }
        return !answers.isEmpty() && answers.takeFirst() == QMessageBox::Ok;
    }

    void ShowError(QWidget* /*parent*/, const QString& message) override {
        errors.push_back(message);
        busyPointerAtError = busyPointerAtError || QGuiApplication::overrideCursor() != nullptr;
    }

    void ShowWarning(QWidget* parent, const QString& message) override {
        warnings.push_back(message);
        busyPointerAtWarning = busyPointerAtWarning || QGuiApplication::overrideCursor() != nullptr;
        markedAtWarning.push_back(parent->window()->isWindowModified());
    }

    void ShowAbout(QWidget* /*parent*/, const QString& title, const QString& text) override {
        aboutTitle = title;
        aboutText = text;
    }

    // Records the kinds offered, and the items offered for the kind chosen.
    std::optional<ItemChoice> ChooseItem(
        QWidget* /*parent*/, const QStringList& kinds,
        const std::function<QStringList(std::size_t kind)>& itemsOf,
        const QString& everyMissing) override {
        kindsOffered = kinds;
        everyMissingOffered = everyMissing;
        if (itemChoices.isEmpty()) {
            itemsOffered = itemsOf(0);
            return std::nullopt;
        }
        const ItemChoice choice = itemChoices.takeFirst();
        itemsOffered = itemsOf(choice.kind);
        return choice;
    }

    std::optional<std::size_t> ChooseSpell(QWidget* /*parent*/,
                                           const QStringList& spells) override {
        spellsOffered = spells;
        if (!spellChoices.isEmpty()) {
            return spellChoices.takeFirst();
        }
        return spellChooser ? spellChooser(spells) : std::nullopt;
    }

    [[nodiscard]] QStringList QuestionTexts() const {
        QStringList texts;
        for (const Question& question : questions) {
            texts << question.text;
        }
        return texts;
    }

    QStringList choices;
    QList<QMessageBox::StandardButton> answers;
    std::function<void(const QString& question)> whileAsking;
    QList<ChooseRequest> requests;
    QList<Question> questions;
    QStringList errors;
    bool busyPointerAtError = false;
    QStringList warnings;
    bool busyPointerAtWarning = false;
    QList<bool> markedAtWarning;  // whether the window had its unsaved marker, at each warning
    QString aboutTitle;
    QString aboutText;
    QList<ItemChoice> itemChoices;
    QList<std::size_t> spellChoices;
    std::function<std::optional<std::size_t>(const QStringList& spells)> spellChooser;
    QStringList kindsOffered;
    QStringList itemsOffered;
    QString everyMissingOffered;
    QStringList spellsOffered;
};
