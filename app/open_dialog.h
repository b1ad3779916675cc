#pragma once

#include <optional>
#include <string>

#include <QObject>
#include <QString>

#include "app/chosen_name.h"

class EditorDialogs;
class QWidget;

// The window's open-file dialog control: its file filter, and where it starts, which is where the
// last load left it.
class OpenDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter CONSTANT)

public:
    explicit OpenDialog(QObject* parent);

    [[nodiscard]] QString filter() const;

    // Lets the user choose a file, starting where the last load left it. Nothing on Cancel. The
    // choice changes nothing here: only Loaded() and Refused() do.
    [[nodiscard]] std::optional<ChosenName> ShowOpen(EditorDialogs& dialogs, QWidget* parent) const;

    // `fileName`, in bytes, was loaded: the dialog starts on it.
    void Loaded(const std::string& fileName);
    // `fileName` could not be loaded: the dialog starts in its folder.
    void Refused(const QString& fileName);

private:
    QString start_;
};
