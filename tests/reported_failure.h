#pragma once

#include <string>

#include "state/format/state_error.h"

namespace Process::testing {

// The failure a load, save or undo reports when one of its system calls fails, by the call's
// name in ScriptedFileSystem's record. Not every close is reported: that of a look
// ("close(look)") loses nothing, and that of a save's or an undo's flushed handle is a warning.
[[nodiscard]] inline Failure ReportedAs(const std::string& operation) {
    if (operation == "look" || operation == "open") {
        return Failure::Open;
    }
    if (operation == "stat") {
        return Failure::Examine;
    }
    if (operation == "read") {
        return Failure::Read;
    }
    if (operation == "write") {
        return Failure::Write;
    }
    return operation == "flush" ? Failure::Flush : Failure::Close;
}

}  // namespace Process::testing
