#pragma once

#include <optional>

#include <QGuiApplication>
#include <QStringList>

#include "app/editor_dialogs.h"

// Answers the file chooser from `choices` (nothing left means Cancel) and records what the window
// asked and showed.
class FakeDialogs final : public EditorDialogs {
public:
    struct ChooseRequest {
        QString filter;
        QString current;
    };

    std::optional<QString> ChooseFile(QWidget* /*parent*/, const QString& filter,
                                      const QString& current) override {
        requests.push_back({filter, current});
        if (choices.isEmpty()) {
            return std::nullopt;
        }
        return choices.takeFirst();
    }

    void ShowError(QWidget* /*parent*/, const QString& message) override {
        errors.push_back(message);
        busyPointerAtError = busyPointerAtError || QGuiApplication::overrideCursor() != nullptr;
    }

    void ShowAbout(QWidget* /*parent*/, const QString& title, const QString& text) override {
        aboutTitle = title;
        aboutText = text;
    }

    QStringList choices;
    QList<ChooseRequest> requests;
    QStringList errors;
    bool busyPointerAtError = false;
    QString aboutTitle;
    QString aboutText;
};
