#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "state/format/file_stamp.h"
#include "state/format/layout.h"
#include "state/format/state_error.h"

namespace Process {

// One range of the file that a save wrote: what it held just before the write, and what the save
// put there.
struct ReplacedRange {
    SavePart part = SavePart::Gold;
    Position position = 0;
    std::vector<std::uint8_t> before{};
    std::vector<std::uint8_t> after{};
};

// What one successful save changed, which is all an undo needs: the file as the caller named it,
// its stamp once the save was in it, and every range in the order the save wrote them (a few
// hundred bytes at most).
struct SaveRecord {
    std::string file{};
    FileStamp stamp{};
    std::vector<ReplacedRange> ranges{};
};

}  // namespace Process
