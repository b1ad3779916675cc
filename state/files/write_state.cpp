/*
 * Saves the editor's values to a named file. The values become planned byte ranges, and the writer
 * puts them in the file. The record keeps those ranges together with the stamp of the file as
 * written. WriteState refuses an empty name and keeps only the record.
 */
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
    SaveRecord record{.file = fileName, .ranges = PlanSave(values, format)};
    WrittenPlan written = WritePlan(files, fileName, record.ranges, PlanPurpose::Save, expected);
    record.stamp = written.stamp;
    return {std::move(record), std::move(written.file), std::move(written.warning)};
}

std::optional<SaveRecord> WriteState(const std::string& fileName, const EditorValues& values,
                                     const NumberFormat& format, FileSystem& files) {
    // An empty name opens no file and gives no record.
    if (fileName.empty()) {
        return std::nullopt;
    }
    return SaveState(fileName, values, format, files).record;
}

}  // namespace Process
