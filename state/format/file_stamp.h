#pragma once

#include <cstdint>

namespace Process {

// Which file a name stood for and how it was when the editor last read or wrote it. Another
// program that rewrites the file, renames another over it or only touches it changes the stamp.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    friend constexpr bool operator==(const FileStamp&, const FileStamp&) = default;
};

}  // namespace Process
