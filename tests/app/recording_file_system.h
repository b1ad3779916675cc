#pragma once

#include <cerrno>
#include <functional>
#include <optional>
#include <vector>

#include <QGuiApplication>

#include "state/file_system.h"

// The real file calls, which also note the pointer shape at every open and can make writes fail.
class RecordingFileSystem final : public Process::FileSystem {
public:
    int Look(const char* path, Status& status) override { return real_.Look(path, status); }
    int Open(const char* path, int flags) override {
        const QCursor* const cursor = QGuiApplication::overrideCursor();
        shapesAtOpen.push_back(cursor != nullptr ? std::optional(cursor->shape()) : std::nullopt);
        return real_.Open(path, flags);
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
    int Close(int fd) override { return real_.Close(fd); }

    std::vector<std::optional<Qt::CursorShape>> shapesAtOpen;
    bool failWrites = false;
    std::optional<int> writesBeforeFailure;  // then every write fails
    std::function<void()> beforeWrite;

private:
    Process::FileSystem& real_ = Process::SystemFileSystem();
};
