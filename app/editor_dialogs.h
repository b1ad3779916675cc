#pragma once

#include <optional>

#include <QString>

class QWidget;

// The modal dialogs the window shows. Tests replace them; QtDialogs shows the real ones.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // Asks for an existing file matching `filter`, starting on `current`. Nothing on Cancel.
    [[nodiscard]] virtual std::optional<QString> ChooseFile(QWidget* parent, const QString& filter,
                                                            const QString& current) = 0;
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
    virtual void ShowAbout(QWidget* parent, const QString& title, const QString& text) = 0;
};
