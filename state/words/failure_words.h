#pragma once

#include <string>

#include "state/format/state_error.h"
#include "state/words/phrase_book.h"

namespace Process {

// The sentences for a failure: what failed, the file, the system's reason, and for a save or an
// undo what the file now holds, claiming no more than is known. In the user's language through
// `translate`, or in English without it.
[[nodiscard]] std::string FailureWords(const StateFailure& failure,
                                       const Translate& translate = {});

// The sentence for a warning: a close that failed after every part of a save or an undo was
// written and flushed, so that it is in the file. Any other facts are worded as a failure.
[[nodiscard]] std::string WarningWords(const StateFailure& warning,
                                       const Translate& translate = {});

}  // namespace Process
