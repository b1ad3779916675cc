/*
 * Converts between the editor's three value texts and the bytes a save stores. Gold goes through
 * the strict reader into a signed 32-bit word. Each hit-point text goes through the lenient reader
 * into a 16-bit word. TextsOf does the reverse for a load, and TextsReadAsOther compares the typed
 * texts with what the stored bytes would show.
 */
#include "state/format/save_texts.h"

#include <cmath>
#include <optional>

#include "state/format/state_error.h"
#include "state/numbers/hex.h"
#include "state/numbers/lenient_number.h"
#include "state/numbers/little_endian.h"
#include "state/numbers/strict_number.h"
#include "state/numbers/word.h"

namespace Process {
namespace {

[[nodiscard]] StrictNumber Gold(const std::string& text, const NumberFormat& format) {
    const auto gold = ReadStrictly(text, format);
    if (!gold) {
        // Carries the decimal and group separators the reading took, so the refusal can say what
        // gold text it accepts.
        throw StateError({.kind = Failure::GoldRefused,
                          .text = text,
                          .decimalSeparator = format.decimalSeparator,
                          .groupSeparators = AcceptedGroupSeparators(format)});
    }
    return *gold;
}

[[nodiscard]] std::array<std::uint8_t, kWordWidth> HitPoints(double number, const std::string& text,
                                                             HitPointBox box) {
    const auto bytes = WordBytes(number);
    if (!bytes) {
        // WordBytes gives no bytes for a number it cannot store, and the refusal then names the
        // box.
        throw StateError({.kind = Failure::HitPointsRefused, .text = text, .box = box});
    }
    return *bytes;
}

[[nodiscard]] std::string WordText(const std::array<std::uint8_t, kWordWidth>& word) {
    // The word is read signed, then shown through UnsignedWord, so a load shows hit points
    // unsigned.
    return std::to_string(UnsignedWord(Int16FromLittleEndian(word.data())));
}

}  // namespace

ValueBytes BytesToSave(const EditorValues& values, const NumberFormat& format) {
    // A braced list is evaluated left to right, so a refused gold text throws before either
    // hit-point text is read.
    return {
        LittleEndian(Gold(values.gold, format).value),
        HitPoints(LenientReading(values.hitPointsLeft), values.hitPointsLeft, HitPointBox::Left),
        HitPoints(LenientReading(values.hitPointsRight), values.hitPointsRight,
                  HitPointBox::Right)};
}

EditorValues TextsOf(const ValueBytes& bytes) {
    return {std::to_string(Int32FromLittleEndian(bytes.gold.data())), WordText(bytes.left),
            WordText(bytes.right)};
}

std::vector<ReadAsOther> TextsReadAsOther(const EditorValues& values, const NumberFormat& format) {
    // Computed first, so a text the save refuses throws before any entry is collected.
    const EditorValues stored = TextsOf(BytesToSave(values, format));
    std::vector<ReadAsOther> others;
    const StrictNumber gold = Gold(values.gold, format);
    if (gold.rounded || gold.misgrouped) {
        others.push_back({ValueBox::Gold, values.gold, stored.gold});
    }
    const auto hitPoints = [&](ValueBox box, const std::string& text, const std::string& shown) {
        const LenientNumber number = ReadLeniently(text);
        // The last test also catches a number that is not whole without a written fraction, such
        // as 15e-1, which reads as 1.5.
        if (!number.readWhole || number.hasFraction || number.underflowed ||
            number.value != std::nearbyint(number.value)) {
            others.push_back({box, text, shown});
        }
    };
    hitPoints(ValueBox::LeftHitPoints, values.hitPointsLeft, stored.hitPointsLeft);
    hitPoints(ValueBox::RightHitPoints, values.hitPointsRight, stored.hitPointsRight);
    return others;
}

}  // namespace Process
