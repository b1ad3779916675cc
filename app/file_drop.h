#pragma once

#include <optional>

#include <QString>

class QMimeData;

// The file a drag carries when it is exactly one local file; nothing for anything else.
[[nodiscard]] std::optional<QString> DroppedFile(const QMimeData& data);
