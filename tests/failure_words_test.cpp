// The English words for a failure's facts, each sentence written out whole: each kind names the
// file and gives the reason or the figures, and a save's or an undo's report claims no more about
// the file than is known.

#include "state/words/failure_words.h"

#include <cerrno>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace Process {
namespace {

using enum SavePart;

// Saving sets every save and undo case to this name, so the expected sentences quote it.
const std::string kFile = "/saves/game.zst";

// generic_category maps the errno value to the C library's text through message(). The expected
// sentences end with that text as the reason.
[[nodiscard]] std::error_code System(int error) {
    return {error, std::generic_category()};
}

// The expected words with the reason in this system's own words: the C library's text for EIO
// differs between glibc ("Input/output error") and others ("I/O error").
[[nodiscard]] std::string WithSystemReasons(std::string words) {
    // The expected strings carry glibc's wording. Each occurrence is replaced by this system's
    // message for EIO, so the comparison holds on either library.
    const std::string glibc = "Input/output error";
    for (auto at = words.find(glibc); at != std::string::npos; at = words.find(glibc, at)) {
        words.replace(at, glibc.size(), System(EIO).message());
        // The search resumes past the text just inserted. On glibc the message equals the searched
        // words, and without this step find would hit the same place again and never end.
        at += System(EIO).message().size();
    }
    return words;
}

// label names the case in failure output. facts go in, and words is every sentence expected out,
// in glibc's wording.
struct Case {
    const char* label;
    StateFailure facts;
    std::string words;
};

// Calls the one-argument FailureWords. EXPECT_EQ carries on after a mismatch, so one run reports
// every wrong case, each by its label.
void ExpectWords(std::span<const Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(FailureWords(c.facts), WithSystemReasons(c.words)) << c.label;
    }
}

TEST(FailureWordsTest, EachKindNamesTheFileAndTheReasonOrFigures) {
    // Counts follow the English plural: 1 byte, but 0 and 3979 bytes. The folder flag turns the
    // not-a-regular-file sentence into one about a folder. The NoProc case keeps the file name and
    // gives the reason in a fixed sentence, with no error code.
    const Case cases[] = {
        {"open",
         {.kind = Failure::Open, .file = kFile, .code = System(ENOENT)},
         R"(Could not open "/saves/game.zst": No such file or directory.)"},
        {"examine",
         {.kind = Failure::Examine, .file = kFile, .code = System(EACCES)},
         R"(Could not examine "/saves/game.zst": Permission denied.)"},
        {"read",
         {.kind = Failure::Read, .file = kFile, .code = System(EIO)},
         R"(Could not read "/saves/game.zst": Input/output error.)"},
        {"write",
         {.kind = Failure::Write, .file = kFile, .code = System(EFBIG)},
         R"(Could not write "/saves/game.zst": File too large.)"},
        {"flush",
         {.kind = Failure::Flush, .file = kFile, .code = System(EIO)},
         R"(Could not save "/saves/game.zst" to disk: Input/output error.)"},
        {"close",
         {.kind = Failure::Close, .file = kFile, .code = System(EIO)},
         R"(Could not close "/saves/game.zst": Input/output error.)"},
        {"ended early",
         {.kind = Failure::EndedEarly, .file = kFile, .position = 5336},
         R"("/saves/game.zst" ended early: it has no byte at position 5336.)"},
        {"not a regular file",
         {.kind = Failure::NotRegularFile, .file = kFile},
         R"("/saves/game.zst" is not a regular file, so it cannot be a save state.)"},
        {"a folder",
         {.kind = Failure::NotRegularFile, .file = "/saves", .folder = true},
         R"("/saves" is a folder, so it cannot be a save state.)"},
        {"too short",
         {.kind = Failure::TooShort, .file = kFile, .size = 3979},
         R"("/saves/game.zst" is too short to be a save state: it has 3979 bytes, and a save )"
         R"(state has at least 5523.)"},
        {"too short by all but one byte",
         {.kind = Failure::TooShort, .file = kFile, .size = 1},
         R"("/saves/game.zst" is too short to be a save state: it has 1 byte, and a save state )"
         R"(has at least 5523.)"},
        {"empty",
         {.kind = Failure::TooShort, .file = kFile, .size = 0},
         R"("/saves/game.zst" is too short to be a save state: it has 0 bytes, and a save state )"
         R"(has at least 5523.)"},
        {"being written",
         {.kind = Failure::BeingWritten, .file = kFile},
         R"("/saves/game.zst" is being written by another program: it held other values at each )"
         R"(of three reads. Try again once it is done.)"},
        {"no /proc",
         {.kind = Failure::NoProc, .file = kFile},
         R"(Could not open "/saves/game.zst": /proc is not mounted, and the editor opens a file it )"
         R"(has looked at only through /proc, so that nothing put at the name meanwhile is )"
         R"(opened.)"},
        {"left hit points",
         {.kind = Failure::HitPointsRefused, .text = "70000", .box = HitPointBox::Left},
         R"(Left hit points must be a number from -32768 to 65535, and "70000" is not.)"},
        {"right hit points",
         {.kind = Failure::HitPointsRefused, .text = "7e4", .box = HitPointBox::Right},
         R"(Right hit points must be a number from -32768 to 65535, and "7e4" is not.)"},
    };
    // The cases are compared in the order listed, with the system text swapped in for EIO.
    ExpectWords(cases);
}

// An open for writing that the permissions refuse says why the file takes no writes; any other
// failed open, and a load's, keeps the system's reason alone.
TEST(FailureWordsTest, AnOpenForWritingThatIsRefusedSaysTheFileIsReadOnly) {
    // Only EACCES and EROFS with forWriting set get the read-only wording. ETXTBSY for writing,
    // and EACCES without forWriting, fall back to the plain open sentence with the system text.
    // The saving and undoing flags add the report of parts after the reason.
    const Case cases[] = {
        {"a read-only file",
         {.kind = Failure::Open, .file = kFile, .code = System(EACCES), .forWriting = true},
         R"("/saves/game.zst" cannot be opened for writing: it is read-only (Permission )"
         R"(denied).)"},
        {"a read-only file system",
         {.kind = Failure::Open, .file = kFile, .code = System(EROFS), .forWriting = true},
         R"("/saves/game.zst" cannot be opened for writing: it is on a read-only file )"
         R"(system.)"},
        {"another reason for writing",
         {.kind = Failure::Open, .file = kFile, .code = System(ETXTBSY), .forWriting = true},
         R"(Could not open "/saves/game.zst": Text file busy.)"},
        {"a load refused",
         {.kind = Failure::Open, .file = kFile, .code = System(EACCES)},
         R"(Could not open "/saves/game.zst": Permission denied.)"},
        {"a save refused, with what it wrote",
         {.kind = Failure::Open,
          .file = kFile,
          .code = System(EACCES),
          .forWriting = true,
          .saving = true,
          .unwritten = {Gold, LeftHitPoints, RightHitPoints}},
         R"("/saves/game.zst" cannot be opened for writing: it is read-only (Permission )"
         R"(denied). Nothing was written.)"},
        {"an undo refused on a later handle",
         {.kind = Failure::Open,
          .file = kFile,
          .code = System(EROFS),
          .forWriting = true,
          .undoing = true,
          .written = {Gold},
          .flushed = 1,
          .unwritten = {LeftHitPoints, RightHitPoints}},
         R"("/saves/game.zst" cannot be opened for writing: it is on a read-only file )"
         R"(system. Gold had been put back and flushed to disk. The left hit points and the )"
         R"(right hit points had not been put back.)"},
    };
    // The two flagged cases show the part report appended to the read-only sentence, as for any
    // other kind.
    ExpectWords(cases);
}

// The gold refusal gives the limits grouped as the user's locale groups digits, and the
// separators the reading takes: quoted, or named where they would show as nothing between the
// quotes.
TEST(FailureWordsTest, AGoldRefusalGivesTheLimitsAndSeparatorsOfTheLocale) {
    // Both limits are grouped by threes with the first separator given. With no group separators
    // the limits stay ungrouped, and the second clause about groups is dropped. Spaces are named
    // in words, while visible separators are quoted, and two separators are joined by "or". The
    // refused text is quoted as typed, whatever separators it holds.
    const Case cases[] = {
        {"English",
         {.kind = Failure::GoldRefused,
          .text = "abc",
          .decimalSeparator = ".",
          .groupSeparators = {","}},
         R"(Gold must be a number from -2,147,483,648 to 2,147,483,647 (a fraction is rounded )"
         R"(to a whole number), and "abc" is not one. Use "." before a fraction and "," between )"
         R"(groups of digits.)"},
        {"German",
         {.kind = Failure::GoldRefused,
          .text = "1,5e10",
          .decimalSeparator = ",",
          .groupSeparators = {"."}},
         R"(Gold must be a number from -2.147.483.648 to 2.147.483.647 (a fraction is rounded )"
         R"(to a whole number), and "1,5e10" is not one. Use "," before a fraction and "." )"
         R"(between groups of digits.)"},
        {"French, with a narrow no-break space and a typed space",
         {.kind = Failure::GoldRefused,
          .text = "12x",
          .decimalSeparator = ",",
          .groupSeparators = {"\u202F", " "}},
         "Gold must be a number from -2\u202F147\u202F483\u202F648 to 2\u202F147\u202F483\u202F647 "
         "(a fraction is rounded to a whole number), and \"12x\" is not one. Use \",\" before a "
         "fraction and a narrow no-break space or a space between groups of digits."},
        {"Austrian German, with a no-break space and a typed space",
         {.kind = Failure::GoldRefused,
          .text = "1.000",
          .decimalSeparator = ",",
          .groupSeparators = {"\u00A0", " "}},
         "Gold must be a number from -2\u00A0147\u00A0483\u00A0648 to 2\u00A0147\u00A0483\u00A0647 "
         "(a fraction is rounded to a whole number), and \"1.000\" is not one. Use \",\" before "
         "a fraction and a no-break space or a space between groups of digits."},
        {"a typed space alone",
         {.kind = Failure::GoldRefused,
          .text = "1,5",
          .decimalSeparator = ".",
          .groupSeparators = {" "}},
         R"(Gold must be a number from -2 147 483 648 to 2 147 483 647 (a fraction is rounded )"
         R"(to a whole number), and "1,5" is not one. Use "." before a fraction and a space )"
         R"(between groups of digits.)"},
        {"Swiss German, with a right single quotation mark and a typed apostrophe",
         {.kind = Failure::GoldRefused,
          .text = "1'0'",
          .decimalSeparator = ".",
          .groupSeparators = {"\u2019", "'"}},
         "Gold must be a number from -2\u2019147\u2019483\u2019648 to 2\u2019147\u2019483\u2019647 "
         "(a fraction is rounded to a whole number), and \"1'0'\" is not one. Use \".\" before a "
         "fraction and \"\u2019\" or \"'\" between groups of digits."},
        {"a locale that groups no digits",
         {.kind = Failure::GoldRefused, .text = "x", .decimalSeparator = "."},
         R"(Gold must be a number from -2147483648 to 2147483647 (a fraction is rounded to a )"
         R"(whole number), and "x" is not one. Use "." before a fraction.)"},
    };
    // Checked through the same helper, so a reason's text is swapped in only where glibc's EIO
    // words appear; none appear here.
    ExpectWords(cases);
}

// The facts of a save that stopped with `written` wholly written, the first `flushed` of them
// flushed, `partly` part-way and `unwritten` not begun.
[[nodiscard]] StateFailure Saving(StateFailure facts, std::vector<SavePart> written,
                                  std::size_t flushed, std::vector<SavePart> unwritten,
                                  std::optional<PartlyWritten> partly = std::nullopt) {
    // Overwrites file, written, flushed, partly and unwritten whatever the given facts held.
    // Callers therefore name only the kind and the fields that kind needs.
    facts.file = kFile;
    // Turns on the report of parts that follows the failure's own sentence.
    facts.saving = true;
    facts.written = std::move(written);
    // Counts from the front of written. With written {Gold, ItemList, LeftHitPoints} and flushed
    // 2, gold and the item list are reported as flushed and the left hit points as written but
    // maybe not in the file, as the "some flushed" case expects.
    facts.flushed = flushed;
    // A part partly written is reported between the written parts and the unwritten ones, with its
    // byte count.
    facts.partly = partly;
    facts.unwritten = std::move(unwritten);
    return facts;
}

[[nodiscard]] StateFailure Undoing(StateFailure facts, std::vector<SavePart> putBack,
                                   std::size_t flushed, std::vector<SavePart> notPutBack,
                                   std::optional<PartlyWritten> partly = std::nullopt) {
    // Builds the same facts as a save, then clears saving and sets undoing, so that the report
    // says "put back" where a save says "written".
    facts = Saving(std::move(facts), std::move(putBack), flushed, std::move(notPutBack), partly);
    facts.saving = false;
    facts.undoing = true;
    return facts;
}

// Each part falls into one of the reported states: written and flushed, written but maybe not in
// the file, partly written with its bytes, or not written. With nothing written and no part partly
// written, the report is "Nothing was written." alone.
TEST(FailureWordsTest, ASaveReportClaimsNoMoreThanIsKnown) {
    // Singular parts take "was" and the hit points take "were", as in "The right hit points were
    // partly written: 1 of their 2 bytes". A partly written gold gives "2 of its 4 bytes". When
    // flushed equals the number of written parts and nothing is unwritten, one sentence says every
    // part was flushed. Replaced adds that the flushed parts went into the file that was at the
    // name before.
    const Case cases[] = {
        {"nothing written",
         Saving({.kind = Failure::Open, .code = System(EACCES)}, {}, 0,
                {Gold, LeftHitPoints, RightHitPoints}),
         R"(Could not open "/saves/game.zst": Permission denied. Nothing was written.)"},
        {"a text refused before the file was opened",
         Saving({.kind = Failure::HitPointsRefused, .text = "7e4"}, {}, 0,
                {Gold, LeftHitPoints, RightHitPoints}),
         R"(Left hit points must be a number from -32768 to 65535, and "7e4" is not. Nothing )"
         R"(was written.)"},
        {"written, none flushed",
         Saving({.kind = Failure::Write, .code = System(ENOSPC)}, {Gold, SpellCount, SpellList}, 0,
                {ItemList, LeftHitPoints, RightHitPoints}),
         R"(Could not write "/saves/game.zst": No space left on device. Gold, the spell count )"
         R"(and the spell list had been written, but may not be in the file. The item list, the )"
         R"(left hit points and the right hit points had not been written.)"},
        {"some flushed",
         Saving({.kind = Failure::Flush, .code = System(EIO)}, {Gold, ItemList, LeftHitPoints}, 2,
                {RightHitPoints}),
         R"(Could not save "/saves/game.zst" to disk: Input/output error. Gold and the item )"
         R"(list had been written and flushed to disk. The left hit points had been written, but )"
         R"(may not be in the file. The right hit points had not been written.)"},
        {"every part flushed",
         Saving({.kind = Failure::Close, .code = System(EIO)},
                {Gold, LeftHitPoints, RightHitPoints}, 3, {}),
         R"(Could not close "/saves/game.zst": Input/output error. Every part of this save had )"
         R"(been written and flushed to disk.)"},
        {"another file at the name",
         Saving({.kind = Failure::Replaced}, {Gold}, 1, {LeftHitPoints, RightHitPoints}),
         R"("/saves/game.zst" was replaced by another file while it was being saved. Gold had )"
         R"(been written and flushed to disk, into the file that was at that name before. The )"
         R"(left hit points and the right hit points had not been written.)"},
        {"a part changed since the last look, after gold was written",
         Saving({.kind = Failure::ChangedSinceLook, .position = 5334, .part = LeftHitPoints},
                {Gold}, 1, {LeftHitPoints, RightHitPoints}),
         R"(Another program changed "/saves/game.zst" while it was being saved, after the editor )"
         R"(last looked at it. The save stopped before writing over its change to the left hit )"
         R"(points. Gold had been written and flushed to disk. The left hit points and the right )"
         R"(hit points had not been written.)"},
        {"the first part partly written",
         Saving({.kind = Failure::Write, .code = System(EFBIG)}, {}, 0,
                {LeftHitPoints, RightHitPoints}, PartlyWritten{Gold, 2}),
         R"(Could not write "/saves/game.zst": File too large. Gold was partly written: 2 of its )"
         R"(4 bytes. The left hit points and the right hit points had not been written.)"},
        {"a later part partly written, by one byte",
         Saving({.kind = Failure::Write, .code = System(ENOSPC)}, {Gold, SpellCount}, 0,
                {ItemList, LeftHitPoints, RightHitPoints}, PartlyWritten{SpellList, 1}),
         R"(Could not write "/saves/game.zst": No space left on device. Gold and the spell count )"
         R"(had been written, but may not be in the file. The spell list was partly written: 1 )"
         R"(of its 13 bytes. The item list, the left hit points and the right hit points had not )"
         R"(been written.)"},
        {"the last part partly written",
         Saving({.kind = Failure::Write, .code = System(EIO)}, {Gold, LeftHitPoints}, 2, {},
                PartlyWritten{RightHitPoints, 1}),
         R"(Could not write "/saves/game.zst": Input/output error. Gold and the left hit points )"
         R"(had been written and flushed to disk. The right hit points were partly written: 1 of )"
         R"(their 2 bytes.)"},
        {"size changed by another program",
         Saving({.kind = Failure::SizeChanged, .size = 6000, .newSize = 1}, {Gold}, 0,
                {LeftHitPoints, RightHitPoints}),
         R"(The size of "/saves/game.zst" changed from 6000 to 1 byte while it was being saved: )"
         R"(another program is writing it. Gold had been written, but may not be in the file. )"
         R"(The left hit points and the right hit points had not been written.)"},
        {"cut shorter, then lengthened by the save's own write",
         Saving({.kind = Failure::SizeChanged,
                 .size = 6000,
                 .newSize = 5335,
                 .lengthenedBy = LeftHitPoints},
                {Gold, LeftHitPoints}, 1, {RightHitPoints}),
         R"(The size of "/saves/game.zst" changed from 6000 to 5335 bytes while it was being )"
         R"(saved: another program cut it shorter, and this save's own write of the left hit )"
         R"(points, which ends there, made it that long again. Gold had been written and flushed )"
         R"(to disk. The left hit points had been written, but may not be in the file. The right )"
         R"(hit points had not been written.)"},
    };
    // The expected sentences give the byte counts of partly written parts from the facts alone,
    // with no length given by the test.
    ExpectWords(cases);
}

// An undo says why it refused and what it put back, with the same care as a save's report.
TEST(FailureWordsTest, AnUndoReportSaysWhyAndWhatWasPutBack) {
    // Four parts here, so the case with every part flushed passes 4.
    const std::vector<SavePart> all{Gold, ItemList, LeftHitPoints, RightHitPoints};
    // ChangedSinceSave names the part whose saved bytes are gone. Replaced says "Nothing was put
    // back." when nothing was, and otherwise sends the parts already put back into the file that
    // was at the name before. The size change with nothing put back says "since it was saved". The
    // one with lengthenedBy and parts put back says "while the save was being undone" and names
    // the undo's own write.
    const Case cases[] = {
        {"a range changed since the save",
         Undoing({.kind = Failure::ChangedSinceSave, .position = 5349, .part = SpellCount}, {}, 0,
                 {Gold, SpellCount}),
         R"(Could not undo the save of "/saves/game.zst": the file has changed since the save, )"
         R"(by another program: undoing would overwrite that change. The save's bytes for the )"
         R"(spell count are no longer there. Nothing was put back.)"},
        {"another file at the name", Undoing({.kind = Failure::Replaced}, {}, 0, all),
         R"("/saves/game.zst" is no longer the file that was saved: another file has been put )"
         R"(at that name since. Nothing was put back.)"},
        {"another file at the name of a later handle",
         Undoing({.kind = Failure::Replaced}, {Gold, ItemList}, 2, {LeftHitPoints, RightHitPoints}),
         R"("/saves/game.zst" is no longer the file that was saved: another file has been put )"
         R"(at that name since. Gold and the item list had been put back and flushed to disk, )"
         R"(into the file that was at that name before. The left hit points and the right hit )"
         R"(points had not been put back.)"},
        {"another size",
         Undoing({.kind = Failure::SizeChanged, .size = 6000, .newSize = 5999}, {}, 0, all),
         R"(The size of "/saves/game.zst" changed from 6000 to 5999 bytes since it was saved: )"
         R"(another program is writing it. Nothing was put back.)"},
        {"cut shorter, then lengthened by the undo's own write",
         Undoing({.kind = Failure::SizeChanged,
                  .size = 6000,
                  .newSize = 5523,
                  .lengthenedBy = ItemList},
                 {Gold, ItemList}, 0, {LeftHitPoints, RightHitPoints}),
         R"(The size of "/saves/game.zst" changed from 6000 to 5523 bytes while the save was )"
         R"(being undone: another program cut it shorter, and the undo's own write of the item )"
         R"(list, which ends there, made it that long again. Gold and the item list had been put )"
         R"(back, but may not be in the file. The left hit points and the right hit points had )"
         R"(not been put back.)"},
        {"a part partly put back",
         Undoing({.kind = Failure::Write, .code = System(EIO)}, {Gold}, 1,
                 {LeftHitPoints, RightHitPoints}, PartlyWritten{ItemList, 3}),
         R"(Could not write "/saves/game.zst": Input/output error. Gold had been put back and )"
         R"(flushed to disk. The item list was partly put back: 3 of its 96 bytes. The left hit )"
         R"(points and the right hit points had not been put back.)"},
        {"a hit-point word partly put back",
         Undoing({.kind = Failure::Write, .code = System(EIO)}, {Gold, ItemList}, 2,
                 {RightHitPoints}, PartlyWritten{LeftHitPoints, 1}),
         R"(Could not write "/saves/game.zst": Input/output error. Gold and the item list had )"
         R"(been put back and flushed to disk. The left hit points were partly put back: 1 of )"
         R"(their 2 bytes. The right hit points had not been put back.)"},
        {"the first flush failed",
         Undoing({.kind = Failure::Flush, .code = System(EIO)}, {Gold, ItemList}, 0,
                 {LeftHitPoints, RightHitPoints}),
         R"(Could not save "/saves/game.zst" to disk: Input/output error. Gold and the item list )"
         R"(had been put back, but may not be in the file. The left hit points and the right hit )"
         R"(points had not been put back.)"},
        {"every part flushed", Undoing({.kind = Failure::Close, .code = System(EIO)}, all, 4, {}),
         R"(Could not close "/saves/game.zst": Input/output error. Every part of the save had )"
         R"(been put back and flushed to disk.)"},
    };
    // The wording of undo reports mirrors the save cases above, with "put back" in place of
    // "written".
    ExpectWords(cases);
}

// A warning says the save or the undo is in the file; facts that do not show that are worded as
// the failure they are.
TEST(FailureWordsTest, AWarningSaysTheSaveIsInTheFile) {
    // Three parts, so flushed 3 means every written part reached the disk.
    const std::vector<SavePart> all{Gold, LeftHitPoints, RightHitPoints};
    // WarningWords gives the success wording with the close failure at its end only when every
    // part was flushed and none is left. With flushed 1 of 3, it falls back to the failure
    // wording: gold is flushed and the hit points are written but may not be in the file.
    const Case cases[] = {
        {"save", Saving({.kind = Failure::Close, .code = System(EIO)}, all, 3, {}),
         R"("/saves/game.zst" is saved: every part was written and flushed to disk, but closing )"
         R"(it afterwards failed: Input/output error.)"},
        {"undo", Undoing({.kind = Failure::Close, .code = System(EIO)}, all, 3, {}),
         R"(The save of "/saves/game.zst" is undone: every part was put back and flushed to )"
         R"(disk, but closing the file afterwards failed: Input/output error.)"},
        {"a close before the last flush",
         Saving({.kind = Failure::Close, .code = System(EIO)}, all, 1, {}),
         R"(Could not close "/saves/game.zst": Input/output error. Gold had been written and )"
         R"(flushed to disk. The left hit points and the right hit points had been written, but )"
         R"(may not be in the file.)"},
    };
    for (const Case& c : cases) {
        // WarningWords is checked directly here, not through ExpectWords, which calls
        // FailureWords.
        EXPECT_EQ(WarningWords(c.facts), WithSystemReasons(c.words)) << c.label;
    }
}

// What a name or a text holds is shown as it is: a "%2" in it is no place for an argument, and a
// byte that is not text shows as \xHH.
TEST(FailureWordsTest, NamesAndTextsAreShownAsTheyAre) {
    // "%2 100%", "%1" and "%n" in names and texts come out unchanged rather than taking arguments.
    // The expected text is a raw string, so its \xFF is four characters, while the name in the
    // facts holds the single byte 0xFF.
    const Case cases[] = {
        {"a name with %2",
         {.kind = Failure::TooShort, .file = "/saves/%2 100%.zst", .size = 7},
         R"("/saves/%2 100%.zst" is too short to be a save state: it has 7 bytes, and a save )"
         R"(state has at least 5523.)"},
        {"a name with %1, %n and a byte that is not text",
         {.kind = Failure::Open, .file = "/saves/%1%n\xFF.zst", .code = System(ENOENT)},
         R"(Could not open "/saves/%1%n\xFF.zst": No such file or directory.)"},
        {"a refused text with %1",
         {.kind = Failure::HitPointsRefused, .text = "%1%2", .box = HitPointBox::Right},
         R"(Right hit points must be a number from -32768 to 65535, and "%1%2" is not.)"},
    };
    // The same helper applies, so the reasons come out in this system's words.
    ExpectWords(cases);
}

// Every text goes through the lookup, in the context the translations know: here one that marks
// each text it is asked for.
TEST(FailureWordsTest, EveryTextGoesThroughTheLookup) {
    // Records the context of every lookup, to check after the call.
    std::vector<std::string> contexts;
    const Translate marking = [&](const char* context, const char* source, int n) {
        contexts.emplace_back(context);
        // A negative n means the text has no count. The partly-written sentence passes its byte
        // count, 2, which the marking shows as " n=2".
        return "<" + std::string(source) + (n < 0 ? "" : " n=" + std::to_string(n)) + ">";
    };
    const StateFailure facts =
        Saving({.kind = Failure::Write, .code = System(ENOSPC)}, {Gold, SpellCount}, 0,
               {LeftHitPoints}, PartlyWritten{SpellList, 2});
    // The nesting shows how the report is built: each part name is looked up alone, the "and" join
    // is a lookup of its own, and the sentence lookup wraps the joined names. The file name and
    // system reason sit inside the first sentence, not in lookups of their own. The name and
    // reason are used as they are, so this comparison needs no swap of the EIO text.
    EXPECT_EQ(FailureWords(facts, marking),
              R"(<Could not write "/saves/game.zst": No space left on device.> <<<gold> and <the )"
              R"(spell count>> had been written, but may not be in the file.> <<the spell list> )"
              R"(was partly written: 2 of its 13 bytes. n=2> <<the left hit points> had not been )"
              R"(written.>)");
    // Every lookup uses the FailureText context.
    EXPECT_EQ(contexts, std::vector<std::string>(contexts.size(), "FailureText"));
    // Nine lookups: the write sentence; gold, the spell count, their join and its sentence; the
    // spell list and its sentence; the left hit points and their sentence.
    EXPECT_EQ(contexts.size(), 9U);
}

// The names of the separators go through the lookup as well, and a visible one is quoted there.
TEST(FailureWordsTest, SeparatorNamesGoThroughTheLookup) {
    // Ignores context and count, and wraps only the source, so the output shows which pieces were
    // looked up.
    const Translate marking = [](const char*, const char* source, int) {
        return "<" + std::string(source) + ">";
    };
    // Each separator name is its own lookup, and so is each " or " between them. A visible
    // separator is quoted inside its lookup text. The decimal separator is quoted directly in the
    // sentence and is not looked up alone.
    const Case cases[] = {
        {"invisible",
         {.kind = Failure::GoldRefused,
          .text = "x",
          .decimalSeparator = ",",
          .groupSeparators = {"\u202F", "\u00A0", " "}},
         "<Gold must be a number from -2\u202F147\u202F483\u202F648 to "
         "2\u202F147\u202F483\u202F647 (a fraction is rounded to a whole number), and \"x\" is "
         "not one.> <Use \",\" before a fraction and <a narrow no-break space>< or ><a no-break "
         "space>< or ><a space> between groups of digits.>"},
        {"visible",
         {.kind = Failure::GoldRefused,
          .text = "x",
          .decimalSeparator = ".",
          .groupSeparators = {"\u2019", "'"}},
         "<Gold must be a number from -2\u2019147\u2019483\u2019648 to "
         "2\u2019147\u2019483\u2019647 (a fraction is rounded to a whole number), and \"x\" is "
         "not one.> <Use \".\" before a fraction and <\"\u2019\">< or ><\"'\"> between groups of "
         "digits.>"},
    };
    for (const Case& c : cases) {
        // The expected words are compared as written, with no system reason to swap.
        EXPECT_EQ(FailureWords(c.facts, marking), c.words) << c.label;
    }
}

}  // namespace
}  // namespace Process
