#pragma once

#include <optional>
#include <string>

#include "state/editor_values.h"
#include "state/file_system.h"
#include "state/held_file.h"
#include "state/save_record.h"
#include "state/state_error.h"

namespace Process {

// What the file at the session's name is, next to how the session last left it.
enum class DiskChange {
    None,     // the same file, with the same size and modification time
    Changed,  // another file at the name, or this one rewritten, resized or touched
    Gone,     // nothing at the name any more
};

// The last command that left the file as the session knows it.
enum class LastCommand { Load, Save, Undo };

struct SaveOutcome {
    // The three texts as a load now shows them: what the file holds.
    EditorValues stored;
    // False when the file already held every byte the save wrote; Undo Save then still takes back
    // the last save that changed it.
    bool changedBytes = true;
    // A close that failed after every part was written and flushed: the save is in the file.
    std::optional<StateFailure> warning;
};

// The life of one document: the file loaded, whether another program has changed it since, the
// saves into it and the undo of the last one. The session holds the file it last loaded or saved
// open (a descriptor that can only name it), so that its device and inode numbers cannot pass to
// another file meanwhile: a save or an undo then reaches that very file or refuses.
//
// Every command throws StateError on failure and leaves the session as the failure left the file:
// a load or a save that wrote nothing changes nothing; a save or an undo that changed any byte
// uses up the record of the last save, since the bytes it would put back are no longer the ones
// it saw.
class SaveSession {
public:
    explicit SaveSession(FileSystem& files = SystemFileSystem());

    // Reads the three texts of `fileName`, which from now on is the session's file; the ticks of
    // the result are all clear.
    [[nodiscard]] EditorValues Load(const std::string& fileName);

    [[nodiscard]] bool HasFile() const { return held_.has_value(); }
    // The file as named by the last load, in the bytes it was given.
    [[nodiscard]] const std::string& FileName() const { return fileName_; }

    [[nodiscard]] LastCommand Since() const { return since_; }

    // Looks at the name again. A change it finds is what a following Save with
    // `overwriteChange` agrees to write over.
    [[nodiscard]] DiskChange ChangeOnDisk();

    // Saves `values` into the session's file, which must still be the file last loaded or saved
    // at the size it had then, or, with `overwriteChange`, the file the last ChangeOnDisk found.
    // Requires HasFile().
    [[nodiscard]] SaveOutcome Save(const EditorValues& values, const NumberFormat& format,
                                   bool overwriteChange = false);

    [[nodiscard]] bool CanUndo() const { return record_.has_value(); }
    // What Undo would take back.
    [[nodiscard]] const std::optional<SaveRecord>& LastSave() const { return record_; }
    // Puts back what the last save replaced; returns a warning as Save does. Requires CanUndo().
    [[nodiscard]] std::optional<StateFailure> Undo();

private:
    void AfterFailure(const StateError& error);

    FileSystem& files_;
    std::string fileName_;
    std::optional<HeldFile> held_;  // the file as the last load, save or undo left it
    FileStamp stamp_;               // how that left it
    std::optional<HeldFile> seen_;  // a changed file ChangeOnDisk found at the name
    std::optional<SaveRecord> record_;
    LastCommand since_ = LastCommand::Load;
};

}  // namespace Process
