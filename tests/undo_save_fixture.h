#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "save_state_fixture.h"
#include "state/files/file_system.h"
#include "state/files/held_file.h"
#include "state/files/process.h"
#include "state/format/save_record.h"
#include "state/format/state_error.h"

namespace Process::testing {

// Gold 12345, hit points 300 and 65535 and every box ticked: a save of all six parts.
[[nodiscard]] inline EditorValues FullSaveValues() {
    EditorValues values{"12345", "300", "65535"};
    values.items.fill(true);
    values.spells = true;
    return values;
}

// Every part of a save, in the order a full save writes them.
inline const std::vector<SavePart> kAllParts{SavePart::Gold,          SavePart::SpellCount,
                                             SavePart::SpellList,     SavePart::ItemList,
                                             SavePart::LeftHitPoints, SavePart::RightHitPoints};

[[nodiscard]] inline std::vector<SavePart> PartsOf(const SaveRecord& record) {
    std::vector<SavePart> parts;
    for (const ReplacedRange& range : record.ranges) {
        parts.push_back(range.part);
    }
    return parts;
}

// `bytes` with the ranges of `parts` set to what they held before the save (`putBack`) or to
// what the save wrote.
[[nodiscard]] inline Bytes WithRanges(Bytes bytes, const SaveRecord& record,
                                      std::span<const SavePart> parts, bool putBack) {
    for (const ReplacedRange& range : record.ranges) {
        if (std::find(parts.begin(), parts.end(), range.part) != parts.end()) {
            const Bytes& source = putBack ? range.before : range.after;
            std::copy(source.begin(), source.end(), bytes.begin() + (range.position - 1));
        }
    }
    return bytes;
}

// A save state long enough to be shortened and still be complete, saved once.
class UndoSaveTest : public SaveStateTest {
protected:
    UndoSaveTest() : SaveStateTest(kSize) {}

    static constexpr std::size_t kSize = 6000;

    // Saves `values` and returns what the save replaced; `saved` is the file the save left, and
    // `held` the file it wrote, which an undo must reach.
    [[nodiscard]] SaveRecord Save(const EditorValues& values,
                                  FileSystem& files = SystemFileSystem()) {
        SavedState state = SaveState(name, values, {}, files);
        EXPECT_FALSE(state.warning.has_value());
        saved = ReadAll(path);
        held.emplace(std::move(state.file));
        return std::move(state.record);
    }

    // Undoes `record`, which the last Save() made, through `files`.
    UndoneState Undo(const SaveRecord& record, FileSystem& files = SystemFileSystem()) const {
        return UndoSave(record, *held, files);
    }

    // Undoes `record` through `files` and returns its failure; an undo that succeeds fails the
    // test.
    [[nodiscard]] std::optional<StateError> FailedUndo(
        const SaveRecord& record, FileSystem& files = SystemFileSystem()) const {
        try {
            static_cast<void>(Undo(record, files));
        } catch (const StateError& error) {
            return error;
        }
        ADD_FAILURE() << "the undo reported success";
        return std::nullopt;
    }

    Bytes saved;
    std::optional<HeldFile> held;
};

}  // namespace Process::testing
