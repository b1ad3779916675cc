// A failure's line for logs: what failed, the file or the refused text, and the reason or the
// figures.

#include "state/format/state_error.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace Process {
namespace {

// Each row pairs the facts of a failure with the exact line what() must give; only the fields a
// kind reads are set, and the Replaced row's saving flag shows nowhere in its line.
TEST(StateErrorTest, WhatSaysTheFailureInOneLine) {
    struct Case {
        StateFailure facts;
        std::string line;
    };
    // One EFBIG code serves the open, write and flush rows, so each of those lines ends with the
    // standard message for that error.
    const std::error_code tooLarge(EFBIG, std::generic_category());
    const Case cases[] = {
        {{.kind = Failure::Write, .file = "t.zs1", .code = tooLarge},
         R"(write failed: "t.zs1": File too large)"},
        {{.kind = Failure::Flush, .file = "t.zs1", .code = tooLarge},
         R"(flush failed: "t.zs1": File too large)"},
        {{.kind = Failure::EndedEarly, .file = "t.zs1", .position = 5336},
         R"(ended early: "t.zs1": at position 5336)"},
        {{.kind = Failure::NotRegularFile, .file = "saves", .folder = true},
         R"(a folder: "saves")"},
        {{.kind = Failure::NotRegularFile, .file = "fifo"}, R"(not a regular file: "fifo")"},
        {{.kind = Failure::TooShort, .file = "t.zs1", .size = 100},
         R"(too short: "t.zs1": 100 of 5523 bytes)"},
        {{.kind = Failure::Replaced, .file = "t.zs1", .saving = true}, R"(replaced: "t.zs1")"},
        {{.kind = Failure::SizeChanged, .file = "t.zs1", .size = 6000, .newSize = 5335},
         R"(size changed: "t.zs1": 6000 to 5335 bytes)"},
        {{.kind = Failure::ChangedSinceSave, .file = "t.zs1", .position = 3976},
         R"(changed since the save: "t.zs1": at position 3976)"},
        {{.kind = Failure::GoldRefused, .text = "12x"}, R"(gold refused: "12x")"},
        {{.kind = Failure::HitPointsRefused, .text = "7e4", .box = HitPointBox::Right},
         R"(right hit points refused: "7e4")"},
        {{.kind = Failure::Open, .file = "\xFFt.zs1", .code = tooLarge},
         R"(open failed: "\xFFt.zs1": File too large)"},
    };
    // The TooShort line holds a second size that is absent from its facts, so what() supplies it,
    // and since the lines are raw strings the open row expects the four characters \xFF where its
    // file name has one byte.
    for (const Case& c : cases) {
        EXPECT_EQ(StateError(c.facts).what(), c.line);
    }
}

}  // namespace
}  // namespace Process
