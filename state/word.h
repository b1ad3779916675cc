#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "state/file_system.h"
#include "state/layout.h"

namespace Process {

inline constexpr double kLowestWord = -32768;
inline constexpr double kHighestWord = 65535;

// The low and high byte a hit-point number is stored as. The number is rounded half to even;
// 0..65535 are stored as they are and -32768..-1 as their 16-bit pattern (-1 is FF FF). Anything
// else, infinities and NaN included, has no word and gives nothing.
[[nodiscard]] std::optional<std::array<std::uint8_t, kWordWidth>> WordBytes(double number);

// Writes the two bytes of a word at `position`, through a handle of its own that is opened,
// flushed and closed here. `written` runs once the bytes are in the file, before the flush.
void WriteWordBytes(Position position, const std::array<std::uint8_t, kWordWidth>& bytes,
                    const std::string& fileName, FileSystem& files = SystemFileSystem(),
                    const std::function<void()>& written = {});

// WordBytes and WriteWordBytes together; a number with no word throws StateError.
void WriteWord(Position position, double number, const std::string& fileName,
               FileSystem& files = SystemFileSystem());

}  // namespace Process
