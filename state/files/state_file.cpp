#include "state/files/state_file.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

namespace Process {
namespace {

[[nodiscard]] std::error_code SystemError(int error) {
    return {error, std::generic_category()};
}

// Looks at the name without opening what it leads to for reading or writing.
[[nodiscard]] int LookAt(FileSystem& files, const std::string& name) {
    const int fd = files.Look(name.c_str());
    if (fd == FileSystem::kSpecialFile) {
        throw StateError({.kind = Failure::NotRegularFile, .file = name});
    }
    if (fd < 0) {
        throw StateError({.kind = Failure::Open, .file = name, .code = SystemError(errno)});
    }
    return fd;
}

}  // namespace

StateFile::StateFile(FileSystem& files, std::string name, Access access,
                     const std::optional<ExpectedFile>& expected)
    : files_(files), name_(std::move(name)), look_(files_, LookAt(files_, name_)), fd_(files_, -1) {
    const FileSystem::Status status = Examine(look_.get());
    Check(status, expected);
    stamp_ = status.stamp;
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    const int fd = files_.Reopen(look_.get(), mode | O_CLOEXEC);
    if (fd == FileSystem::kNoProc) {
        Fail(Failure::NoProc);
    }
    if (fd < 0) {
        StateFailure facts = Facts(Failure::Open, errno);
        facts.forWriting = access == Access::ReadWrite;
        throw StateError(std::move(facts));
    }
    fd_ = Descriptor(files_, fd);
}

void StateFile::Check(const FileSystem::Status& status,
                      const std::optional<ExpectedFile>& expected) const {
    if (!status.regular) {
        StateFailure facts = Facts(Failure::NotRegularFile);
        facts.folder = status.folder;
        throw StateError(std::move(facts));
    }
    if (expected && !expected->file.IsFileOf(status.stamp)) {
        Fail(Failure::Replaced);
    }
    if (expected && status.stamp.size != expected->size) {
        StateFailure facts = Facts(Failure::SizeChanged);
        facts.size = expected->size;
        facts.newSize = status.stamp.size;
        throw StateError(std::move(facts));
    }
    if (status.stamp.size < kMinimumSize) {
        StateFailure facts = Facts(Failure::TooShort);
        facts.size = status.stamp.size;
        throw StateError(std::move(facts));
    }
}

HeldFile StateFile::Hold() {
    return {std::move(look_), stamp_};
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

FileSystem::Status StateFile::Examine(int fd) const {
    FileSystem::Status status;
    if (files_.Stat(fd, status) != 0) {
        Fail(Failure::Examine, errno);
    }
    return status;
}

// Repeats a read or write until all `count` bytes are done: the system may move fewer at a time,
// and a signal may interrupt it. Positions lie within the size checked at the open, since every
// part ends at or before the last position of a save state.
template <typename Call>
void StateFile::Transfer(Failure kind, Position position, std::size_t count, const Call& call) {
    moved_ = 0;
    while (moved_ < count) {
        const ssize_t moved = call(moved_, static_cast<off_t>(position - 1 + moved_));
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved < 0) {
            Fail(kind, errno);
        }
        if (moved == 0) {
            StateFailure facts = Facts(Failure::EndedEarly);
            facts.position = static_cast<Position>(position + moved_);
            throw StateError(std::move(facts));
        }
        moved_ += static_cast<std::size_t>(moved);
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
    const FileSystem::Status status = Examine(fd_.get());
    const FileStamp& now = status.stamp;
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

}  // namespace Process
