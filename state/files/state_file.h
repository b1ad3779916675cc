#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/files/descriptor.h"
#include "state/files/file_system.h"
#include "state/files/held_file.h"
#include "state/format/layout.h"
#include "state/format/places.h"
#include "state/format/state_error.h"

namespace Process {

// The file a handle must reach, and the size it must still have.
struct ExpectedFile {
    const HeldFile& file;
    std::uint64_t size;
    // For a save, the places as the caller's last look found them: a range that holds other bytes
    // right before its write was changed by another program since, and is not written over.
    std::optional<Places> places{};
};

// One open save state: a regular file that is at least as long as the last position the editor
// touches. Reads and writes address it by 1-based position. Every failure throws StateError
// naming the file; a handle not closed is closed when the object goes.
class StateFile {
public:
    enum class Access { Read, ReadWrite };

    // Opens the name only to look at it, and opens that very file for reading or writing only
    // once it is a regular file of a save state's size (and, with `expected`, that file at that
    // size: another file at the name is Failure::Replaced, another size Failure::SizeChanged).
    // Nothing is opened for reading or writing when a check fails, so a device is never opened.
    StateFile(FileSystem& files, std::string name, Access access,
              const std::optional<ExpectedFile>& expected = std::nullopt);

    [[nodiscard]] const FileStamp& Stamp() const { return stamp_; }
    // The file this handle reached, kept alive after Close() for as long as the result lives.
    [[nodiscard]] HeldFile Hold();

    void Read(Position position, std::span<std::uint8_t> bytes);
    // A write that fails leaves in Moved() how many of its bytes reached the file.
    void Write(Position position, std::span<const std::uint8_t> bytes);
    [[nodiscard]] std::size_t Moved() const { return moved_; }
    void Flush();
    // Examines the open file again: a size that is no longer the one it was opened with means
    // another program is changing it (Failure::SizeChanged). Returns the stamp now. Whether the
    // file still has a name is for a look at the name to tell, not for this.
    FileStamp CheckUnchanged();
    void Close();

private:
    [[nodiscard]] StateFailure Facts(Failure kind, int error = 0) const;
    [[noreturn]] void Fail(Failure kind, int error = 0) const;
    [[nodiscard]] FileSystem::Status Examine(int fd) const;
    void Check(const FileSystem::Status& status, const std::optional<ExpectedFile>& expected) const;
    template <typename Call>  // ssize_t(std::size_t done, off_t offset)
    void Transfer(Failure kind, Position position, std::size_t count, const Call& call);

    FileSystem& files_;
    const std::string name_;
    Descriptor look_;
    FileStamp stamp_;
    Descriptor fd_;
    std::size_t moved_ = 0;
};

}  // namespace Process
