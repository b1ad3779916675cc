#pragma once

#include <cerrno>
#include <string>
#include <vector>

#include "state/file_system.h"

namespace Process::testing {

// The real system calls, recorded in order; the call numbered `failAt` (counting from 1) fails
// with `error` instead of reaching the system.
class ScriptedFileSystem final : public FileSystem {
public:
    struct Call {
        std::string operation;  // "look", "open", "stat", "read", "write", "flush" or "close"
        int flags = 0;          // open flags
        std::size_t count = 0;  // bytes asked to read or write
        off_t offset = 0;
    };

    ScriptedFileSystem() = default;
    ScriptedFileSystem(std::size_t failAt, int error) : failAt_(failAt), error_(error) {}

    int Look(const char* path, Status& status) override {
        return Record({"look"}) ? SystemFileSystem().Look(path, status) : -1;
    }
    int Open(const char* path, int flags) override {
        return Record({"open", flags}) ? SystemFileSystem().Open(path, flags) : -1;
    }
    int Stat(int fd, Status& status) override {
        return Record({"stat"}) ? SystemFileSystem().Stat(fd, status) : -1;
    }
    ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) override {
        return Record({"read", 0, count, offset})
                   ? SystemFileSystem().ReadAt(fd, buffer, count, offset)
                   : -1;
    }
    ssize_t WriteAt(int fd, const void* buffer, std::size_t count, off_t offset) override {
        return Record({"write", 0, count, offset})
                   ? SystemFileSystem().WriteAt(fd, buffer, count, offset)
                   : -1;
    }
    int Flush(int fd) override { return Record({"flush"}) ? SystemFileSystem().Flush(fd) : -1; }
    int Close(int fd) override {
        // A failing close still releases the descriptor, as close(2) does on Linux.
        const bool pass = Record({"close"});
        const int result = SystemFileSystem().Close(fd);
        if (!pass) {
            errno = error_;
            return -1;
        }
        return result;
    }

    [[nodiscard]] const std::vector<Call>& Calls() const { return calls_; }
    [[nodiscard]] std::size_t Count(const std::string& operation) const {
        std::size_t n = 0;
        for (const Call& call : calls_) {
            n += call.operation == operation ? 1 : 0;
        }
        return n;
    }

private:
    // Returns whether the call goes ahead; a failing call leaves the error in errno.
    bool Record(Call call) {
        calls_.push_back(std::move(call));
        if (calls_.size() == failAt_) {
            errno = error_;
            return false;
        }
        return true;
    }

    std::vector<Call> calls_;
    std::size_t failAt_ = 0;
    int error_ = 0;
};

}  // namespace Process::testing
