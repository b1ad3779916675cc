#include <optional>
#include <span>
#include <vector>

#include "state/files/part_writer.h"
#include "state/files/process.h"
#include "state/format/save_plan.h"
#include "state/format/state_error.h"

namespace Process {

SavedState SaveState(const std::string& fileName, const EditorValues& values,
                     const NumberFormat& format, FileSystem& files,
                     const std::optional<ExpectedFile>& expected) {
    // Every text is converted here, before the file is opened.
    const std::vector<NewPart> parts = PlanSave(values, format);

    SaveRecord record{.file = fileName};
    record.ranges.reserve(parts.size());
    std::vector<PlannedPart> plan;
    plan.reserve(parts.size());
    for (const NewPart& part : parts) {
        record.ranges.push_back(ReplacedRange{
            .part = part.part,
            .position = part.position,
            .before = std::vector<std::uint8_t>(part.bytes.size()),
            .after = part.bytes,
        });
    }
    for (ReplacedRange& range : record.ranges) {
        plan.push_back({.part = range.part,
                        .position = range.position,
                        .bytes = range.after,
                        .replaced = range.before});
    }
    WrittenPlan written = WritePlan(files, fileName, plan, PlanPurpose::Save, expected);
    record.stamp = written.stamp;
    return {std::move(record), std::move(written.file), std::move(written.warning)};
}

std::optional<SaveRecord> WriteState(const std::string& fileName, const EditorValues& values,
                                     const NumberFormat& format, FileSystem& files) {
    if (fileName.empty()) {
        return std::nullopt;
    }
    return SaveState(fileName, values, format, files).record;
}

}  // namespace Process
