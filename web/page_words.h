#pragma once

#include <string>
#include <string_view>

#include "state/words/phrase_book.h"

// The page's own texts, which the window has no need of: how the browser saves, the download that
// stands in for a save where the browser cannot write into a file, and a command the browser
// failed. Translated with the window's texts, in the .ts files' context "WebPage".
namespace PageWords {

// The text known to the page as `key`, with %1 filled by `arg`. Throws std::invalid_argument for
// a key it does not know.
[[nodiscard]] std::string Say(std::string_view key, std::string_view arg,
                              const Process::Translate& translate);

}  // namespace PageWords
