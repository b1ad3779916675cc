#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include <QStringList>

#include "app/editor_dialogs.h"

class QWidget;

// The dialogs that choose an entry to add to a list: "Add an item" with a kind and an item of it
// (cboKind, cboItem), and "Learn a spell" (cboSpell). Enter chooses, Escape cancels.
namespace ChoiceDialogs {

[[nodiscard]] std::optional<EditorDialogs::ItemChoice> ChooseItem(
    QWidget* parent, const QStringList& kinds,
    const std::function<QStringList(std::size_t kind)>& itemsOf, const QString& everyMissing);
[[nodiscard]] std::optional<std::size_t> ChooseSpell(QWidget* parent, const QStringList& spells);

}  // namespace ChoiceDialogs
