// The English words for a failure's facts: each kind names the file and gives the reason or the
// figures, and a save's report claims no more about the file than is known.

#include "state/state_error.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Process {
namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const std::string kFile = "/saves/game.zst";
const std::error_code kNoSpace(ENOSPC, std::generic_category());

TEST(StateErrorTest, EachKindNamesTheFileAndTheReasonOrFigures) {
    struct Case {
        StateFailure facts;
        std::vector<std::string> mentions;
    };
    const std::string reason = kNoSpace.message();
    const std::string quoted = "\"" + kFile + "\"";
    const Case cases[] = {
        {{.kind = Failure::Open, .file = kFile, .code = kNoSpace}, {quoted, reason}},
        {{.kind = Failure::Examine, .file = kFile, .code = kNoSpace}, {quoted, reason}},
        {{.kind = Failure::Read, .file = kFile, .code = kNoSpace}, {quoted, reason}},
        {{.kind = Failure::Write, .file = kFile, .code = kNoSpace}, {quoted, reason}},
        {{.kind = Failure::Flush, .file = kFile, .code = kNoSpace}, {quoted, reason}},
        {{.kind = Failure::Close, .file = kFile, .code = kNoSpace}, {quoted, reason}},
        {{.kind = Failure::EndedEarly, .file = kFile, .position = 5336}, {quoted, "5336"}},
        {{.kind = Failure::NotRegularFile, .file = kFile}, {quoted, "not a regular file"}},
        {{.kind = Failure::TooShort, .file = kFile, .size = 3979}, {quoted, "3979", "5523"}},
        {{.kind = Failure::OutOfReach, .file = kFile, .size = 5000, .position = 5334},
         {quoted, "5000", "5334"}},
        {{.kind = Failure::Replaced, .file = kFile}, {quoted, "replaced"}},
        {{.kind = Failure::SizeChanged, .file = kFile, .size = 6000, .newSize = 5337},
         {quoted, "6000", "5337"}},
        {{.kind = Failure::GoldRefused,
          .text = "12x",
          .decimalSeparator = ",",
          .groupSeparators = {"\u202F", " "}},
         {"Gold", "\"12x\"", "\",\"", "\"\u202F\"", "\" \""}},
        {{.kind = Failure::HitPointsRefused, .text = "7e4", .box = HitPointBox::Right},
         {"Right hit points", "\"7e4\""}},
    };
    for (const Case& c : cases) {
        const std::string words = Describe(c.facts);
        for (const std::string& mention : c.mentions) {
            EXPECT_THAT(words, HasSubstr(mention)) << "kind " << static_cast<int>(c.facts.kind);
        }
        EXPECT_EQ(StateError(c.facts).what(), words);
    }
}

StateFailure Save(Failure kind, std::vector<SavePart> written, std::size_t flushed,
                  std::vector<SavePart> unwritten) {
    return {.kind = kind,
            .file = kFile,
            .code = kind == Failure::Replaced ? std::error_code() : kNoSpace,
            .saving = true,
            .written = std::move(written),
            .flushed = flushed,
            .unwritten = std::move(unwritten)};
}

TEST(StateErrorTest, ASaveReportClaimsNoMoreThanIsKnown) {
    using enum SavePart;
    struct Case {
        const char* label;
        StateFailure facts;
        ::testing::Matcher<std::string> report;
    };
    const Case cases[] = {
        {"nothing written", Save(Failure::Open, {}, 0, {Gold, LeftHitPoints, RightHitPoints}),
         EndsWith("Nothing was written.")},
        {"the first flush failed",
         Save(Failure::Flush, {Gold, ItemList}, 0, {LeftHitPoints, RightHitPoints}),
         AllOf(HasSubstr("Gold and the item list had been written, but may not be in the file."),
               HasSubstr("The left hit points and the right hit points had not been written."),
               Not(HasSubstr("flushed to disk")))},
        {"a word's flush failed", Save(Failure::Flush, {Gold, LeftHitPoints}, 1, {RightHitPoints}),
         AllOf(HasSubstr("Gold had been written and flushed to disk."),
               HasSubstr("The left hit points had been written, but may not be in the file."),
               HasSubstr("The right hit points had not been written."))},
        {"the last close failed after its flush",
         Save(Failure::Close, {Gold, LeftHitPoints, RightHitPoints}, 3, {}),
         AllOf(EndsWith("Every part of this save had been written and flushed to disk."),
               Not(HasSubstr("may not")))},
        {"the main close failed after its flush",
         Save(Failure::Close, {Gold, SpellCount, SpellList}, 3, {LeftHitPoints, RightHitPoints}),
         AllOf(HasSubstr("Gold, the spell count and the spell list had been written and flushed "
                         "to disk."),
               Not(HasSubstr("may not")))},
        {"another file at the name",
         Save(Failure::Replaced, {Gold, LeftHitPoints}, 2, {RightHitPoints}),
         AllOf(HasSubstr("Gold and the left hit points had been written and flushed to disk, into "
                         "the file that was at that name before."),
               HasSubstr("The right hit points had not been written."))},
    };
    for (const Case& c : cases) {
        const std::string words = Describe(c.facts);
        EXPECT_THAT(words, c.report) << c.label;
        EXPECT_THAT(words, HasSubstr(kFile)) << c.label;
    }
}

StateFailure Undo(Failure kind, std::vector<SavePart> written, std::size_t flushed,
                  std::vector<SavePart> unwritten) {
    StateFailure facts = Save(kind, std::move(written), flushed, std::move(unwritten));
    facts.saving = false;
    facts.undoing = true;
    return facts;
}

// An undo says why it refused and what it put back, with the same care as a save's report.
TEST(StateErrorTest, AnUndoReportSaysWhyAndWhatWasPutBack) {
    using enum SavePart;
    const std::string quoted = "\"" + kFile + "\"";
    StateFailure changed = Undo(Failure::ChangedSinceSave, {}, 0, {Gold, SpellCount});
    changed.part = SpellCount;
    changed.position = 5349;
    StateFailure shrunk = Undo(Failure::SizeChanged, {}, 0, {Gold});
    shrunk.size = 6000;
    shrunk.newSize = 5800;
    StateFailure changedLater =
        Undo(Failure::ChangedSinceSave, {Gold, LeftHitPoints}, 2, {RightHitPoints});
    changedLater.part = RightHitPoints;
    struct Case {
        const char* label;
        StateFailure facts;
        ::testing::Matcher<std::string> report;
    };
    const Case cases[] = {
        {"a range changed since the save", changed,
         AllOf(StartsWith("Could not undo the save of " + quoted +
                          ": the file has changed since the save, by another program: undoing "
                          "would overwrite that change."),
               HasSubstr("The save's bytes for the spell count are no longer there."),
               EndsWith("Nothing was put back."), Not(HasSubstr("written.")))},
        {"a range changed during the undo", changedLater,
         AllOf(HasSubstr("The save's bytes for the right hit points are no longer there."),
               HasSubstr("Gold and the left hit points had been put back and flushed to disk."),
               EndsWith("The right hit points had not been put back."))},
        {"another file at the name", Undo(Failure::Replaced, {}, 0, {Gold}),
         AllOf(StartsWith(quoted + " is no longer the file that was saved: another file has been "
                                   "put at that name since."),
               EndsWith("Nothing was put back."))},
        {"another file at the name of a later handle",
         Undo(Failure::Replaced, {Gold}, 1, {LeftHitPoints, RightHitPoints}),
         HasSubstr("Gold had been put back and flushed to disk, into the file that was at that "
                   "name before.")},
        {"another size", shrunk,
         AllOf(HasSubstr("changed from 6000 to 5800 bytes since it was saved"),
               Not(HasSubstr("while it was being saved")), EndsWith("Nothing was put back."))},
        {"the first flush failed", Undo(Failure::Flush, {Gold, ItemList}, 0, {LeftHitPoints}),
         AllOf(HasSubstr("Gold and the item list had been put back, but may not be in the file."),
               HasSubstr("The left hit points had not been put back."),
               Not(HasSubstr("flushed to disk")))},
        {"the last close failed after its flush",
         Undo(Failure::Close, {Gold, LeftHitPoints, RightHitPoints}, 3, {}),
         AllOf(EndsWith("Every part of the save had been put back and flushed to disk."),
               Not(HasSubstr("may not")))},
    };
    for (const Case& c : cases) {
        const std::string words = Describe(c.facts);
        EXPECT_THAT(words, c.report) << c.label;
        EXPECT_THAT(words, HasSubstr(kFile)) << c.label;
    }
}

TEST(StateErrorTest, ALoadSaysNothingAboutWhatWasWritten) {
    const std::string words =
        Describe({.kind = Failure::Read, .file = kFile, .code = kNoSpace, .saving = false});
    EXPECT_THAT(words, Not(HasSubstr("written")));
}

}  // namespace
}  // namespace Process
