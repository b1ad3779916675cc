#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/file_stamp.h"
#include "state/file_system.h"
#include "state/layout.h"
#include "state/state_error.h"

namespace Process {

// One range of the file that a save or an undo writes.
struct PlannedPart {
    SavePart part;
    Position position;
    std::span<const std::uint8_t> bytes;
    // For an undo: what the range must still hold, the bytes the save wrote there.
    std::span<const std::uint8_t> expected{};
};

// What a plan found and left: the bytes each range held just before its write, in plan order,
// and the file's stamp once every part was in it.
struct PlanOutcome {
    std::vector<std::vector<std::uint8_t>> before;
    FileStamp stamp;
};

enum class PlanPurpose { Save, Undo };

// Writes the parts of `plan` in order into `fileName`. Gold, the spell count, the spell list and
// the item list go through one handle; each hit-point word then goes through a handle of its own.
// Every handle after the first must reach the file the first one did (and, with `sameFileAs`, so
// must the first), and each is flushed, checked for a size another program changed, and closed
// before the next is opened. Each part's range is read through its handle just before its write.
//
// An undo reads every range through the first handle before writing anything and refuses
// (Failure::ChangedSinceSave) when one no longer holds its `expected` bytes; each range is
// checked again just before its own write. A failure throws StateError saying which parts had
// been written and flushed.
[[nodiscard]] PlanOutcome WritePlan(FileSystem& files, const std::string& fileName,
                                    std::span<const PlannedPart> plan, PlanPurpose purpose,
                                    const std::optional<FileStamp>& sameFileAs = std::nullopt);

}  // namespace Process
