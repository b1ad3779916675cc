#include <algorithm>
#include <stdexcept>
#include <vector>

#include "state/files/part_writer.h"
#include "state/files/process.h"

namespace Process {
namespace {

// Only a record of a save puts bytes back: each range where its part lies, as wide as the part.
[[nodiscard]] bool MadeBySave(const ReplacedRange& range) {
    const PartRange expected = RangeOf(range.part);
    return range.position == expected.position && range.before.size() == expected.width &&
           range.after.size() == expected.width;
}

}  // namespace

UndoneState UndoSave(const SaveRecord& record, const HeldFile& saved, FileSystem& files) {
    if (!std::all_of(record.ranges.begin(), record.ranges.end(), MadeBySave)) {
        throw std::invalid_argument("UndoSave: a range that no save writes");
    }
    // The writer takes ranges it may fill; an undo only reads them, from its own copy.
    std::vector<ReplacedRange> plan = record.ranges;
    WrittenPlan written = WritePlan(files, record.file, plan, PlanPurpose::Undo,
                                    ExpectedFile{saved, record.stamp.size});
    return {written.stamp, std::move(written.warning)};
}

}  // namespace Process
