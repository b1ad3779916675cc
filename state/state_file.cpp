#include "state/state_file.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

#include "state/state_error.h"

namespace Process {

StateFile::StateFile(FileSystem& files, std::string name, Access access)
    : files_(files), name_(std::move(name)) {
    // Never create a file, and never block on a FIFO or device: those are refused below.
    const int mode = access == Access::Read ? O_RDONLY : O_RDWR;
    fd_ = files_.Open(name_.c_str(), mode | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) {
        Fail("open", errno);
    }
    // A refusal here comes from the constructor, where the destructor will not run.
    try {
        size_ = CheckedSize();
    } catch (...) {
        (void)files_.Close(fd_);
        throw;
    }
}

// The size of a regular file that is long enough to be a save state.
std::uint64_t StateFile::CheckedSize() const {
    FileSystem::Status status;
    if (files_.Stat(fd_, status) != 0) {
        Fail("examine", errno);
    }
    if (!status.regular) {
        throw StateError("\"" + name_ + "\" is not a regular file, so it cannot be a save state.");
    }
    if (status.size < kLastPosition) {
        throw StateError("\"" + name_ + "\" is too short to be a save state: it has " +
                         std::to_string(status.size) + " bytes, and a save state has at least " +
                         std::to_string(kLastPosition) + ".");
    }
    return status.size;
}

StateFile::~StateFile() {
    if (fd_ >= 0) {
        (void)files_.Close(fd_);  // only reached when an error is already on its way
    }
}

// Repeats a read or write until all `count` bytes are done: the system may do fewer at a time,
// and a signal may interrupt it.
template <typename Call>
void StateFile::Transfer(const char* operation, Position position, std::size_t count,
                         const Call& call) {
    CheckRange(position, count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t moved = call(done, static_cast<off_t>(position - 1 + done));
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved < 0) {
            Fail(operation, errno);
        }
        if (moved == 0) {
            throw StateError("Could not " + std::string(operation) + " \"" + name_ +
                             "\": the file ended early.");
        }
        done += static_cast<std::size_t>(moved);
    }
}

void StateFile::Read(Position position, std::span<std::uint8_t> bytes) {
    Transfer("read", position, bytes.size(), [&](std::size_t done, off_t offset) {
        return files_.ReadAt(fd_, bytes.data() + done, bytes.size() - done, offset);
    });
}

void StateFile::Write(Position position, std::span<const std::uint8_t> bytes) {
    Transfer("write", position, bytes.size(), [&](std::size_t done, off_t offset) {
        return files_.WriteAt(fd_, bytes.data() + done, bytes.size() - done, offset);
    });
}

void StateFile::Flush() {
    if (files_.Flush(fd_) != 0) {
        Fail("save to disk", errno);
    }
}

void StateFile::Close() {
    const int fd = fd_;
    fd_ = -1;  // close releases the descriptor even when it reports an error
    if (files_.Close(fd) != 0) {
        Fail("close", errno);
    }
}

void StateFile::Fail(const char* operation, int error) const {
    throw StateError("Could not " + std::string(operation) + " \"" + name_ +
                     "\": " + std::generic_category().message(error) + ".");
}

// Guards the promise that the editor never lengthens a file.
void StateFile::CheckRange(Position position, std::size_t count) const {
    if (position < 1 || position - 1 + count > size_) {
        throw StateError("Could not reach position " + std::to_string(position) + " of \"" + name_ +
                         "\": the file has only " + std::to_string(size_) + " bytes.");
    }
}

}  // namespace Process
