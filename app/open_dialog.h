#pragma once

#include <optional>

#include <QObject>
#include <QString>

class EditorDialogs;
class QWidget;

// The window's open-file dialog control: its file filter, where it starts, and the name of the
// file last loaded, which is the file that Save writes to.
class OpenDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter CONSTANT)
    Q_PROPERTY(QString fileName READ fileName)

public:
    explicit OpenDialog(QObject* parent);

    [[nodiscard]] QString filter() const;
    [[nodiscard]] QString fileName() const { return fileName_; }

    // Lets the user choose a file, starting where the last load left it. Nothing on Cancel. The
    // choice changes nothing here: only Loaded() and Refused() do.
    [[nodiscard]] std::optional<QString> ShowOpen(EditorDialogs& dialogs, QWidget* parent) const;

    // `fileName` was loaded: Save writes to it and the dialog starts on it.
    void Loaded(const QString& fileName);
    // `fileName` could not be loaded: Save keeps its file, the dialog starts in its folder.
    void Refused(const QString& fileName);

private:
    QString fileName_;
    QString start_;
};
