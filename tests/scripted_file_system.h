#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "state/files/file_system.h"

namespace Process::testing {

// The real system calls, recorded in order, with a script per call number (counting from 1 over
// all calls): a call may fail with an errno instead of reaching the system, a read or write may
// move fewer bytes than asked (0: the file "ended"), and an action may run just before a call, to
// play another program that renames, relinks or truncates the file at that moment.
class ScriptedFileSystem final : public FileSystem {
public:
    struct Call {
        // "look" (an open only to look, O_PATH), "open" (of the file looked at), "stat", "read",
        // "write", "flush" or "close"
        std::string operation;
        int flags = 0;          // open flags
        std::size_t count = 0;  // bytes asked to read or write
        off_t offset = 0;
        int fd = -1;   // the descriptor used, or for a look or an open the one it returned
        int via = -1;  // for an open: the look descriptor it went through
        // For a look or an open that returned a descriptor: what the descriptor stands for (the
        // S_IFMT bits of its mode) and whether it can only name the file (O_PATH), found by the
        // real fstat and fcntl before anything else could use it.
        mode_t type = 0;
        bool pathOnly = false;
        bool ofLook = false;  // for a close: the descriptor came from a look

        // The call's word in Trace(): its operation, "close(look)" for the close of a look.
        [[nodiscard]] std::string Name() const {
            return operation == "close" && ofLook ? "close(look)" : operation;
        }
    };

    ScriptedFileSystem() = default;
    // The call numbered `failAt` fails with `error`.
    ScriptedFileSystem(std::size_t failAt, int error) { FailAt(failAt, error); }

    // The call numbered `call` fails with `error` without reaching the system.
    ScriptedFileSystem& FailAt(std::size_t call, int error) {
        scripts_[call].error = error;
        return *this;
    }
    // The read or write numbered `call` moves at most `bytes`; 0 moves none and returns 0.
    ScriptedFileSystem& LimitAt(std::size_t call, std::size_t bytes) {
        scripts_[call].limit = bytes;
        return *this;
    }
    // Every read and write moves at most `bytes` (a script for one call takes precedence).
    ScriptedFileSystem& LimitEvery(std::size_t bytes) {
        limitEvery_ = bytes;
        return *this;
    }
    // `action` runs just before the call numbered `call`.
    ScriptedFileSystem& Before(std::size_t call, std::function<void()> action) {
        scripts_[call].before = std::move(action);
        return *this;
    }

    int Look(const char* path) override {
        return Opened({.operation = "look"}, [&] { return SystemFileSystem().Look(path); });
    }
    int Reopen(int lookFd, int flags) override {
        return Opened({.operation = "open", .flags = flags, .via = lookFd},
                      [&] { return SystemFileSystem().Reopen(lookFd, flags); });
    }
    int Stat(int fd, Status& status) override {
        return Begin({.operation = "stat", .fd = fd}) ? SystemFileSystem().Stat(fd, status) : -1;
    }
    ssize_t ReadAt(int fd, void* buffer, std::size_t count, off_t offset) override {
        if (!Begin({.operation = "read", .count = count, .offset = offset, .fd = fd})) {
            return -1;
        }
        const std::size_t allowed = Allowed(count);
        return allowed == 0 ? 0 : SystemFileSystem().ReadAt(fd, buffer, allowed, offset);
    }
    ssize_t WriteAt(int fd, const void* buffer, std::size_t count, off_t offset) override {
        if (!Begin({.operation = "write", .count = count, .offset = offset, .fd = fd})) {
            return -1;
        }
        const std::size_t allowed = Allowed(count);
        return allowed == 0 ? 0 : SystemFileSystem().WriteAt(fd, buffer, allowed, offset);
    }
    int Flush(int fd) override {
        return Begin({.operation = "flush", .fd = fd}) ? SystemFileSystem().Flush(fd) : -1;
    }
    int Close(int fd) override {
        // A failing close still releases the descriptor, as close(2) does on Linux.
        const bool pass = Begin({.operation = "close", .fd = fd, .ofLook = looks_.contains(fd)});
        const int error = errno;
        const int result = SystemFileSystem().Close(fd);
        open_.erase(fd);
        looks_.erase(fd);
        if (!pass) {
            errno = error;
            return -1;
        }
        return result;
    }

    [[nodiscard]] const std::vector<Call>& Calls() const { return calls_; }
    // How many calls have this word in Trace(): "close" counts the closes of opened handles only,
    // "close(look)" those of look descriptors.
    [[nodiscard]] std::size_t Count(const std::string& name) const { return Numbers(name).size(); }
    // The numbers of the calls with this word in Trace(), in order.
    [[nodiscard]] std::vector<std::size_t> Numbers(const std::string& name) const {
        std::vector<std::size_t> numbers;
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            if (calls_[i].Name() == name) {
                numbers.push_back(i + 1);
            }
        }
        return numbers;
    }
    // The calls in order, separated by spaces, each read and write with its offset and length:
    // "look stat open read 3975+4 write 3975+4 flush stat close close(look)".
    [[nodiscard]] std::string Trace() const {
        std::string trace;
        for (const Call& call : calls_) {
            trace += trace.empty() ? "" : " ";
            trace += call.Name();
            if (call.operation == "read" || call.operation == "write") {
                trace += ' ' + std::to_string(call.offset) + '+' + std::to_string(call.count);
            }
        }
        return trace;
    }
    // Whether the handles of a load, a save or an undo kept to their own descriptors, one handle
    // at a time: a look, a stat of the descriptor it returned, an open through that very
    // descriptor, then every call through the descriptor the open returned, up to its close. A
    // look descriptor is used for nothing else, is closed only while no handle is open, and
    // never twice; the one exception is the look at the name while the last handle is open,
    // which is examined and closed before the handle is used again.
    [[nodiscard]] bool EachHandleUsesItsOwnDescriptor() const {
        std::set<int> looks;  // open look descriptors
        int looked = -1;      // the last look's, until a handle is opened through it
        int handle = -1;
        int confirming = -1;  // a look made while a handle is open
        for (const Call& call : calls_) {
            const std::string& operation = call.operation;
            if (confirming >= 0) {
                if (call.fd != confirming || (operation != "stat" && operation != "close")) {
                    return false;
                }
                if (operation == "close") {
                    confirming = -1;
                }
            } else if (operation == "look") {
                if (handle >= 0) {
                    confirming = call.fd;
                    if (call.fd < 0) {
                        confirming = -1;
                    }
                    continue;
                }
                looked = call.fd;
                if (call.fd >= 0) {
                    looks.insert(call.fd);
                }
            } else if (operation == "open") {
                if (handle >= 0 || call.via < 0 || call.via != looked) {
                    return false;
                }
                handle = call.fd;
                looked = -1;
            } else if (operation == "stat" && handle < 0) {
                if (call.fd < 0 || call.fd != looked) {
                    return false;
                }
            } else if (operation == "close" && call.ofLook) {
                if (handle >= 0 || looks.erase(call.fd) == 0) {
                    return false;
                }
            } else if (handle < 0 || call.fd != handle) {
                return false;
            } else if (operation == "close") {
                handle = -1;
            }
        }
        return confirming < 0;
    }
    // Descriptors opened through this object and not closed yet, look descriptors included.
    [[nodiscard]] std::size_t OpenDescriptors() const { return open_.size(); }

private:
    struct Script {
        std::optional<int> error;
        std::optional<std::size_t> limit;
        std::function<void()> before;
    };

    // Records an open of either kind, the descriptor it returned and what that stands for.
    template <typename System>
    int Opened(Call call, const System& system) {
        if (!Begin(std::move(call))) {
            return -1;
        }
        const int fd = system();
        Call& recorded = calls_.back();
        recorded.fd = fd;
        if (fd >= 0) {
            const int error = errno;
            struct stat info {};
            recorded.type = ::fstat(fd, &info) == 0 ? info.st_mode & S_IFMT : 0;
            recorded.pathOnly = (::fcntl(fd, F_GETFL) & O_PATH) != 0;
            errno = error;
            open_.insert(fd);
            if (recorded.operation == "look") {
                looks_.insert(fd);
            }
        }
        return fd;
    }

    // Records the call and runs its script. Returns whether the call goes ahead; a failing call
    // leaves its error in errno.
    bool Begin(Call call) {
        calls_.push_back(std::move(call));
        current_ = nullptr;
        const auto script = scripts_.find(calls_.size());
        if (script == scripts_.end()) {
            return true;
        }
        current_ = &script->second;
        if (current_->before) {
            current_->before();
        }
        if (current_->error) {
            errno = *current_->error;
            return false;
        }
        return true;
    }

    // How many of `count` bytes the current read or write may move.
    [[nodiscard]] std::size_t Allowed(std::size_t count) const {
        if (current_ != nullptr && current_->limit) {
            return std::min(count, *current_->limit);
        }
        return limitEvery_ ? std::min(count, *limitEvery_) : count;
    }

    std::vector<Call> calls_;
    std::map<std::size_t, Script> scripts_;
    const Script* current_ = nullptr;
    std::optional<std::size_t> limitEvery_;
    std::set<int> open_;
    std::set<int> looks_;  // the open descriptors that came from a look
};

}  // namespace Process::testing
