#pragma once

#include <vector>

#include <QString>

#include "state/format/editor_values.h"
#include "state/session/save_session.h"
#include "state/format/save_texts.h"

// The library's words for what a save is about to do and for what each command did
// (state/words/command_words.h), in the user's language through the window's translations. `file` is
// the file's name as the title shows it.
namespace CommandWords {

[[nodiscard]] QString ReadAsOtherQuestion(const std::vector<Process::ReadAsOther>& texts);
[[nodiscard]] QString ChangedOnDiskQuestion(const QString& file, Process::LastCommand since);

[[nodiscard]] QString Loaded(const QString& file, const Process::EditorValues& texts);
[[nodiscard]] QString Saved(const QString& file, const Process::EditorValues& stored);
[[nodiscard]] QString Undone(const QString& file);

[[nodiscard]] QString NothingLoaded(const QString& open);
[[nodiscard]] QString NothingSaved(const QString& file);
[[nodiscard]] QString NothingSavedGone(const QString& file);
[[nodiscard]] QString NothingUndone(const QString& file);
[[nodiscard]] QString SaveStopped(const QString& file);
[[nodiscard]] QString UndoStopped(const QString& file);

}  // namespace CommandWords
