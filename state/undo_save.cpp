#include <vector>

#include "state/part_writer.h"
#include "state/process.h"

namespace Process {

FileStamp UndoSave(const SaveRecord& record, FileSystem& files) {
    std::vector<PlannedPart> plan;
    plan.reserve(record.ranges.size());
    for (const ReplacedRange& range : record.ranges) {
        plan.push_back({range.part, range.position, range.before, range.after});
    }
    return WritePlan(files, record.file, plan, PlanPurpose::Undo, record.stamp).stamp;
}

}  // namespace Process
