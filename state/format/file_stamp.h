#pragma once

#include <cstdint>

namespace Process {

// Which file a name stood for and how it was when the editor last read or wrote it. The stamp
// tells which file and how long; its times only say when its bytes are worth reading again, never
// that nothing changed: many file systems move them once per clock tick, and another program can
// put them back. Whether the file changed is decided on its bytes (state/format/places.h).
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;  // the status change time, which no program can set
    std::int64_t changedNanoseconds = 0;

    friend constexpr bool operator==(const FileStamp&, const FileStamp&) = default;
};

}  // namespace Process
