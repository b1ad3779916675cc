#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Process {

// `text` with %1 to %9 replaced by `args` in turn and %n by `count`, in one pass: what an argument
// brings in is never read again, so that a file name holding "%2" stays as it is. A % before
// anything else, or before a number with no argument, stays as it is.
[[nodiscard]] std::string Filled(std::string_view text,
                                 std::initializer_list<std::string_view> args = {},
                                 std::optional<std::uint64_t> count = std::nullopt);

// `text` beginning with a capital letter: an ASCII or a Latin-1 one, which is all the languages
// of the editor need.
[[nodiscard]] std::string Capitalised(std::string text);

}  // namespace Process
