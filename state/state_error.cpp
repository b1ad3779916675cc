/*
 * Turns a StateFailure into the message shown to the user. WhatFailed says what failed and why.
 * For a save or an undo, WhatTheFileHolds adds which parts are in the file, and Describe joins the
 * two. PartName and List put parts into prose, Capitalised lets such a list start a sentence, and
 * Quoted wraps the file name and refused texts.
 */
#include "state/state_error.h"

#include <span>
#include <string_view>

namespace Process {
namespace {

[[nodiscard]] std::string_view PartName(SavePart part) {
    switch (part) {
        case SavePart::Gold:
            return "gold";
        case SavePart::SpellCount:
            return "the spell count";
        case SavePart::SpellList:
            return "the spell list";
        case SavePart::ItemList:
            return "the item list";
        case SavePart::LeftHitPoints:
            return "the left hit points";
        case SavePart::RightHitPoints:
            return "the right hit points";
    }
    // Reached only for a value none of the cases name, which then adds an empty name to the list.
    return "";
}

// "gold", "gold and the spell count", "gold, the spell count and the item list"
[[nodiscard]] std::string List(std::span<const SavePart> parts) {
    std::string list;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The separator goes before each part: nothing for the first, " and " for the last, ", "
        // otherwise. For three parts, i = 0, 1, 2 gives "", ", ", " and ".
        list += i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ";
        list += PartName(parts[i]);
    }
    return list;
}

[[nodiscard]] std::string Capitalised(std::string text) {
    // Only an ASCII lowercase first letter is shifted to uppercase; an empty text or any other
    // first character comes back as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

[[nodiscard]] std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

[[nodiscard]] std::string WhatFailed(const StateFailure& f) {
    const std::string file = Quoted(f.file);
    // The reason is taken for every kind, but only the six cases from Open to Close put it in the
    // message.
    const std::string reason = f.code.message();
    switch (f.kind) {
        case Failure::Open:
            return "Could not open " + file + ": " + reason + ".";
        case Failure::Examine:
            return "Could not examine " + file + ": " + reason + ".";
        case Failure::Read:
            return "Could not read " + file + ": " + reason + ".";
        case Failure::Write:
            return "Could not write " + file + ": " + reason + ".";
        case Failure::Flush:
            return "Could not save " + file + " to disk: " + reason + ".";
        case Failure::Close:
            return "Could not close " + file + ": " + reason + ".";
        case Failure::EndedEarly:
            // StateFile::Transfer stores here the 1-based position of the first byte it could not
            // move.
            return file + " ended early: it has no byte at position " + std::to_string(f.position) +
                   ".";
        case Failure::NotRegularFile:
            return file + " is not a regular file, so it cannot be a save state.";
        case Failure::TooShort:
            return file + " is too short to be a save state: it has " + std::to_string(f.size) +
                   " bytes, and a save state has at least " + std::to_string(f.minimum) + ".";
        case Failure::Replaced:
            // The wording depends on whether an undo or a save met the other file.
            return f.undoing ? file +
                                   " is no longer the file that was saved: another file has "
                                   "been put at that name since."
                             : file + " was replaced by another file while it was being saved.";
        case Failure::SizeChanged:
            return "The size of " + file + " changed from " + std::to_string(f.size) + " to " +
                   std::to_string(f.newSize) +
                   (f.undoing ? " bytes since it was saved" : " bytes while it was being saved") +
                   (f.lengthenedBy ? ": another program cut it shorter, and the write of " +
                                         std::string(PartName(*f.lengthenedBy)) +
                                         ", which ends there, made it that long again."
                                   : ": another program is writing it.");
        case Failure::ChangedSinceSave:
            return "Could not undo the save of " + file +
                   ": the file has changed since the save, by another program: undoing would "
                   "overwrite that change. The save's bytes for " +
                   std::string(PartName(f.part)) + " are no longer there.";
        case Failure::GoldRefused: {
            std::string groups;
            // Each group separator is quoted and joined to the next by " or ". With none, the
            // sentence ends after the decimal separator.
            for (std::size_t i = 0; i < f.groupSeparators.size(); ++i) {
                groups += i == 0 ? "" : " or ";
                groups += Quoted(f.groupSeparators[i]);
            }
            return "Gold must be a whole number from -2147483648 to 2147483647, and " +
                   Quoted(f.text) + " is not. It may have " + Quoted(f.decimalSeparator) +
                   " before a fraction" + (groups.empty() ? "" : " and " + groups) +
                   (groups.empty() ? "." : " between groups of digits.");
        }
        case Failure::HitPointsRefused:
            return std::string(f.box == HitPointBox::Left ? "Left" : "Right") +
                   " hit points must be a number from -32768 to 65535, and " + Quoted(f.text) +
                   " is not.";
    }
    return "";
}

// What the file holds now, claiming no more than is known: parts flushed and closed are in it,
// parts written through a handle that then failed may not be. An undo puts parts back.
[[nodiscard]] std::string WhatTheFileHolds(const StateFailure& f) {
    const std::string done = f.undoing ? "put back" : "written";
    // A failure before any byte changed takes one sentence and lists no parts.
    if (!f.ChangedTheFile()) {
        return "Nothing was " + done + ".";
    }
    const auto sure = f.WrittenAndFlushed();
    const auto unsure = f.WrittenNotFlushed();
    // When every part is in and flushed and none is partial, one sentence covers it. An undo
    // speaks of "the" save, a save of "this" one.
    if (f.unwritten.empty() && unsure.empty() && !f.partly) {
        return std::string("Every part of ") + (f.undoing ? "the" : "this") + " save had been " +
               done + " and flushed to disk.";
    }
    std::string text;
    if (!sure.empty()) {
        text +=
            Capitalised(List(sure)) + " had been " + done + " and flushed to disk" +
            (f.kind == Failure::Replaced ? ", into the file that was at that name before" : "") +
            ".";
    }
    if (!unsure.empty()) {
        // Sentences are joined by a space only when one already precedes.
        text += text.empty() ? "" : " ";
        text += Capitalised(List(unsure)) + " had been " + done + ", but may not be in the file.";
    }
    if (f.partly) {
        text += text.empty() ? "" : " ";
        // The full width comes from the part's range. For a part 4 bytes wide of which 2 went in,
        // it reads "… was partly written: 2 of its 4 bytes."
        const std::size_t width = RangeOf(f.partly->part).width;
        text += Capitalised(std::string(PartName(f.partly->part))) + " was partly " + done + ": " +
                std::to_string(f.partly->bytes) + " of its " + std::to_string(width) + " bytes.";
    }
    if (!f.unwritten.empty()) {
        text += ' ';
        text += Capitalised(List(f.unwritten)) + " had not been " + done + ".";
    }
    return text;
}

}  // namespace

std::string Describe(const StateFailure& failure) {
    std::string text = WhatFailed(failure);
    // Only a save or an undo says what the file holds; a failed load reports just what failed.
    if (failure.saving || failure.undoing) {
        text += ' ';
        text += WhatTheFileHolds(failure);
    }
    return text;
}

}  // namespace Process
