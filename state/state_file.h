#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/descriptor.h"
#include "state/file_system.h"
#include "state/layout.h"
#include "state/state_error.h"

namespace Process {

// One open save state: a regular file that is at least as long as the last position the editor
// touches. Reads and writes address it by 1-based position and never go past the size it had when
// opened. Every failure throws StateError naming the file; a handle not closed is closed when the
// object goes.
class StateFile {
public:
    enum class Access { Read, ReadWrite };

    // Looks at the name before opening it, so that only a regular file is ever opened. With
    // `sameFileAs`, the file opened must be that one (a name renamed over or relinked since is
    // Failure::Replaced) and still have its size (Failure::SizeChanged).
    StateFile(FileSystem& files, std::string name, Access access,
              const std::optional<FileStamp>& sameFileAs = std::nullopt);

    [[nodiscard]] const FileStamp& Stamp() const { return stamp_; }

    void Read(Position position, std::span<std::uint8_t> bytes);
    void Write(Position position, std::span<const std::uint8_t> bytes);
    void Flush();
    // Examines the open file again; a size that is no longer the one it was opened with means
    // another program is changing it (Failure::SizeChanged). Returns the stamp now.
    FileStamp CheckUnchanged();
    void Close();

private:
    [[nodiscard]] StateFailure Facts(Failure kind, int error = 0) const;
    [[noreturn]] void Fail(Failure kind, int error = 0) const;
    [[nodiscard]] FileSystem::Status Examine() const;
    void CheckRange(Position position, std::size_t count) const;
    template <typename Call>  // ssize_t(std::size_t done, off_t offset)
    void Transfer(Failure kind, Position position, std::size_t count, const Call& call);

    FileSystem& files_;
    const std::string name_;
    FileStamp stamp_;
    Descriptor fd_;
};

}  // namespace Process
