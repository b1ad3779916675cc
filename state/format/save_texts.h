#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/format/editor_values.h"
#include "state/format/layout.h"

namespace Process {

// The bytes a save writes for gold and the two hit-point words.
struct ValueBytes {
    std::array<std::uint8_t, kGoldWidth> gold{};
    std::array<std::uint8_t, kWordWidth> left{};
    std::array<std::uint8_t, kWordWidth> right{};
};

// Converts the three texts as a save does: gold strictly, the hit points leniently. A text the
// save cannot store throws StateError (Failure::GoldRefused or Failure::HitPointsRefused), gold's
// first.
[[nodiscard]] ValueBytes BytesToSave(const EditorValues& values, const NumberFormat& format);

// The three texts as a load shows the bytes: gold signed, the hit points unsigned.
[[nodiscard]] EditorValues TextsOf(const ValueBytes& bytes);

enum class ValueBox { Gold, LeftHitPoints, RightHitPoints };

// A text that a save stores as a number it does not say exactly.
struct ReadAsOther {
    ValueBox box = ValueBox::Gold;
    std::string text;    // as typed
    std::string stored;  // what a load will show once it is saved
};

// The texts of `values` that a save reads as another number, in the order of the boxes: a
// hit-point text read only in part (characters after its number are ignored, or it has no number
// and reads as 0); a gold or hit-point text whose fraction the rounding drops, or whose number
// other than zero is too small for a double and stored as 0 ("1e-999"); and a gold text with a
// group separator where no group of three digits begins ("10,00", saved as 1000). Blanks the
// reading skips do not count. Throws as BytesToSave for a text the save refuses.
[[nodiscard]] std::vector<ReadAsOther> TextsReadAsOther(const EditorValues& values,
                                                        const NumberFormat& format);

}  // namespace Process
