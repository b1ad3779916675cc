#pragma once

#include <functional>
#include <optional>

#include <QGuiApplication>
#include <QStringList>
#include <QWidget>

#include "app/editor_dialogs.h"

// Answers the file chooser from `choices` (nothing left means Cancel) and each question from
// `answers` (nothing left means the box was closed), after `whileAsking`, which acts as the user
// or another program would while that question is open; and records what the window asked and
// showed, and how the window was when it showed a warning.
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
        questions.push_back({question, buttons, byDefault});
        if (whileAsking) {
            whileAsking(question);
        }
        return answers.isEmpty() ? escape : answers.takeFirst();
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
};
