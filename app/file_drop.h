#pragma once

#include <optional>

#include "app/chosen_name.h"

class QMimeData;

// The file a drag carries when it is exactly one file of this computer; nothing for anything
// else.
[[nodiscard]] std::optional<ChosenName> DroppedFile(const QMimeData& data);
