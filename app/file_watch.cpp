/*
 * Keeps one QFileSystemWatcher on a file and its folder, and routes changes from either into a
 * single-shot timer, so Quiet is emitted once Process::kQuietMilliseconds pass with no further
 * change. Stop clears both watched paths and halts the timer.
 */
#include "app/file_watch.h"

#include <QFileInfo>

#include "state/document/document.h"

FileWatch::FileWatch(QObject* parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(Process::kQuietMilliseconds);
    connect(&quiet_, &QTimer::timeout, this, &FileWatch::Quiet);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &FileWatch::Changed);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FileWatch::Changed);
}

void FileWatch::Watch(const QString& path) {
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    // Within one folder, switching files keeps the folder's watch.
    if (folder != folder_) {
        if (!folder_.isEmpty()) {
            watcher_.removePath(folder_);
        }
        folder_ = folder;
        watcher_.addPath(folder_);
    }
    if (const QString absolute = file.absoluteFilePath(); absolute != path_) {
        if (!path_.isEmpty()) {
            watcher_.removePath(path_);
        }
        path_ = absolute;
    }
    // Renew runs even for an unchanged path, so watching the same name again re-adds the file's
    // watch.
    Renew();
}

void FileWatch::Stop() {
    quiet_.stop();
    for (QString* const watched : {&path_, &folder_}) {
        if (!watched->isEmpty()) {
            watcher_.removePath(*watched);
            watched->clear();
        }
    }
}

void FileWatch::Arm() {
    quiet_.start();
}

// Restarting the single-shot timer on each change turns a burst of writes into one Quiet.
void FileWatch::Changed() {
    Renew();
    Arm();
}

// While nothing is at the name the file cannot be added; the folder's watch says when it is back.
void FileWatch::Renew() {
    if (path_.isEmpty()) {
        return;
    }
    if (watcher_.files().contains(path_)) {
        watcher_.removePath(path_);
    }
    if (QFileInfo::exists(path_)) {
        watcher_.addPath(path_);
    }
}
