#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

// Watches one file and its folder, and says once the file has been left alone for
// Process::kQuietMilliseconds after a change to either: a program writes a save state in steps,
// and a look in between would find it half-written. A rename over the name, a deletion and a
// re-creation reach the folder; a write in place reaches the file.
class FileWatch final : public QObject {
    Q_OBJECT

public:
    explicit FileWatch(QObject* parent = nullptr);

    // Watches the file at `path` from now on, in place of any other.
    void Watch(const QString& path);
    void Stop();
    // Waits for quiet once more, as after a change.
    void Arm();
    // A quiet wait is running.
    [[nodiscard]] bool Waiting() const { return quiet_.isActive(); }

signals:
    void Quiet();

private:
    void Changed();
    // The file's watch anew: on Qt 6.4, while the editor holds the file open, a rename over the
    // name leaves the old file's watch listed, adding the path again fails, and later writes to the
    // new file raise nothing until the path is removed and added.
    void Renew();

    QFileSystemWatcher watcher_;
    QTimer quiet_;
    QString path_;
    QString folder_;
};
