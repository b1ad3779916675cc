#pragma once

#include <vector>

#include <QCoreApplication>
#include <QString>

#include "state/editor_values.h"
#include "state/save_session.h"
#include "state/save_texts.h"

// The window's words for what a save is about to do, asked before it writes, and for what each
// command did, said on the status line. `file` is the file's name as the title shows it.
class CommandWords {
    // The texts belong to the window, and are translated with its own.
    Q_DECLARE_TR_FUNCTIONS(frmEditor)

public:
    // One sentence for each text a save stores as another number, then whether to save anyway.
    [[nodiscard]] static QString ReadAsOtherQuestion(
        const std::vector<Process::ReadAsOther>& texts);
    // Whether to write over another program's change since the last load, save or undo.
    [[nodiscard]] static QString ChangedOnDiskQuestion(const QString& file,
                                                       Process::LastCommand since);

    // The three texts as the window now shows them.
    [[nodiscard]] static QString Loaded(const QString& file, const Process::EditorValues& texts);
    // `stored` holds the texts as now in the file and the ticks the save filled from.
    [[nodiscard]] static QString Saved(const QString& file, const Process::EditorValues& stored);
    [[nodiscard]] static QString Undone(const QString& file);

    // `open` is the file still open, empty when there is none.
    [[nodiscard]] static QString NothingLoaded(const QString& open);
    [[nodiscard]] static QString NothingSaved(const QString& file);
    [[nodiscard]] static QString NothingSavedGone(const QString& file);
    [[nodiscard]] static QString NothingUndone(const QString& file);
    // A save or an undo that changed bytes before it failed, whose message says what the file now
    // holds.
    [[nodiscard]] static QString SaveStopped(const QString& file);
    [[nodiscard]] static QString UndoStopped(const QString& file);
};
