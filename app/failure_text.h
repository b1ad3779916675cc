#pragma once

#include <QString>

#include "state/format/state_error.h"

// The user's words for a failure or a warning of the save-state library: the library's own words
// (state/words/failure_words.h) in the user's language, through the window's translations.
namespace FailureText {

[[nodiscard]] QString Of(const Process::StateFailure& failure);
[[nodiscard]] QString OfWarning(const Process::StateFailure& warning);

}  // namespace FailureText
