/*
 * Turns a StateFailure into sentences for the user, translated through a PhraseBook in the
 * "FailureText" context. FailureWords first says what failed: WhatFailed switches on the failure's
 * kind and fills a template with the file's display name and the reason, a size, a position or the
 * refused text. Then, for a save or an undo only, it adds what the file now holds.
 * WhatTheFileHolds builds that from kSaveOutcome or kUndoOutcome, one sentence per group of parts,
 * using PartName and List. WarningWords gives a single lighter sentence only for a close that
 * failed after every part was in the file, and otherwise words the failure as FailureWords does.
 */
#include "state/words/failure_words.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

#include "state/format/display_name.h"
#include "state/format/layout.h"
#include "state/words/text_template.h"
#include "state/words/translation_marks.h"

namespace Process {
namespace {

// The .ts files know these texts by this context: a new name would lose every translation.
constexpr const char* kContext = "FailureText";

// The sentences that say what a save or an undo left in the file, each whole for the
// translators. %1 is a list of parts.
struct Outcome {
    // Said alone when the failure left the file unchanged, as `everything` is said alone when
    // AllInTheFile holds. The other sentences are combined, one per group of parts.
    const char* nothing;
    const char* everything;
    const char* flushedIntoFormerFile;  // parts flushed into the file that was at the name before
    const char* flushed;                // parts flushed and closed
    const char* notFlushed;             // parts written through a handle that then failed
    PluralText partly;                  // %1 the part, %n of its %2 bytes
    PluralText partlyOfPlural;          // the same, for a part whose English name is plural
    const char* notWritten;             // parts never written
    const char* overwritten;            // parts another program wrote over once they were in
    const char* overwrittenPlural;      // the same, for several parts or one named in plural
    const char* intoDeletedFile;        // every part written went into a file since deleted
};

// Aggregate initialisation is positional, so these entries must follow the member order of Outcome
// exactly, or a sentence lands in the wrong case. Each PluralText pairs the marked text with its
// English wording for a count of one.
constexpr Outcome kSaveOutcome{
    QT_TRANSLATE_NOOP("FailureText", "Nothing was written."),
    QT_TRANSLATE_NOOP("FailureText",
                      "Every part of this save had been written and flushed to disk."),
    QT_TRANSLATE_NOOP("FailureText",
                      "%1 had been written and flushed to disk, into the file that was at that "
                      "name before."),
    QT_TRANSLATE_NOOP("FailureText", "%1 had been written and flushed to disk."),
    QT_TRANSLATE_NOOP("FailureText", "%1 had been written, but may not be in the file."),
    {QT_TRANSLATE_N_NOOP("FailureText", "%1 was partly written: %n of its %2 bytes."),
     "%1 was partly written: %n of its %2 bytes."},
    {QT_TRANSLATE_N_NOOP("FailureText", "%1 were partly written: %n of their %2 bytes."),
     "%1 were partly written: %n of their %2 bytes."},
    QT_TRANSLATE_NOOP("FailureText", "%1 had not been written."),
    QT_TRANSLATE_NOOP("FailureText",
                      "%1 was written, but another program has since written over it."),
    QT_TRANSLATE_NOOP("FailureText",
                      "%1 were written, but another program has since written over them."),
    QT_TRANSLATE_NOOP("FailureText",
                      "Nothing of this save is in a file: what had been written went into the "
                      "deleted file."),
};

// Mirrors kSaveOutcome slot for slot. WhatTheFileHolds picks it when the failure is an undo's.
constexpr Outcome kUndoOutcome{
    QT_TRANSLATE_NOOP("FailureText", "Nothing was put back."),
    QT_TRANSLATE_NOOP("FailureText",
                      "Every part of the save had been put back and flushed to disk."),
    QT_TRANSLATE_NOOP("FailureText",
                      "%1 had been put back and flushed to disk, into the file that was at that "
                      "name before."),
    QT_TRANSLATE_NOOP("FailureText", "%1 had been put back and flushed to disk."),
    QT_TRANSLATE_NOOP("FailureText", "%1 had been put back, but may not be in the file."),
    {QT_TRANSLATE_N_NOOP("FailureText", "%1 was partly put back: %n of its %2 bytes."),
     "%1 was partly put back: %n of its %2 bytes."},
    {QT_TRANSLATE_N_NOOP("FailureText", "%1 were partly put back: %n of their %2 bytes."),
     "%1 were partly put back: %n of their %2 bytes."},
    QT_TRANSLATE_NOOP("FailureText", "%1 had not been put back."),
    QT_TRANSLATE_NOOP("FailureText",
                      "%1 was put back, but another program has since written over it."),
    QT_TRANSLATE_NOOP("FailureText",
                      "%1 were put back, but another program has since written over them."),
    QT_TRANSLATE_NOOP("FailureText",
                      "Nothing of the undo is in a file: what had been put back went into the "
                      "deleted file."),
};

// %1 the file, %n its size, %2 the least size of a save state.
constexpr PluralText kTooShort{
    QT_TRANSLATE_N_NOOP("FailureText",
                        "\"%1\" is too short to be a save state: it has %n bytes, and a save "
                        "state has at least %2."),
    "\"%1\" is too short to be a save state: it has %n byte, and a save state has at least %2."};

// %1 the file, %2 its size before, %n its size now; where the save's or the undo's own write
// made it that size, %3 that part.
constexpr PluralText kResizedDuringSave{
    QT_TRANSLATE_N_NOOP("FailureText",
                        "The size of \"%1\" changed from %2 to %n bytes while it was being saved: "
                        "another program is writing it."),
    "The size of \"%1\" changed from %2 to %n byte while it was being saved: another program is "
    "writing it."};
// SizeChanged picks this one for an undo: there the size is compared with the size the save left.
constexpr PluralText kResizedSinceSave{
    QT_TRANSLATE_N_NOOP("FailureText",
                        "The size of \"%1\" changed from %2 to %n bytes since it was saved: "
                        "another program is writing it."),
    "The size of \"%1\" changed from %2 to %n byte since it was saved: another program is writing "
    "it."};
// Picked over kResizedDuringSave when the failure names the part whose own write ended at the new
// size.
constexpr PluralText kLengthenedBySave{
    QT_TRANSLATE_N_NOOP("FailureText",
                        "The size of \"%1\" changed from %2 to %n bytes while it was being saved: "
                        "another program cut it shorter, and this save's own write of %3, which "
                        "ends there, made it that long again."),
    "The size of \"%1\" changed from %2 to %n byte while it was being saved: another program cut "
    "it shorter, and this save's own write of %3, which ends there, made it that long again."};
// The undo's counterpart of kLengthenedBySave. SizeChanged fills %3 with the part's name.
constexpr PluralText kLengthenedByUndo{
    QT_TRANSLATE_N_NOOP("FailureText",
                        "The size of \"%1\" changed from %2 to %n bytes while the save was being "
                        "undone: another program cut it shorter, and the undo's own write of %3, "
                        "which ends there, made it that long again."),
    "The size of \"%1\" changed from %2 to %n byte while the save was being undone: another "
    "program cut it shorter, and the undo's own write of %3, which ends there, made it that long "
    "again."};

// Plain decimal with no grouping, for example 1234 gives "1234". Used for sizes, positions and
// byte widths.
[[nodiscard]] std::string Number(std::uint64_t number) {
    return std::to_string(number);
}

// Gives the translated name of each listed part. It is lowercase, so a sentence that starts with
// it relies on Capitalised.
[[nodiscard]] std::string PartName(const PhraseBook& words, SavePart part) {
    switch (part) {
        case SavePart::Gold:
            return words.Say(QT_TRANSLATE_NOOP("FailureText", "gold"));
        case SavePart::SpellCount:
            return words.Say(QT_TRANSLATE_NOOP("FailureText", "the spell count"));
        case SavePart::SpellList:
            return words.Say(QT_TRANSLATE_NOOP("FailureText", "the spell list"));
        case SavePart::ItemList:
            return words.Say(QT_TRANSLATE_NOOP("FailureText", "the item list"));
        case SavePart::LeftHitPoints:
            return words.Say(QT_TRANSLATE_NOOP("FailureText", "the left hit points"));
        case SavePart::RightHitPoints:
            return words.Say(QT_TRANSLATE_NOOP("FailureText", "the right hit points"));
    }
    // Reached only for a value outside the listed cases, and then the name is empty.
    return {};
}

// Whether the part's English name takes a plural verb: "the left hit points were".
[[nodiscard]] bool NamedInPlural(SavePart part) {
    // Only the two hit-point parts take the plural verb. This picks the `partlyOfPlural` and
    // `overwrittenPlural` variants.
    return part == SavePart::LeftHitPoints || part == SavePart::RightHitPoints;
}

// "gold", "gold and the spell count", "gold, the spell count and the item list"
[[nodiscard]] std::string List(const PhraseBook& words, std::span<const SavePart> parts) {
    // Builds the list by nesting. For Gold, SpellCount and ItemList: i=0 gives "gold"; i=1 is not
    // last, so "gold, the spell count"; i=2 is last, so it adds " and the item list". One part
    // gives its name alone, and an empty span gives an empty string.
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string name = PartName(words, parts[i]);
        if (i == 0) {
            list = name;
        } else if (i + 1 == parts.size()) {
            //: the last two of a list
            list = words.Say(QT_TRANSLATE_NOOP("FailureText", "%1 and %2"), {list, name});
        } else {
            //: an earlier item of a list
            list = words.Say(QT_TRANSLATE_NOOP("FailureText", "%1, %2"), {list, name});
        }
    }
    return list;
}

// %1 the file, %2 the system's reason.
[[nodiscard]] const char* SystemCallFailed(Failure kind) {
    // Close and any kind not listed share the close text. WhatFailed calls this only for the six
    // system-call kinds.
    switch (kind) {
        case Failure::Open:
            return QT_TRANSLATE_NOOP("FailureText", "Could not open \"%1\": %2.");
        case Failure::Examine:
            return QT_TRANSLATE_NOOP("FailureText", "Could not examine \"%1\": %2.");
        case Failure::Read:
            return QT_TRANSLATE_NOOP("FailureText", "Could not read \"%1\": %2.");
        case Failure::Write:
            return QT_TRANSLATE_NOOP("FailureText", "Could not write \"%1\": %2.");
        case Failure::Flush:
            return QT_TRANSLATE_NOOP("FailureText", "Could not save \"%1\" to disk: %2.");
        case Failure::Close:
        default:
            return QT_TRANSLATE_NOOP("FailureText", "Could not close \"%1\": %2.");
    }
}

// `number` with `separator` between groups of three digits: "-2,147,483,648", or without one
// "-2147483648".
[[nodiscard]] std::string Grouped(std::int64_t number, std::string_view separator) {
    // Here it is called only with the int32 limits, so negating fits in int64. Trace for
    // -2147483648: the digits are "2147483648", 10 long. A separator goes before i=1, 4 and 7,
    // where (10-i)%3==0, giving "-2,147,483,648".
    const std::string digits = std::to_string(number < 0 ? -number : number);
    std::string text = number < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += separator;
        }
        text += digits[i];
    }
    return text;
}

// A separator quoted, or named where it would show as nothing between the quotes.
[[nodiscard]] std::string SeparatorWords(const PhraseBook& words, const std::string& separator) {
    // Space-like separators are named, because between quotes they would look like nothing.
    if (separator == " ") {
        return words.Say(QT_TRANSLATE_NOOP("FailureText", "a space"));
    }
    if (separator == "\u00A0") {
        return words.Say(QT_TRANSLATE_NOOP("FailureText", "a no-break space"));
    }
    if (separator == "\u202F") {
        return words.Say(QT_TRANSLATE_NOOP("FailureText", "a narrow no-break space"));
    }
    // Any other separator is quoted, for example "," gives "\",\"".
    return words.Say(QT_TRANSLATE_NOOP("FailureText", "\"%1\""), {separator});
}

// The limits are grouped as the user's locale groups digits, with its own separator, which the
// reading takes; the sign is the "-" it takes.
[[nodiscard]] std::string GoldRefused(const PhraseBook& words, const StateFailure& f) {
    // The limits are grouped with the first accepted separator. With none, the view is empty and
    // the limits print ungrouped, as "-2147483648".
    const std::string_view own =
        f.groupSeparators.empty() ? std::string_view() : f.groupSeparators.front();
    const std::string start = words.Say(
        //: %1 and %2 the least and the greatest gold, %3 the refused text
        QT_TRANSLATE_NOOP("FailureText",
                          "Gold must be a number from %1 to %2 (a fraction is rounded to a whole "
                          "number), and \"%3\" is not one."),
        {Grouped(std::numeric_limits<std::int32_t>::min(), own),
         Grouped(std::numeric_limits<std::int32_t>::max(), own), f.text});
    // Without group separators, only the decimal hint follows the first sentence.
    if (f.groupSeparators.empty()) {
        return start + ' ' +
               words.Say(
                   //: %1 the decimal separator
                   QT_TRANSLATE_NOOP("FailureText", "Use \"%1\" before a fraction."),
                   {f.decimalSeparator});
    }
    std::string groups;
    // The alternatives are joined by a translated " or ". For example "." and " " give "\".\" or a
    // space".
    for (std::size_t i = 0; i < f.groupSeparators.size(); ++i) {
        groups += i == 0 ? "" : words.Say(QT_TRANSLATE_NOOP("FailureText", " or "));
        groups += SeparatorWords(words, f.groupSeparators[i]);
    }
    return start + ' ' +
           words.Say(
               //: %1 the decimal separator, %2 the group separators, each quoted or named
               //: ("a no-break space"), joined by " or "
               QT_TRANSLATE_NOOP("FailureText",
                                 "Use \"%1\" before a fraction and %2 between groups of digits."),
               {f.decimalSeparator, groups});
}

// A save or an undo opens a file it could read for writing: what permissions refuse then is the
// writing, to the file or to its whole file system. %1 the file, %2 the system's reason.
[[nodiscard]] const char* OpenRefused(const StateFailure& f) {
    // Only an open for writing gets these texts. nullptr sends WhatFailed to the generic open
    // sentence.
    if (!f.forWriting) {
        return nullptr;
    }
    // std::error_code compares with std::errc through the generic category, so this matches
    // whatever platform code maps to it.
    if (f.code == std::errc::permission_denied) {
        return QT_TRANSLATE_NOOP("FailureText",
                                 "\"%1\" cannot be opened for writing: it is read-only (%2).");
    }
    // This text has no %2, so the reason WhatFailed passes is dropped.
    if (f.code == std::errc::read_only_file_system) {
        return QT_TRANSLATE_NOOP("FailureText",
                                 "\"%1\" cannot be opened for writing: it is on a read-only file "
                                 "system.");
    }
    return nullptr;
}

[[nodiscard]] std::string SizeChanged(const PhraseBook& words, const StateFailure& f,
                                      const std::string& file) {
    // lengthenedBy is set when the part's own write ended where the file now ends. %3 names that
    // part.
    if (f.lengthenedBy) {
        return words.SayCounted(f.undoing ? kLengthenedByUndo : kLengthenedBySave, f.newSize,
                                {file, Number(f.size), PartName(words, *f.lengthenedBy)});
    }
    // newSize is the count that picks the plural form, and f.size is the earlier size.
    return words.SayCounted(f.undoing ? kResizedSinceSave : kResizedDuringSave, f.newSize,
                            {file, Number(f.size)});
}

// Why a call failed: the system's reason, or the browser's.
[[nodiscard]] std::string Why(const StateFailure& f) {
    // A nonzero error code wins over the text reason. With no code, the reason is used as it
    // stands.
    return f.code ? f.code.message() : f.reason;
}

[[nodiscard]] std::string WhatFailed(const PhraseBook& words, const StateFailure& f) {
    // The name as shown to the user goes into every sentence as %1.
    const std::string file = DisplayName(f.file);
    switch (f.kind) {
        case Failure::Open:
            // A read-only file or file system gets its own sentence. Other open errors fall
            // through to the generic text.
            if (const char* refused = OpenRefused(f)) {
                return words.Say(refused, {file, Why(f)});
            }
            return words.Say(SystemCallFailed(f.kind), {file, Why(f)});
        case Failure::Examine:
        case Failure::Read:
        case Failure::Write:
        case Failure::Flush:
        case Failure::Close:
            return words.Say(SystemCallFailed(f.kind), {file, Why(f)});
        // Reports the position of the first missing byte.
        case Failure::EndedEarly:
            return words.Say(
                QT_TRANSLATE_NOOP("FailureText",
                                  "\"%1\" ended early: it has no byte at position %2."),
                {file, Number(f.position)});
        // A folder gets its own wording. Anything else that is not a regular file shares one
        // sentence.
        case Failure::NotRegularFile:
            return words.Say(
                f.folder ? QT_TRANSLATE_NOOP("FailureText",
                                             "\"%1\" is a folder, so it cannot be a save state.")
                         : QT_TRANSLATE_NOOP("FailureText",
                                             "\"%1\" is not a regular file, so it cannot be a "
                                             "save state."),
                {file});
        case Failure::TooShort:
            // The file's size picks the plural form. The least size is %2.
            return words.SayCounted(kTooShort, f.size, {file, Number(f.minimum)});
        case Failure::Replaced:
            // For an undo, the name leads to another file since the save. For a save, the file was
            // replaced during the save itself.
            return words.Say(
                f.undoing ? QT_TRANSLATE_NOOP("FailureText",
                                              "\"%1\" is no longer the file that was saved: "
                                              "another file has been put at that name since.")
                          : QT_TRANSLATE_NOOP("FailureText",
                                              "\"%1\" was replaced by another file while it was "
                                              "being saved."),
                {file});
        case Failure::SizeChanged:
            return SizeChanged(words, f, file);
        case Failure::ChangedSinceSave:
            // Two sentences: the refusal, then the part whose saved bytes are gone.
            return words.Say(QT_TRANSLATE_NOOP("FailureText",
                                               "Could not undo the save of \"%1\": the file has "
                                               "changed since the save, by another program: "
                                               "undoing would overwrite that change."),
                             {file}) +
                   ' ' +
                   words.Say(QT_TRANSLATE_NOOP("FailureText",
                                               "The save's bytes for %1 are no longer there."),
                             {PartName(words, f.part)});
        case Failure::ChangedSinceLook:
            // Says which part's change the save stopped short of overwriting.
            return words.Say(QT_TRANSLATE_NOOP("FailureText",
                                               "Another program changed \"%1\" while it was "
                                               "being saved, after the editor last looked at it."),
                             {file}) +
                   ' ' +
                   words.Say(QT_TRANSLATE_NOOP("FailureText",
                                               "The save stopped before writing over its change "
                                               "to %1."),
                             {PartName(words, f.part)});
        case Failure::Overwritten:
            return words.Say(
                f.undoing ? QT_TRANSLATE_NOOP("FailureText",
                                              "Another program wrote into \"%1\" while the save "
                                              "was being undone.")
                          : QT_TRANSLATE_NOOP("FailureText",
                                              "Another program wrote into \"%1\" while it was "
                                              "being saved."),
                {file});
        case Failure::Deleted:
            return words.Say(
                f.undoing ? QT_TRANSLATE_NOOP("FailureText",
                                              "\"%1\" was deleted while the save was being "
                                              "undone.")
                          : QT_TRANSLATE_NOOP("FailureText",
                                              "\"%1\" was deleted while it was being saved."),
                {file});
        // The text claims three reads with other values each time; that count comes from the
        // reading code, not from here.
        case Failure::BeingWritten:
            return words.Say(QT_TRANSLATE_NOOP("FailureText",
                                               "\"%1\" is being written by another program: "
                                               "it held other values at each of three reads. "
                                               "Try again once it is done."),
                             {file});
        case Failure::NoProc:
            return words.Say(QT_TRANSLATE_NOOP("FailureText",
                                               "Could not open \"%1\": /proc is not mounted, "
                                               "and the editor opens a file it has looked at only "
                                               "through /proc, so that nothing put at the name "
                                               "meanwhile is opened."),
                             {file});
        case Failure::GoldRefused:
            return GoldRefused(words, f);
        case Failure::HitPointsRefused:
            // Without group separators: the hit points' reading takes none, and would read
            // "32,768" as 32.
            return words.Say(f.box == HitPointBox::Left
                                 ? QT_TRANSLATE_NOOP("FailureText",
                                                     "Left hit points must be a number from "
                                                     "-32768 to 65535, and \"%1\" is not.")
                                 : QT_TRANSLATE_NOOP("FailureText",
                                                     "Right hit points must be a number from "
                                                     "-32768 to 65535, and \"%1\" is not."),
                             {f.text});
    }
    // Reached only for a kind outside the switch, and then the text is empty.
    return {};
}

// Whether the name no longer led to the file the earlier parts went into: another file, a folder or
// a device, or nothing at all.
[[nodiscard]] bool NameLeadsElsewhere(const StateFailure& f) {
    // A missing file on open counts too, since the name then leads to nothing. This picks the
    // "into the file that was at that name before" sentence.
    return f.kind == Failure::Replaced || f.kind == Failure::NotRegularFile ||
           (f.kind == Failure::Open && f.code == std::errc::no_such_file_or_directory);
}

// Whether every part of the save or the undo was written and flushed.
[[nodiscard]] bool AllInTheFile(const StateFailure& f) {
    // Needs at least one written part, so an empty save is not "everything". Deleted is excluded,
    // because its writes went into a file no longer at the name.
    return f.kind != Failure::Deleted && !f.written.empty() && !f.partly && f.unwritten.empty() &&
           f.WrittenNotFlushed().empty() && f.overwritten.empty();
}

// The `parts` but those another program wrote over.
[[nodiscard]] std::vector<SavePart> NotOverwritten(const StateFailure& f,
                                                   std::span<const SavePart> parts) {
    // Keeps the order of `parts`, with a linear search of overwritten for each.
    std::vector<SavePart> kept;
    for (const SavePart part : parts) {
        if (std::find(f.overwritten.begin(), f.overwritten.end(), part) == f.overwritten.end()) {
            kept.push_back(part);
        }
    }
    return kept;
}

// Claims no more than is known: parts flushed and closed are in the file, parts written through
// a handle that then failed may not be. An undo puts the parts of its save back.
[[nodiscard]] std::string WhatTheFileHolds(const PhraseBook& words, const StateFailure& f) {
    // One Outcome table serves both cases, so the branches below read the same for save and undo.
    const Outcome& outcome = f.undoing ? kUndoOutcome : kSaveOutcome;
    // Unchanged file: a single sentence, with no lists.
    if (!f.ChangedTheFile()) {
        return words.Say(outcome.nothing);
    }
    if (AllInTheFile(f)) {
        return words.Say(outcome.everything);
    }
    // A deleted file replaces every other sentence: nothing written is at the name any more.
    if (f.kind == Failure::Deleted) {
        return words.Say(outcome.intoDeletedFile);
    }
    std::vector<std::string> sentences;
    // The sentence order is fixed: flushed, overwritten, unflushed, partly written, unwritten.
    // Overwritten parts are removed from both written lists, so each part is named once.
    if (const auto sure = NotOverwritten(f, f.WrittenAndFlushed()); !sure.empty()) {
        sentences.push_back(
            words.Say(NameLeadsElsewhere(f) ? outcome.flushedIntoFormerFile : outcome.flushed,
                      {List(words, sure)}));
    }
    if (!f.overwritten.empty()) {
        // Plural for several parts, or for one whose name is plural, as LeftHitPoints alone.
        const bool plural = f.overwritten.size() > 1 || NamedInPlural(f.overwritten.front());
        sentences.push_back(words.Say(plural ? outcome.overwrittenPlural : outcome.overwritten,
                                      {List(words, f.overwritten)}));
    }
    if (const auto unsure = NotOverwritten(f, f.WrittenNotFlushed()); !unsure.empty()) {
        sentences.push_back(words.Say(outcome.notFlushed, {List(words, unsure)}));
    }
    // The count is the bytes written. %2 is the part's full width from RangeOf, as in "%1 was
    // partly written: 3 of its 4 bytes".
    if (f.partly) {
        sentences.push_back(words.SayCounted(
            NamedInPlural(f.partly->part) ? outcome.partlyOfPlural : outcome.partly,
            f.partly->bytes,
            {PartName(words, f.partly->part), Number(RangeOf(f.partly->part).width)}));
    }
    if (!f.unwritten.empty()) {
        sentences.push_back(words.Say(outcome.notWritten, {List(words, f.unwritten)}));
    }
    // Sentences are joined by single spaces, each capitalised, since a list may start with "gold".
    std::string text;
    for (const std::string& sentence : sentences) {
        text += text.empty() ? "" : " ";
        text += Capitalised(sentence);
    }
    return text;
}

}  // namespace

// One PhraseBook serves every helper, so all texts share the "FailureText" context.
std::string FailureWords(const StateFailure& failure, const Translate& translate) {
    const PhraseBook words(kContext, translate);
    std::string text = WhatFailed(words, failure);
    // Holdings are added only when a save or an undo was under way. A failed read gets the
    // WhatFailed sentence alone.
    if (failure.saving || failure.undoing) {
        text += ' ';
        text += WhatTheFileHolds(words, failure);
    }
    return text;
}

std::string WarningWords(const StateFailure& warning, const Translate& translate) {
    // Only a failed close after everything reached the file gets the lighter wording. Any other
    // warning reads as a failure.
    if (warning.kind != Failure::Close || !AllInTheFile(warning)) {
        return FailureWords(warning, translate);
    }
    const PhraseBook words(kContext, translate);
    // The reason comes from the error code's message directly, not through Why, so a text reason
    // is not used here.
    return words.Say(
        warning.undoing
            ? QT_TRANSLATE_NOOP("FailureText",
                                "The save of \"%1\" is undone: every part was put back and "
                                "flushed to disk, but closing the file afterwards failed: %2.")
            : QT_TRANSLATE_NOOP("FailureText",
                                "\"%1\" is saved: every part was written and flushed to disk, "
                                "but closing it afterwards failed: %2."),
        {DisplayName(warning.file), warning.code.message()});
}

}  // namespace Process
