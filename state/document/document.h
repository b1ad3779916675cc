#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/format/editor_values.h"
#include "state/format/file_stamp.h"
#include "state/format/inventory.h"
#include "state/format/last_command.h"
#include "state/format/places.h"
#include "state/format/save_record.h"
#include "state/format/state_error.h"
#include "state/numbers/number_format.h"
#include "state/words/command_words.h"
#include "state/words/disk_words.h"
#include "state/words/entry_words.h"
#include "state/words/inventory_words.h"
#include "state/words/phrase_book.h"
#include "state/words/window_words.h"

namespace Process {

// What a command asks of its view next. A view answers each step with the call it names, until
// the command is done; then it shows the document's texts, title, status line and commands.
struct Step {
    enum class Kind {
        Ask,    // ask `words` with Save and Cancel, Cancel the default; with `discard`, with Save,
                // Discard and Cancel, Save the default; then Answer(), or for BeforeEditsAreLost()
                // go on as the answer says
        Look,   // look at the file at the name now and read its places; then Looked()
        Write,  // write the save (Pending()) or the undo (LastSave()) into the file the last
                // look found; then Written(), Undone(), NotWritten() or Failed()
        Done,   // the command has ended; `words`, when not empty, is a message to show first
    };
    enum class Message { None, Error, Warning };

    Kind kind = Kind::Done;
    std::string words{};
    Message message = Message::None;
    bool done = false;     // Done: the save or the undo is in the file
    bool discard = false;  // Ask: the edits may be let go
    bool reload = false;   // Ask: with Reload and Cancel, Cancel the default; then Answer()

    bool operator==(const Step&) const = default;
};

// What a look at the file found: which file is at the name and how long (its stamp), and the bytes
// of its places; no places when they could not be read, which counts as a change.
struct Look {
    FileStamp stamp{};
    std::optional<Places> places{};

    bool operator==(const Look&) const = default;
};

// Whether the file has changed between two looks: another file is at the name, its size differs,
// or a byte of a place differs or could not be read. Times never count: a touch moves them and
// changes no byte the editor shows or writes, and a rewrite can put them back.
[[nodiscard]] bool ChangedOnDisk(const Look& before, const Look& now);

// What a look the view took on its own (a watch event once the file was quiet, the page getting
// focus) asks of it next.
enum class Watch {
    Nothing,    // nothing new: the view keeps what it shows
    LookAgain,  // look again once the file has been quiet for kQuietMilliseconds: it is being
                // written, the two last looks differ, or a command is running
    Notice,     // show Notice() (a bar, or none any more) and the status line anew
    Reloaded,   // the file's new values are in: show the texts, the lists, the status line and
                // Notice() anew; the session holds the file the look found
};

// How long the file must be left alone before a look counts: an emulator writes a save state in
// steps (truncate, then write).
inline constexpr int kQuietMilliseconds = 200;

// The bar above the values while the file at the name is not the one the editor shows: what
// another program did to it, and whether Reload is offered (a file is there to load).
struct DiskNotice {
    std::string words;
    bool canReload = false;

    bool operator==(const DiskNotice&) const = default;
};

// Where a view's save goes: into the file, or, where it cannot write into it (a browser without
// file handles), into a download of the whole file, which no Undo Save can take back.
enum class SaveGoes { InPlace, AsDownload };

// A save the document has agreed to, for the view to write.
struct PendingSave {
    EditorValues values;
    NumberFormat format;
    // The file the write must reach: the one the last look found at the name, at its size there,
    // and the bytes of its places there, which each range must still hold right before its write.
    FileStamp target;
    std::optional<Places> places;
    // The user agreed to write over another program's change to the file.
    bool overChange = false;
    // The write goes into the file the last load, save or undo left, which a view may hold open;
    // else into the other file the look found at the name.
    bool intoKnown = false;
};

// One open save state as the editor knows it, without touching any file: its name, the texts and
// ticks as the file holds them, whether what the view shows differs (the marker), how the last
// command left the file, the last save's record for Undo Save, and every rule between them: which
// commands are enabled, the order of a save's checks and questions, and the words of each
// outcome. A view drives it through its steps and brings the file's bytes and stamps; the window
// through POSIX descriptors, the page through the browser's file handles.
class Document {
public:
    explicit Document(Translate translate = {});

    // --- What the view shows.
    [[nodiscard]] bool HasFile() const { return hasFile_; }
    // The name as the view gave it, and as the title shows it: its last component, any byte that
    // is not text as \xHH.
    [[nodiscard]] const std::string& FileName() const { return name_; }
    [[nodiscard]] const std::string& ShownName() const { return shownName_; }
    // The window's title, with "[*]" where the marker goes.
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] bool Modified() const { return modified_; }
    // The status line; with no file loaded, how to start.
    [[nodiscard]] const std::string& Status() const { return status_; }
    // The texts and ticks the view is to show after a command.
    [[nodiscard]] const EditorValues& Shown() const { return shown_; }
    [[nodiscard]] bool CanSave() const { return HasFile() && phase_ == Phase::Idle; }
    [[nodiscard]] bool CanUndo() const {
        return record_.has_value() && phase_ == Phase::Idle && goes_ == SaveGoes::InPlace;
    }
    // Reload (File menu, the bar's button): only where the view can read the file again.
    [[nodiscard]] bool CanReload() const {
        return HasFile() && phase_ == Phase::Idle && goes_ == SaveGoes::InPlace;
    }
    [[nodiscard]] SaveGoes Goes() const { return goes_; }
    [[nodiscard]] LastCommand Since() const { return since_; }
    // What the file holds: a line for each kind of item, the unknown pairs, the free slots and the
    // spells; nothing while it is not known.
    [[nodiscard]] std::vector<std::string> InventoryLines() const;
    // While boxes are ticked: what the item list and the spell list hold after the next save, and
    // what its item fill replaces; nothing otherwise.
    [[nodiscard]] std::vector<std::string> NextSaveLines() const;
    // Before unsaved edits are lost (a load over them, a drop, closing the view): nothing to ask
    // (Done) when there are none, else "Save changes to NAME?" with Save, Discard and Cancel,
    // Save the default. Save saves as StartSave does and goes on only once it is done; Discard
    // goes on; Cancel stops.
    [[nodiscard]] Step BeforeEditsAreLost() const;

    // The view now shows `values`' texts and ticks: the marker is on when they differ from the
    // file's. A box still ticked after a load is a fill the next save makes to this file, so it
    // counts. The lists change only through the edits below; `values`' lists are not read.
    void Show(const EditorValues& values);

    // --- The lists entry by entry. What a list shows is what the next save leaves there: the
    // ticked box's fill, else the player's edits, else the file's list as it is (a list with
    // free slots between its items included). Each edit packs the list (its entries from the
    // first slot on, then free slots) and returns where the view's selection goes, or nothing
    // when it is refused, with the reason in the status line.
    [[nodiscard]] ItemList ShownItems() const;
    [[nodiscard]] SpellList ShownSpells() const;
    // One row for each of the 48 slots, "Weapon 7" or "Free slot", and its name for a screen
    // reader, "Slot 3: Weapon 7".
    [[nodiscard]] std::vector<std::string> ItemRows() const;
    [[nodiscard]] std::vector<std::string> ItemRowNames() const;
    // One row for each spell the list holds, "Spell 3", an unknown id or a repeat named so.
    [[nodiscard]] std::vector<std::string> SpellRows() const;
    // What the view says under each list: the fill that replaces it, a list kept with its gaps,
    // a count past the list; empty otherwise.
    [[nodiscard]] std::string ItemsNote() const;
    [[nodiscard]] std::string SpellsNote() const;
    // Why the list cannot be edited now (no file, a ticked fill, lists not known); nothing when
    // it can.
    [[nodiscard]] std::optional<std::string> ItemEditRefused() const;
    [[nodiscard]] std::optional<std::string> SpellEditRefused() const;
    // For Add: the eight kinds' names, and a kind's items ("Weapon 7") as IdsOf() lists them;
    // then the choice that adds every missing one.
    [[nodiscard]] std::vector<std::string> KindNames() const;
    [[nodiscard]] std::vector<std::string> ItemChoices(std::uint8_t kind) const;
    [[nodiscard]] std::string EveryMissingChoice() const { return entryWords_.EveryMissing(); }
    // For Learn: the spells 1..13 the list lacks, and their names.
    [[nodiscard]] std::vector<std::uint8_t> SpellsToLearn() const;
    [[nodiscard]] std::string SpellName(std::uint8_t id) const { return entryWords_.Spell(id); }

    std::optional<std::size_t> AddItem(ItemPair pair);
    // Every item of `kind` its fill writes that the list lacks, after the others, as far as the
    // list has room.
    std::optional<std::size_t> AddMissing(std::uint8_t kind);
    // `slots` are rows of ItemRows(); free slots among them are passed over.
    std::optional<std::size_t> RemoveItems(const std::vector<std::size_t>& slots);
    // The entry at row `slot` one place up (-1) or down (+1).
    std::optional<std::size_t> MoveItem(std::size_t slot, int by);
    std::optional<std::size_t> LearnSpell(std::uint8_t id);
    // `entries` are rows of SpellRows().
    std::optional<std::size_t> ForgetSpells(const std::vector<std::size_t>& entries);

    // --- Load. The view read the file `name` (a path, or a name alone), which is now the
    // document's: its three texts, its inventory's bytes and how the file was. `shown` is what
    // the view shows now; its ticks stay, and Shown() has the file's texts with them.
    // `places` are the bytes of the file's places, from one consistent read; `goes` says where
    // the view's saves of it go. The load is done.
    Step Loaded(const std::string& name, const EditorValues& texts, const FileStamp& stamp,
                const EditorValues& shown, const std::optional<Places>& places,
                SaveGoes goes = SaveGoes::InPlace);
    // A load that read nothing: refused (the failure's words to show) or cancelled.
    [[nodiscard]] Step LoadFailed(const StateFailure& failure);
    void LoadCancelled();

    // --- Another program's change, seen as it happens. The view looks at the name when its watch
    // says the file or its folder changed (once the file has been quiet for kQuietMilliseconds),
    // or when it gets focus, and brings what it found, or nothing when nothing is there. Only a
    // change by the rule of ChangedOnDisk() counts, and only once two looks in a row agree. With
    // nothing edited, the document takes the file's new values and names the changes in the
    // status line (an undo stays while the file holds the save's bytes); with edits pending, or
    // with no save state to load at the name, it keeps the view's values and puts up a notice.
    // The editor's own load, save, undo and reload are never a notice.
    [[nodiscard]] Watch Seen(const std::optional<Look>& now);
    [[nodiscard]] const std::optional<DiskNotice>& Notice() const { return notice_; }
    // "Keep my values": the notice goes until the file changes again; the next save asks about
    // the change.
    void KeepMyValues();

    // --- Reload: with edits pending, "Drop your changes and load NAME as it is on disk?" (Ask
    // with `reload`), then a look, and the file's values replace the view's, ticks and list
    // edits included.
    [[nodiscard]] Step StartReload();

    // --- Save: the steps are a refused text, texts read as another number (a question), the
    // file gone, another program's change (a question), and one more look right before
    // writing, so that a change made while a question was open is asked about too.
    [[nodiscard]] Step StartSave(const EditorValues& values, const NumberFormat& format);
    [[nodiscard]] Step Answer(bool save);
    // What a look at the name found, or nothing when nothing is there.
    [[nodiscard]] Step Looked(const std::optional<Look>& now);
    // The view gave up a write before any byte of it went in, since the file no longer held the
    // bytes the write was planned from: `now` is what it found, taken as a new look. The third
    // in one command ends it: the file is being written by another program.
    [[nodiscard]] Step NotWritten(const std::optional<Look>& now);
    [[nodiscard]] const std::optional<PendingSave>& Pending() const { return pending_; }
    // The save is in the file, or in the download: what it replaced and the stamp it left
    // (record.stamp).
    [[nodiscard]] Step Written(const SaveRecord& record,
                               const std::optional<StateFailure>& warning = std::nullopt);

    // --- Undo Save: a look (a file gone is not made again), then the write.
    [[nodiscard]] Step StartUndo();
    [[nodiscard]] const std::optional<SaveRecord>& LastSave() const { return record_; }
    [[nodiscard]] Step Undone(const FileStamp& stamp,
                              const std::optional<StateFailure>& warning = std::nullopt);

    // A save or an undo that failed; `now` is the file as it is after the failure, when it can be
    // examined.
    [[nodiscard]] Step Failed(const StateFailure& failure, const std::optional<Look>& now);

    // The failure of the last command, when the library refused or failed it; nothing after one
    // that was done or cancelled, or that the view ended on its own.
    [[nodiscard]] const std::optional<StateFailure>& LastFailure() const { return failure_; }

    // A command the view ends on its own (a write it could not start): nothing was saved.
    [[nodiscard]] Step Abandon(const std::string& message);
    // The same for a failure of the view's own calls (a browser's write refused, say), worded
    // as the library words its own: `failure` needs its kind and reason; the file and what the
    // command had written, nothing, are the document's to add.
    [[nodiscard]] Step Abandon(StateFailure failure);

private:
    enum class Command { None, Save, Undo, Reload };
    // Where a command stands, which says the event that may come next; any other is a
    // programming error of the view.
    enum class Phase { Idle, Asking, Looking, Writing };
    void Expect(Phase phase, const char* event) const;
    [[nodiscard]] Step Next(Step step);
    [[nodiscard]] Step Done(std::string status, std::string message = {},
                            Step::Message kind = Step::Message::Error, bool done = false);
    void SetModified();
    // The file's lists as the last load, save or undo left them; nothing when not known.
    [[nodiscard]] std::optional<ItemList> FileItems() const;
    [[nodiscard]] std::optional<SpellList> FileSpells() const;
    // Whether a list may be edited now, saying why not in the status line.
    [[nodiscard]] bool MayEditItems();
    [[nodiscard]] bool MayEditSpells();
    // Keeps `entries` as the edited item list, or the file's when they pack to it.
    std::size_t EditItems(const std::vector<ItemPair>& entries, std::size_t select);
    std::size_t EditSpells(const std::vector<std::uint8_t>& spells, std::size_t select);
    // After an undo the view keeps showing the lists it showed, as it keeps its texts: the
    // player's edits, else the lists the save left, which are the file's no longer.
    void KeepListsShown(const std::optional<ItemList>& items,
                        const std::optional<SpellList>& spells);
    // The file `now` found at the name becomes the one the view shows, its edits dropped; the
    // last save's undo stays while the file holds what it wrote. Returns what changed, in words.
    std::string Take(const Look& now);
    // The changes from the file as the editor knows it to `now`, in words.
    [[nodiscard]] std::string ChangeWords(const Look& now) const;
    [[nodiscard]] Step Reloading(const std::optional<Look>& now);
    // A load, save, undo or reload settled what the file is: no notice stands.
    void ForgetNotice();

    Translate translate_;
    CommandWords words_;
    WindowWords windowWords_;
    InventoryWords inventoryWords_;
    EntryWords entryWords_;
    DiskWords diskWords_;
    bool hasFile_ = false;
    SaveGoes goes_ = SaveGoes::InPlace;
    std::string name_;
    std::string shownName_;
    std::optional<EditorValues> inFile_;  // nothing after an undo, whose texts are not known
    EditorValues shown_{};
    bool modified_ = false;
    std::string status_;
    Look known_{};  // the file as the last load, save or undo left it
    LastCommand since_ = LastCommand::Load;
    std::optional<SaveRecord> record_;
    std::optional<StateFailure> failure_;

    Command command_ = Command::None;
    Phase phase_ = Phase::Idle;
    std::optional<PendingSave> pending_;
    // The file as the last look found it changed, once the user agreed to write over it.
    std::optional<Look> agreed_;
    // The file as the look right before the write found it: what the file holds once the write
    // is in, but for the bytes written.
    Look basis_{};
    int givenUp_ = 0;  // writes the view gave up in this command

    // A look taken on the view's own that differs from the file as the editor knows it, which
    // the next look must agree with (no file there: a look of nothing).
    std::optional<std::optional<Look>> candidate_;
    std::optional<DiskNotice> notice_;
    std::optional<std::optional<Look>> noticed_;  // what the notice is about
    std::optional<std::optional<Look>> kept_;     // what "Keep my values" was pressed over
};

}  // namespace Process
