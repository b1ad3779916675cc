#pragma once

#include <ostream>
#include <string>
#include <utility>

#include "state/document/document.h"

// The steps a document answers with, as the tables of its tests write them, and how a step and a
// notice show in a failed check.
namespace Process {

inline void PrintTo(const Step& step, std::ostream* out) {
    *out << "step " << static_cast<int>(step.kind) << " \"" << step.words << "\" message "
         << static_cast<int>(step.message) << (step.done ? " done" : "")
         << (step.discard ? " discard" : "") << (step.reload ? " reload" : "");
}

inline void PrintTo(const DiskNotice& notice, std::ostream* out) {
    *out << '"' << notice.words << '"' << (notice.canReload ? " with Reload" : "");
}

namespace testing {

[[nodiscard]] inline Step Ask(std::string words, bool reload = false) {
    Step step{Step::Kind::Ask, std::move(words)};
    step.reload = reload;
    return step;
}

[[nodiscard]] inline Step Look() {
    return {Step::Kind::Look};
}

[[nodiscard]] inline Step Write() {
    return {Step::Kind::Write};
}

[[nodiscard]] inline Step Error(std::string words) {
    return {Step::Kind::Done, std::move(words), Step::Message::Error};
}

[[nodiscard]] inline Step Warning(std::string words) {
    return {Step::Kind::Done, std::move(words), Step::Message::Warning};
}

// A command that is done: the load, save, undo or reload is in.
[[nodiscard]] inline Step Done() {
    return {.kind = Step::Kind::Done, .done = true};
}

}  // namespace testing
}  // namespace Process
