#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/document/document.h"
#include "state/format/editor_values.h"
#include "state/format/last_command.h"
#include "state/words/phrase_book.h"

// The library's values as the page's JavaScript holds them, and back.
namespace JsValues {

using emscripten::val;

// The page's lookup (context, source, n) => text as the library's translation; none for English.
[[nodiscard]] Process::Translate TranslateThrough(val lookup);

[[nodiscard]] std::vector<std::uint8_t> BytesOf(const val& array);
[[nodiscard]] val ArrayOf(const std::vector<std::uint8_t>& bytes);
[[nodiscard]] val StringsOf(const std::vector<std::string>& lines);

// { gold, left, right, items: [7 booleans], spells }; a value without ticks has none ticked.
[[nodiscard]] Process::EditorValues ValuesFrom(const val& values);
[[nodiscard]] val ValuesOf(const Process::EditorValues& values);

// { kind: 'ask' | 'look' | 'write' | 'done', words, message: 'none' | 'error' | 'warning',
//   discard, reload, done }
[[nodiscard]] val StepOf(const Process::Step& step);

[[nodiscard]] const char* CommandName(Process::LastCommand command);

}  // namespace JsValues
