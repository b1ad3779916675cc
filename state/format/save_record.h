#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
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

// The parts of `ranges`, in their order.
[[nodiscard]] inline std::vector<SavePart> PartsOf(std::span<const ReplacedRange> ranges) {
    std::vector<SavePart> parts;
    parts.reserve(ranges.size());
    for (const ReplacedRange& range : ranges) {
        parts.push_back(range.part);
    }
    return parts;
}

}  // namespace Process
