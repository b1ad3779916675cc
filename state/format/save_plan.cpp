/*
 * Plans, checks and replays a save on a file's bytes in memory. PlanSave turns the editor's texts
 * and ticked fills into ranges holding only `after` bytes. PlanSaveInto adds the `before` bytes
 * and the size stamp from the file. ApplyRecord writes those bytes, CheckUndo refuses an undo once
 * the file has moved on, and PartsNotHeld finds the ranges overwritten after a write.
 */
#include "state/format/save_plan.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "state/format/fills.h"
#include "state/format/save_texts.h"
#include "state/format/state_error.h"

namespace Process {
namespace {

void CheckSize(std::span<const std::uint8_t> file, const std::string& fileName) {
    if (file.size() < kMinimumSize) {
        throw StateError({.kind = Failure::TooShort, .file = fileName, .size = file.size()});
    }
}

// Positions are 1-based: gold at 3976 starts at offset 3975.
[[nodiscard]] std::span<const std::uint8_t> RangeIn(std::span<const std::uint8_t> file,
                                                    Position position, std::size_t width) {
    return file.subspan(position - 1, width);
}

}  // namespace

EditorValues ValuesOf(std::span<const std::uint8_t> file, const std::string& fileName) {
    CheckSize(file, fileName);
    ValueBytes bytes;
    const auto take = [file](SavePart part, std::span<std::uint8_t> into) {
        const auto range = RangeIn(file, RangeOf(part).position, into.size());
        std::copy(range.begin(), range.end(), into.begin());
    };
    take(SavePart::Gold, bytes.gold);
    take(SavePart::LeftHitPoints, bytes.left);
    take(SavePart::RightHitPoints, bytes.right);
    // Reads the bytes back the way a load shows them, so the texts match what a save would store.
    return TextsOf(bytes);
}

std::vector<ReplacedRange> PlanSave(const EditorValues& values, const NumberFormat& format) {
    ValueBytes bytes;
    try {
        bytes = BytesToSave(values, format);
    } catch (const StateError& error) {
        // Copies the facts out of the caught error and marks them as a save's refusal. Building a
        // new StateError also rebuilds what() from the changed facts.
        StateFailure facts = error;
        facts.saving = true;  // refused before anything is written
        throw StateError(std::move(facts));
    }
    const FillOutcome fills = ApplyFills(values);
    static constexpr std::array<std::uint8_t, 1> kSpellCountByte{kAllSpellsCount};

    std::vector<ReplacedRange> plan;
    // Gold, spell count, spell list, item list and the two hit-point words.
    plan.reserve(6);  // every part a save can have
    const auto add = [&plan](SavePart part, std::span<const std::uint8_t> partBytes) {
        plan.push_back({.part = part,
                        .position = RangeOf(part).position,
                        .after = {partBytes.begin(), partBytes.end()}});
    };
    add(SavePart::Gold, bytes.gold);
    // A ticked box fills its list whatever the player edited in it.
    if (fills.spells) {
        add(SavePart::SpellCount, kSpellCountByte);
        add(SavePart::SpellList, kAllSpellIds);
    } else if (values.spellList) {
        const std::array<std::uint8_t, 1> count{values.spellList->count};
        add(SavePart::SpellCount, count);
        add(SavePart::SpellList, values.spellList->ids);
    }
    // The fill's list wins over an edited item list. With neither, the item list is not written.
    if (fills.itemList) {
        add(SavePart::ItemList, *fills.itemList);
    } else if (values.itemList) {
        add(SavePart::ItemList, *values.itemList);
    }
    add(SavePart::LeftHitPoints, bytes.left);
    add(SavePart::RightHitPoints, bytes.right);
    return plan;
}

SaveRecord PlanSaveInto(std::span<const std::uint8_t> file, const EditorValues& values,
                        const NumberFormat& format, const std::string& fileName) {
    // PlanSave runs before the size check, so a refused text is reported ahead of a short file.
    SaveRecord record{.file = fileName, .ranges = PlanSave(values, format)};
    CheckSize(file, fileName);
    // Ranges only overwrite bytes and never grow the file, so this size is also the size the save
    // leaves.
    record.stamp.size = file.size();
    for (ReplacedRange& range : record.ranges) {
        // Each `before` has the same width as its `after`, so an undo puts back exactly the bytes
        // the save covers.
        const auto before = RangeIn(file, range.position, range.after.size());
        range.before.assign(before.begin(), before.end());
    }
    return record;
}

// Only gold and hit-point ranges count. A part missing from the record keeps zero bytes, so its
// text is "0".
EditorValues StoredTexts(const SaveRecord& record) {
    ValueBytes bytes;
    const auto take = [](const ReplacedRange& range, std::span<std::uint8_t> into) {
        if (range.after.size() != into.size()) {
            throw std::logic_error("StoredTexts: a range of another width than its part's");
        }
        std::copy(range.after.begin(), range.after.end(), into.begin());
    };
    for (const ReplacedRange& range : record.ranges) {
        switch (range.part) {
            case SavePart::Gold:
                take(range, bytes.gold);
                break;
            case SavePart::LeftHitPoints:
                take(range, bytes.left);
                break;
            case SavePart::RightHitPoints:
                take(range, bytes.right);
                break;
            case SavePart::SpellCount:
            case SavePart::SpellList:
            case SavePart::ItemList:
                break;
        }
    }
    return TextsOf(bytes);
}

void CheckUndo(const SaveRecord& record, std::span<const std::uint8_t> file) {
    // The size is checked first, so every later RangeIn stays within a file as long as the one the
    // save left.
    if (file.size() != record.stamp.size) {
        throw StateError({.kind = Failure::SizeChanged,
                          .file = record.file,
                          .size = record.stamp.size,
                          .newSize = file.size(),
                          .undoing = true,
                          .unwritten = PartsOf(record.ranges)});
    }
    for (const ReplacedRange& range : record.ranges) {
        const auto now = RangeIn(file, range.position, range.after.size());
        if (!std::equal(now.begin(), now.end(), range.after.begin(), range.after.end())) {
            throw StateError({.kind = Failure::ChangedSinceSave,
                              .file = record.file,
                              .position = range.position,
                              .part = range.part,
                              .undoing = true,
                              .unwritten = PartsOf(record.ranges)});
        }
    }
}

std::vector<SavePart> PartsNotHeld(const SaveRecord& record, std::span<const std::uint8_t> file,
                                   bool undo) {
    std::vector<SavePart> notHeld;
    for (const ReplacedRange& range : record.ranges) {
        const std::vector<std::uint8_t>& bytes = undo ? range.before : range.after;
        // The test compares the width with the room left after `start` rather than adding them, so
        // the sum cannot overflow. A 5000-byte file fails for the item list, which starts at
        // offset 5427.
        const std::size_t start = range.position - 1;
        const bool held = start <= file.size() && bytes.size() <= file.size() - start &&
                          std::equal(bytes.begin(), bytes.end(),
                                     file.begin() + static_cast<std::ptrdiff_t>(start));
        if (!held) {
            notHeld.push_back(range.part);
        }
    }
    return notHeld;
}

void ApplyRecord(const SaveRecord& record, std::span<std::uint8_t> file, bool undo) {
    // Only the minimum size is checked. Ranges are written in record order, and with `undo` the
    // `before` bytes go back.
    if (file.size() < kMinimumSize) {
        throw std::invalid_argument("ApplyRecord: shorter than a save state");
    }
    for (const ReplacedRange& range : record.ranges) {
        const std::vector<std::uint8_t>& bytes = undo ? range.before : range.after;
        std::copy(bytes.begin(), bytes.end(), file.begin() + (range.position - 1));
    }
}

}  // namespace Process
