#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "state/files/file_system.h"
#include "state/files/held_file.h"
#include "state/files/state_file.h"
#include "state/format/file_stamp.h"
#include "state/format/layout.h"
#include "state/format/save_record.h"
#include "state/format/state_error.h"

namespace Process {

enum class PlanPurpose { Save, Undo };

// What a plan left once every part was in the file.
struct WrittenPlan {
    FileStamp stamp;  // the file's after the last handle's writes
    HeldFile file;    // the file the first handle reached, still held
    // A close that failed after its handle's parts were written and flushed: they are in the
    // file, and the rest of the plan went on.
    std::optional<StateFailure> warning;
};

// Writes the ranges of `plan` in order into `fileName`: a save writes each range's `after` and
// keeps in its `before` what the range held just before the write; an undo writes each `before`
// where the range must still hold its `after`, and changes nothing in `plan`. Gold, the spell
// count, the spell list and the item list go through one handle; each hit-point word then goes
// through a handle of its own. The first handle must reach `expected` when given; every later one
// must reach the file the first one did, which stays held until the last part is checked, at the
// size the first found. Each handle is flushed, checked for a size another program changed, and
// closed before the next is opened. Each part's range is read through its handle just before its
// write.
//
// The plan is done only once it is proven in the file at the name: after the last handle's flush
// and size check, the name must still lead to the file written (Failure::Replaced, or
// Failure::Open when nothing is there), and then every part written is read back through that
// handle, still open (Failure::Overwritten names those another program wrote over since), so that
// no change to the bytes before the last read goes unseen. A later handle or that look finding no
// file at the name while the file written has no name left reports Failure::Deleted.
//
// An undo reads every range through the first handle before writing anything and refuses
// (Failure::ChangedSinceSave) when one no longer holds its `after` bytes; each range is checked
// again just before its own write. A failure throws StateError saying which parts had been written
// and flushed, and how many bytes of a part whose write failed part-way reached the file.
[[nodiscard]] WrittenPlan WritePlan(FileSystem& files, const std::string& fileName,
                                    std::span<ReplacedRange> plan, PlanPurpose purpose,
                                    const std::optional<ExpectedFile>& expected = std::nullopt);

}  // namespace Process
