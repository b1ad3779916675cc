/*
 * Makes a ChosenName from the Open dialog's text or from a drop's bytes, keeping the bytes only
 * when the name shows no replacement character.
 */
#include "app/chosen_name.h"

#include <utility>

#include <QFile>

#include "state/format/display_name.h"

namespace {

constexpr QChar kStandIn = QChar::ReplacementCharacter;

}  // namespace

ChosenName ChosenName::OfText(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    // Text that does not come back unchanged from encodeName through decodeName has bytes naming
    // something other than what was shown.
    if (name.contains(kStandIn) || QFile::decodeName(bytes) != name) {
        return {std::nullopt, name};
    }
    return {bytes.toStdString(), name};
}

ChosenName ChosenName::OfBytes(std::string name) {
    QString shown = QString::fromStdString(Process::DisplayName(name));
    if (shown.contains(kStandIn)) {
        return {std::nullopt, std::move(shown)};
    }
    return {std::move(name), std::move(shown)};
}
