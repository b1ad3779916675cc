/*
 * Undoes a save by planning each replaced range's earlier bytes back into its position, expecting
 * the bytes the save wrote there, and passes the save's stamp to WritePlan.
 */
#include <vector>

#include "state/part_writer.h"
#include "state/process.h"

namespace Process {

FileStamp UndoSave(const SaveRecord& record, FileSystem& files) {
    std::vector<PlannedPart> plan;
    plan.reserve(record.ranges.size());
    for (const ReplacedRange& range : record.ranges) {
        plan.push_back({.part = range.part,
                        .position = range.position,
                        .bytes = range.before,
                        .expected = range.after});
    }
    return WritePlan(files, record.file, plan, PlanPurpose::Undo, record.stamp);
}

}  // namespace Process
