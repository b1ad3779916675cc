#pragma once

class QLineEdit;

// Bounds what the user types, pastes or drops into `box` to `limit` characters, like a classic
// text box: of an insertion that would pass the limit only the characters that fit are kept.
// Unlike QLineEdit::setMaxLength this never cuts a longer text the program sets: such a text stays
// whole, the user may shorten it or replace characters in it, but not lengthen it.
void SetTypingLimit(QLineEdit& box, int limit);
