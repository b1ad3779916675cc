#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/format/editor_values.h"
#include "state/format/layout.h"
#include "state/format/save_record.h"

// A load, a save and an undo worked out on a file's bytes in memory, without any file: what the
// desktop save writes through its handles, and all a caller needs that holds the file itself (a
// browser tab) or only its bytes.
namespace Process {

// The three texts a load shows for `file`, the whole file's bytes. A file shorter than a save
// state throws StateError (Failure::TooShort) naming `fileName`.
[[nodiscard]] EditorValues ValuesOf(std::span<const std::uint8_t> file,
                                    const std::string& fileName = {});

// The ranges a save of `values` writes, in the order it writes them: gold, the spell fill or the
// edited spell list, the item list of the last ticked item box or the edited item list, then the
// two hit-point words. Each has its `after`, the
// bytes the save puts there; `before` stays empty until the file is read. A text the save cannot
// store throws StateError as a save refuses it, with nothing written.
[[nodiscard]] std::vector<ReplacedRange> PlanSave(const EditorValues& values,
                                                  const NumberFormat& format);

// The record of a save of `values` into `file`: each part's range with the bytes it holds now and
// the bytes the save puts there, and the file's size as the stamp's. Throws as PlanSave, and for a
// short file as ValuesOf.
[[nodiscard]] SaveRecord PlanSaveInto(std::span<const std::uint8_t> file,
                                      const EditorValues& values, const NumberFormat& format,
                                      const std::string& fileName = {});

// The three texts a load shows once the save of `record` is in the file: its gold and hit-point
// bytes as a load reads them.
[[nodiscard]] EditorValues StoredTexts(const SaveRecord& record);

// Refuses an undo of `record` when `file`, the bytes the file holds now, no longer has the size
// the save left (Failure::SizeChanged) or a range no longer holds what the save wrote
// (Failure::ChangedSinceSave, the first such part): undoing would overwrite another program's
// change. Throws StateError for an undo that wrote nothing.
void CheckUndo(const SaveRecord& record, std::span<const std::uint8_t> file);

// The parts of `record`, in its order, whose range in `file` does not hold what the save wrote,
// or with `undo` what the undo put back: what another program wrote over once they were written.
// A range that runs past the end of `file` is not held.
[[nodiscard]] std::vector<SavePart> PartsNotHeld(const SaveRecord& record,
                                                 std::span<const std::uint8_t> file,
                                                 bool undo = false);

// Puts each range's bytes of `record` into `file`: what the save wrote, or with `undo` what it
// replaced.
void ApplyRecord(const SaveRecord& record, std::span<std::uint8_t> file, bool undo = false);

}  // namespace Process
