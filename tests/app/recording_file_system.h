#pragma once

#include <fcntl.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

#include <QGuiApplication>

#include "state/files/file_system.h"

// The real file calls, which also note the pointer shape at every open for reading or writing,
// count the opens for writing, and can make writes and closes fail.
class RecordingFileSystem final : public Process::FileSystem {
public:
    int Look(const char* path) override { return real_.Look(path); }
    int Reopen(int lookFd, int flags) override {
        const QCursor* const cursor = QGuiApplication::overrideCursor();
        shapesAtOpen.push_back(cursor != nullptr ? std::optional(cursor->shape()) : std::nullopt);
        if ((flags & O_ACCMODE) != O_RDONLY) {
            ++opensForWriting;
        }
        return real_.Reopen(lookFd, flags);
    }
    int Stat(int fd, Status& status) override { return real_.Stat(fd, status); }
    ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) override {
        return real_.ReadAt(fd, buffer, count, offset);
    }
    ssize_t WriteAt(int fd, const void* buffer, std::size_t count, off_t offset) override {
        if (beforeWrite) {
            beforeWrite();
        }
        if (failWrites || (writesBeforeFailure && *writesBeforeFailure == 0)) {
            errno = EIO;
            return -1;
        }
        if (writesBeforeFailure) {
            --*writesBeforeFailure;
        }
        return real_.WriteAt(fd, buffer, count, offset);
    }
    int Flush(int fd) override { return real_.Flush(fd); }
    // A failed close has still released the descriptor, as close(2) does on Linux.
    int Close(int fd) override {
        const int result = real_.Close(fd);
        if (failCloses && result == 0) {
            errno = EIO;
            return -1;
        }
        return result;
    }

    std::vector<std::optional<Qt::CursorShape>> shapesAtOpen;
    // Only a save or an undo opens the file for writing; a look reads it.
    std::size_t opensForWriting = 0;
    bool failWrites = false;
    std::optional<int> writesBeforeFailure;  // then every write fails
    bool failCloses = false;
    std::function<void()> beforeWrite;

private:
    Process::FileSystem& real_ = Process::SystemFileSystem();
};
