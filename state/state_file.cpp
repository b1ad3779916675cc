#include "state/state_file.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

namespace Process {
namespace {

[[nodiscard]] std::error_code SystemError(int error) {
    return {error, std::generic_category()};
}

// Opens `name` only when it is a regular file now: opening a device can have effects of its own.
// Never creates a file, and never blocks on a FIFO put there since the look.
[[nodiscard]] int OpenRegular(FileSystem& files, const std::string& name,
                              StateFile::Access access) {
    FileSystem::Status status;
    if (files.Look(name.c_str(), status) != 0) {
        throw StateError({.kind = Failure::Open, .file = name, .code = SystemError(errno)});
    }
    if (!status.regular) {
        throw StateError({.kind = Failure::NotRegularFile, .file = name});
    }
    const int mode = access == StateFile::Access::Read ? O_RDONLY : O_RDWR;
    const int fd = files.Open(name.c_str(), mode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        throw StateError({.kind = Failure::Open, .file = name, .code = SystemError(errno)});
    }
    return fd;
}

}  // namespace

StateFile::StateFile(FileSystem& files, std::string name, Access access,
                     const std::optional<FileStamp>& sameFileAs)
    : files_(files), name_(std::move(name)), fd_(files_, OpenRegular(files_, name_, access)) {
    // The name may have changed between the look and the open: judge the open file itself.
    const FileSystem::Status status = Examine();
    if (!status.regular) {
        Fail(Failure::NotRegularFile);
    }
    stamp_ = status.stamp;
    if (sameFileAs && (stamp_.device != sameFileAs->device || stamp_.inode != sameFileAs->inode)) {
        Fail(Failure::Replaced);
    }
    if (sameFileAs && stamp_.size != sameFileAs->size) {
        StateFailure facts = Facts(Failure::SizeChanged);
        facts.size = sameFileAs->size;
        facts.newSize = stamp_.size;
        throw StateError(std::move(facts));
    }
    if (stamp_.size < kMinimumSize) {
        StateFailure facts = Facts(Failure::TooShort);
        facts.size = stamp_.size;
        throw StateError(std::move(facts));
    }
}

StateFailure StateFile::Facts(Failure kind, int error) const {
    StateFailure facts{.kind = kind, .file = name_};
    if (error != 0) {
        facts.code = SystemError(error);
    }
    return facts;
}

void StateFile::Fail(Failure kind, int error) const {
    throw StateError(Facts(kind, error));
}

FileSystem::Status StateFile::Examine() const {
    FileSystem::Status status;
    if (files_.Stat(fd_.get(), status) != 0) {
        Fail(Failure::Examine, errno);
    }
    return status;
}

// Repeats a read or write until all `count` bytes are done: the system may move fewer at a time,
// and a signal may interrupt it.
template <typename Call>
void StateFile::Transfer(Failure kind, Position position, std::size_t count, const Call& call) {
    CheckRange(position, count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t moved = call(done, static_cast<off_t>(position - 1 + done));
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved < 0) {
            Fail(kind, errno);
        }
        if (moved == 0) {
            StateFailure facts = Facts(Failure::EndedEarly);
            facts.position = static_cast<Position>(position + done);
            throw StateError(std::move(facts));
        }
        done += static_cast<std::size_t>(moved);
    }
}

void StateFile::Read(Position position, std::span<std::uint8_t> bytes) {
    Transfer(Failure::Read, position, bytes.size(), [&](std::size_t done, off_t offset) {
        return files_.ReadAt(fd_.get(), bytes.data() + done, bytes.size() - done, offset);
    });
}

void StateFile::Write(Position position, std::span<const std::uint8_t> bytes) {
    Transfer(Failure::Write, position, bytes.size(), [&](std::size_t done, off_t offset) {
        return files_.WriteAt(fd_.get(), bytes.data() + done, bytes.size() - done, offset);
    });
}

void StateFile::Flush() {
    if (files_.Flush(fd_.get()) != 0) {
        Fail(Failure::Flush, errno);
    }
}

FileStamp StateFile::CheckUnchanged() {
    const FileStamp now = Examine().stamp;
    if (now.size != stamp_.size) {
        StateFailure facts = Facts(Failure::SizeChanged);
        facts.size = stamp_.size;
        facts.newSize = now.size;
        throw StateError(std::move(facts));
    }
    return now;
}

void StateFile::Close() {
    // close releases the descriptor even when it reports an error
    if (files_.Close(fd_.Release()) != 0) {
        Fail(Failure::Close, errno);
    }
}

// Guards the promise that the editor never lengthens a file.
void StateFile::CheckRange(Position position, std::size_t count) const {
    if (position < 1 || position - 1 + count > stamp_.size) {
        StateFailure facts = Facts(Failure::OutOfReach);
        facts.position = position;
        facts.size = stamp_.size;
        throw StateError(std::move(facts));
    }
}

}  // namespace Process
