#pragma once

#include <optional>
#include <utility>

#include "state/files/descriptor.h"
#include "state/format/file_stamp.h"

namespace Process {

// A file the editor has opened, kept alive by a descriptor that can do nothing but name it
// (O_PATH). A file system may give the device and inode numbers of a deleted file to the next
// file it makes; while a descriptor holds the file, its numbers are its own, so a name found
// with them leads to this very file.
class HeldFile {
public:
    HeldFile(Descriptor descriptor, const FileStamp& stamp)
        : descriptor_(std::move(descriptor)), stamp_(stamp) {}

    // The file as it was when it was opened.
    [[nodiscard]] const FileStamp& Stamp() const { return stamp_; }
    [[nodiscard]] bool IsFileOf(const FileStamp& other) const {
        return other.device == stamp_.device && other.inode == stamp_.inode;
    }
    // The file as it is now, whatever name it has by now; nothing when it cannot be examined.
    [[nodiscard]] std::optional<FileStamp> Now() const {
        FileSystem::Status status;
        if (descriptor_.Files().Stat(descriptor_.get(), status) != 0) {
            return std::nullopt;
        }
        return status.stamp;
    }

    // The descriptor that names the file, for FileSystem::Reopen() and the like.
    [[nodiscard]] int LookFd() const { return descriptor_.get(); }
    [[nodiscard]] FileSystem& Files() const { return descriptor_.Files(); }

    // Whether no name leads to the file any more: it was deleted, though still held.
    [[nodiscard]] bool Deleted() const {
        FileSystem::Status status;
        return descriptor_.Files().Stat(descriptor_.get(), status) == 0 && status.links == 0;
    }

private:
    Descriptor descriptor_;
    FileStamp stamp_;
};

}  // namespace Process
