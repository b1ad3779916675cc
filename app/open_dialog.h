#pragma once

#include <QObject>
#include <QString>

class EditorDialogs;
class QWidget;

// The window's open-file dialog control: its file filter and the name last chosen with it, which
// is the file that Save writes to.
class OpenDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter CONSTANT)
    Q_PROPERTY(QString fileName READ fileName)

public:
    explicit OpenDialog(QObject* parent);

    [[nodiscard]] QString filter() const;
    [[nodiscard]] QString fileName() const { return fileName_; }

    // Lets the user choose a file, starting on the last one. Returns false on Cancel, which keeps
    // the last name.
    [[nodiscard]] bool ShowOpen(EditorDialogs& dialogs, QWidget* parent);

private:
    QString fileName_;
};
