/*
 * Turns a StateFailure into a one-line log summary. The line has a short phrase for the kind, then
 * the quoted display name of the file, or the refused text for the two text refusals. Last come
 * the figures the kind carries, if any. StateError uses this line as its what().
 */
#include "state/format/state_error.h"

#include <string_view>

#include "state/format/display_name.h"

namespace Process {
namespace {

[[nodiscard]] std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted += text;
    quoted += '"';
    return quoted;
}

// Only NotRegularFile and HitPointsRefused look at more than the kind, to pick between two
// phrases.
[[nodiscard]] std::string_view WhatFailed(const StateFailure& f) {
    switch (f.kind) {
        case Failure::Open:
            return "open failed";
        case Failure::Examine:
            return "examine failed";
        case Failure::Read:
            return "read failed";
        case Failure::Write:
            return "write failed";
        case Failure::Flush:
            return "flush failed";
        case Failure::Close:
            return "close failed";
        case Failure::EndedEarly:
            return "ended early";
        case Failure::NotRegularFile:
            return f.folder ? "a folder" : "not a regular file";
        case Failure::TooShort:
            return "too short";
        case Failure::Replaced:
            return "replaced";
        case Failure::SizeChanged:
            return "size changed";
        case Failure::ChangedSinceSave:
            return "changed since the save";
        case Failure::Overwritten:
            return "written over";
        case Failure::Deleted:
            return "deleted";
        case Failure::ChangedSinceLook:
            return "changed since the look";
        case Failure::BeingWritten:
            return "being written";
        case Failure::NoProc:
            return "no /proc";
        case Failure::GoldRefused:
            return "gold refused";
        case Failure::HitPointsRefused:
            return f.box == HitPointBox::Left ? "left hit points refused"
                                              : "right hit points refused";
    }
    // Reached only for a value outside the enumerators.
    return "failed";
}

// The figures of the kinds that have them.
[[nodiscard]] std::string Figures(const StateFailure& f) {
    // Positions are written as 1-based numbers. The size kinds give counts, such as "100 of" the
    // minimum.
    switch (f.kind) {
        case Failure::EndedEarly:
        case Failure::ChangedSinceSave:
        case Failure::ChangedSinceLook:
            return "at position " + std::to_string(f.position);
        case Failure::TooShort:
            return std::to_string(f.size) + " of " + std::to_string(f.minimum) + " bytes";
        case Failure::SizeChanged:
            return std::to_string(f.size) + " to " + std::to_string(f.newSize) + " bytes";
        default:
            // An error_code with value zero is false, so kinds without a system reason get no
            // figures.
            return f.code ? f.code.message() : "";
    }
}

}  // namespace

std::string Summary(const StateFailure& failure) {
    const bool refusedText =
        failure.kind == Failure::GoldRefused || failure.kind == Failure::HitPointsRefused;
    std::string line(WhatFailed(failure));
    line += ": ";
    // A refused text has no file name, so the text itself is quoted, as in `gold refused: "abc"`.
    line += Quoted(refusedText ? failure.text : DisplayName(failure.file));
    // An empty result drops the second ": " separator.
    if (const std::string figures = Figures(failure); !figures.empty()) {
        line += ": ";
        line += figures;
    }
    return line;
}

}  // namespace Process
