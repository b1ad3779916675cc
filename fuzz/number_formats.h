#pragma once

#include <array>

#include "state/format/editor_values.h"

// Separators of locales a gold text may be typed in: each text is tried with every one.
inline const auto kNumberFormats = std::to_array<Process::NumberFormat>({
    {".", ","},            // English
    {",", "."},            // German
    {",", "\u202F"},       // French: a narrow no-break space groups digits, or a typed space
    {",", "\u00A0"},       // Russian: a no-break space, or a typed space
    {".", "\u2019"},       // Swiss: a right single quotation mark, or a typed apostrophe
    {".", "'"},            // Swiss as older systems write it
    {"\u066B", "\u066C"},  // Arabic decimal and thousands separators
    {",", " "},            // a plain space groups digits, and blanks are spaces too
    {".", ""},             // no grouping at all
    {",", ""},             // no grouping, and the full stop is no mark at all
    {".", "."},            // one mark for both: it is the decimal separator
});
