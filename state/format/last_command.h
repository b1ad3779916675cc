#pragma once

namespace Process {

// The last command that left the file as the editor knows it.
enum class LastCommand { Load, Save, Undo };

}  // namespace Process
