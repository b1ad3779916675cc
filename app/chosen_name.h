#pragma once

#include <optional>
#include <string>

#include <QString>

// The name of a file the user chose where names pass through text: the Open dialog, which puts
// U+FFFD in place of each byte of a name that is not text, or a drop, whose URL has the name's
// bytes unless the program the drag came from made that stand-in first. Such a name's bytes are
// another name's, maybe another file's, so a name that may hold a stand-in is refused.
class ChosenName {
public:
    // A name as the Open dialog gives it.
    [[nodiscard]] static ChosenName OfText(const QString& name);
    // A name's exact bytes, as a drop's URL gives them.
    [[nodiscard]] static ChosenName OfBytes(std::string name);

    // The bytes of the very file chosen; nothing when the name cannot be trusted to give them.
    [[nodiscard]] const std::optional<std::string>& Bytes() const { return bytes_; }
    // The name as the user saw it.
    [[nodiscard]] const QString& Shown() const { return shown_; }

private:
    ChosenName(std::optional<std::string> bytes, QString shown)
        : bytes_(std::move(bytes)), shown_(std::move(shown)) {}

    std::optional<std::string> bytes_;
    QString shown_;
};
