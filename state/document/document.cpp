/*
 * Keeps the editor's state for one save file and drives its load, save, undo and reload commands
 * as a phase machine. A command starts with Start*, which returns a Step (Ask, Look, Write or
 * Done); the caller does the asking, looking or writing and reports back through Answer, Looked,
 * Written, Undone, Failed or NotWritten, and Expect throws when a report arrives in the wrong
 * phase. known_ holds the file's stamp and bytes as the editor last knew them, shown_ the view's
 * values, inFile_ the texts the file holds, and record_ the last save's ranges for undo. Seen
 * watches for other programs' changes between commands, and the list methods edit items and spells
 * entry by entry into shown_.
 */
#include "state/document/document.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "state/format/display_name.h"
#include "state/format/fills.h"
#include "state/format/save_plan.h"
#include "state/format/save_texts.h"
#include "state/words/failure_words.h"

namespace Process {
namespace {

// A save whose every range has equal before and after wrote nothing new.
[[nodiscard]] bool ChangesBytes(const SaveRecord& record) {
    return std::any_of(record.ranges.begin(), record.ranges.end(),
                       [](const ReplacedRange& range) { return range.before != range.after; });
}

// Identity only: size and other stamp fields are not compared.
[[nodiscard]] bool SameFile(const FileStamp& a, const FileStamp& b) {
    return a.device == b.device && a.inode == b.inode;
}

// The name's last component, as text.
[[nodiscard]] std::string ShownNameOf(std::string_view name) {
    // With no '/', rfind gives npos and npos + 1 wraps to 0, so the whole name is kept;
    // "dir/a.sav" gives "a.sav".
    return DisplayName(name.substr(name.rfind('/') + 1));
}

[[nodiscard]] EditorValues TextsOnly(const EditorValues& values) {
    // Keeps gold and both hit point texts; ticks and lists take their defaults.
    return {values.gold, values.hitPointsLeft, values.hitPointsRight};
}

[[nodiscard]] EditorValues WithTicksOf(EditorValues texts, const EditorValues& ticks) {
    // Only the item and spell fill ticks are copied; texts and lists stay as given.
    texts.items = ticks.items;
    texts.spells = ticks.spells;
    return texts;
}

[[nodiscard]] EditorValues WithListsOf(EditorValues values, const EditorValues& lists) {
    // Show uses this so values from the view never overwrite list edits made entry by entry.
    values.itemList = lists.itemList;
    values.spellList = lists.spellList;
    return values;
}

// Keeps the spells whose row index is not listed; rows past the end are ignored. {5, 7, 9} without
// row 1 gives {5, 9}.
[[nodiscard]] std::vector<std::uint8_t> Without(std::vector<std::uint8_t> spells,
                                                const std::vector<std::size_t>& rows) {
    std::vector<std::uint8_t> kept;
    for (std::size_t row = 0; row < spells.size(); ++row) {
        if (std::find(rows.begin(), rows.end(), row) == rows.end()) {
            kept.push_back(spells[row]);
        }
    }
    return kept;
}

// Only another program replaces, resizes, writes over or deletes the file under a save or an
// undo; the file is then not as the editor left it, and the next save asks about it.
[[nodiscard]] bool ByAnotherProgram(const StateFailure& failure) {
    return failure.kind == Failure::Replaced || failure.kind == Failure::SizeChanged ||
           failure.kind == Failure::Overwritten || failure.kind == Failure::Deleted ||
           failure.kind == Failure::ChangedSinceLook;
}

// The item list a save replaced, as it was right before the save wrote over it.
[[nodiscard]] std::optional<InventoryBytes> ReplacedList(const SaveRecord& record) {
    InventoryBytes before;
    for (const ReplacedRange& range : record.ranges) {
        // A range of another length cannot be the whole list and is skipped; the first match wins.
        if (range.part == SavePart::ItemList && range.before.size() == before.itemList.size()) {
            std::copy(range.before.begin(), range.before.end(), before.itemList.begin());
            return before;
        }
    }
    return std::nullopt;
}

[[nodiscard]] bool AnyTicked(const EditorValues& values) {
    // True when the spell fill or any item fill is ticked.
    return values.spells || std::any_of(values.items.begin(), values.items.end(),
                                        [](bool ticked) { return ticked; });
}

[[nodiscard]] bool SameFileAndSize(const FileStamp& a, const FileStamp& b) {
    return SameFile(a, b) && a.size == b.size;
}

// Two looks agree when they found the same: nothing at the name, or the same file at the same
// size with the same bytes in its places, or with them unreadable both times.
[[nodiscard]] bool Agree(const std::optional<Look>& a, const std::optional<Look>& b) {
    if (!a || !b) {
        // Both absent agree; one absent and one present do not.
        return !a && !b;
    }
    // places are compared as optionals, so two unreadable looks at the same file and size agree.
    return SameFileAndSize(a->stamp, b->stamp) && a->places == b->places;
}

[[nodiscard]] EditorValues TextsOfPlaces(const Places& places) {
    return TextsOf(ValueBytes{places.gold, places.left, places.right});
}

[[nodiscard]] DiskValues DiskValuesOf(const Places& places) {
    return {TextsOfPlaces(places), InventoryOf(InventoryBytesOf(places))};
}

// Whether `places` hold every byte `record`'s save wrote, so that its undo still fits them.
[[nodiscard]] bool HoldsSave(const SaveRecord& record, const Places& places) {
    // Applying the record to a copy changes nothing only if every written byte is already there.
    Places saved = places;
    Apply(record, saved);
    return saved == places;
}

}  // namespace

// The places decide; the stamp only tells another file or another size. Places that could not be
// read are not known to be unchanged.
bool ChangedOnDisk(const Look& before, const Look& now) {
    // Example: same inode and size but one look unreadable counts as changed.
    return !SameFileAndSize(before.stamp, now.stamp) || !before.places || !now.places ||
           *before.places != *now.places;
}

Document::Document(Translate translate)
    : translate_(std::move(translate)),
      words_(translate_),
      windowWords_(translate_),
      inventoryWords_(translate_),
      entryWords_(translate_),
      diskWords_(translate_),
      status_(windowWords_.FirstUse()) {}

std::vector<std::string> Document::InventoryLines() const {
    // No known bytes gives no lines rather than a guess.
    return known_.places ? inventoryWords_.Lines(InventoryOf(InventoryBytesOf(*known_.places)))
                         : std::vector<std::string>{};
}

std::vector<std::string> Document::NextSaveLines() const {
    // Nothing ticked means the next save writes no list, so there is nothing to describe.
    if (!known_.places || !AnyTicked(shown_)) {
        return {};
    }
    const InventoryBytes inventory = InventoryBytesOf(*known_.places);
    // The inventory the save would start from: the shown list edits over the file's bytes.
    const InventoryBytes edited{
        .spellCount = shown_.spellList ? shown_.spellList->count : inventory.spellCount,
        .itemList = shown_.itemList.value_or(inventory.itemList)};
    std::vector<std::string> lines{
        inventoryWords_.After(InventoryAfter(InventoryOf(edited), shown_))};
    // The replaced-list line is added only when it has words.
    if (std::string replaces = inventoryWords_.Replaces(ReplacedBy(inventory, shown_));
        !replaces.empty()) {
        lines.push_back(std::move(replaces));
    }
    return lines;
}

std::string Document::Title() const {
    return hasFile_ ? windowWords_.Title(shownName_) : windowWords_.AppName();
}

Step Document::BeforeEditsAreLost() const {
    // Unmodified edits need no question; an empty Step lets the caller go on.
    if (!modified_) {
        return {};
    }
    Step question{Step::Kind::Ask, windowWords_.SaveChangesQuestion(shownName_)};
    // discard marks the question as one whose no loses the edits.
    question.discard = true;
    return question;
}

void Document::Show(const EditorValues& values) {
    shown_ = WithListsOf(values, shown_);
    SetModified();
}

void Document::SetModified() {
    // Without a file nothing counts as modified; with inFile_ unknown, after an undo or a failed
    // write, any loaded file counts as modified.
    modified_ = hasFile_ && (!inFile_ || shown_ != *inFile_);
}

Step Document::Loaded(const std::string& name, const EditorValues& texts, const FileStamp& stamp,
                      const EditorValues& shown, const std::optional<Places>& places,
                      SaveGoes goes) {
    // A load while a command runs would overwrite its pending state, so it throws.
    Expect(Phase::Idle, "Loaded");
    known_ = {stamp, places};
    goes_ = goes;
    hasFile_ = true;
    name_ = name;
    shownName_ = ShownNameOf(name);
    inFile_ = TextsOnly(texts);
    // The view's fill ticks survive the load; texts come from the file.
    shown_ = WithTicksOf(*inFile_, shown);
    since_ = LastCommand::Load;
    // The undo record and any old failure belong to the file before.
    record_.reset();
    failure_.reset();
    ForgetNotice();
    SetModified();
    status_ = words_.Loaded(shownName_, shown_);
    return {.kind = Step::Kind::Done, .done = true};
}

Step Document::LoadFailed(const StateFailure& failure) {
    // LoadCancelled clears failure_, so it must run before the failure is stored.
    LoadCancelled();
    failure_ = failure;
    return {Step::Kind::Done, FailureWords(failure, translate_), Step::Message::Error};
}

void Document::LoadCancelled() {
    failure_.reset();
    status_ = words_.NothingLoaded(hasFile_ ? shownName_ : std::string());
}

// Nothing is written before every text can be stored as the user agreed.
Step Document::StartSave(const EditorValues& values, const NumberFormat& format) {
    // An empty Step when saving is not allowed now.
    if (!CanSave()) {
        return {};
    }
    // Show first, so pending_ takes the view's latest values.
    Show(values);
    command_ = Command::Save;
    failure_.reset();
    agreed_.reset();
    pending_ = PendingSave{shown_, format, {}, std::nullopt, false, false};
    std::vector<ReadAsOther> others;
    try {
        // Texts that would be read as another value need the user's consent; a text that cannot be
        // stored ends the save before any look.
        others = TextsReadAsOther(values, format);
    } catch (const StateError& error) {
        failure_ = error;
        return Done(words_.NothingSaved(shownName_), FailureWords(error, translate_));
    }
    if (!others.empty()) {
        // Asked first; Answer(true) then leads to the look.
        return Next({Step::Kind::Ask, words_.ReadAsOtherQuestion(others)});
    }
    return Next({Step::Kind::Look});
}

void Document::Expect(Phase phase, const char* event) const {
    if (phase_ != phase) {
        // Caught by the caller as a sequencing error, never as a file failure.
        throw std::logic_error(std::string("Document::") + event + " out of turn");
    }
}

// The phase the step leaves the command in.
Step Document::Next(Step step) {
    switch (step.kind) {
        case Step::Kind::Ask:
            phase_ = Phase::Asking;
            break;
        case Step::Kind::Look:
            phase_ = Phase::Looking;
            break;
        case Step::Kind::Write:
            phase_ = Phase::Writing;
            break;
        case Step::Kind::Done:
            phase_ = Phase::Idle;
            break;
    }
    return step;
}

// Every answer to save is followed by a look, so that what the user agreed to is what is there
// right before the write.
Step Document::Answer(bool save) {
    Expect(Phase::Asking, "Answer");
    if (!save) {
        // No to a reload question leaves the file unloaded; otherwise nothing was saved or undone.
        return Done(command_ == Command::Reload ? words_.NothingLoaded(shownName_)
                                                : words_.NothingSaved(shownName_));
    }
    return Next({Step::Kind::Look});
}

// A file gone is not made again; a file another program changed since the editor last left it,
// or since the user agreed to write over its change, is asked about. An undo needs no question:
// its write refuses a range that no longer holds what the save wrote.
Step Document::Looked(const std::optional<Look>& now) {
    Expect(Phase::Looking, "Looked");
    if (command_ == Command::Reload) {
        // A reload takes its own path; none of the save checks below apply.
        return Reloading(now);
    }
    if (!now) {
        // The name no longer holds a file: nothing is written, and the statuses differ only by
        // command.
        return command_ == Command::Undo
                   ? Done(words_.NothingUndone(shownName_), windowWords_.NoLongerExists(shownName_))
                   : Done(words_.NothingSavedGone(shownName_),
                          windowWords_.NoLongerExists(shownName_));
    }
    // The look the write starts from; Written, Undone and Failed take places from it.
    basis_ = *now;
    if (command_ == Command::Undo) {
        return Next({Step::Kind::Write});
    }
    // The user agreed to the file as that look found it, readable or not.
    const bool asKnown = !ChangedOnDisk(known_, *now);
    // agreed_ is the look the user said yes to; a later look must match it exactly to count.
    const bool asAgreed =
        agreed_ && SameFileAndSize(agreed_->stamp, now->stamp) && agreed_->places == now->places;
    if (!asKnown && !asAgreed) {
        // Trace: this look differs, so it is kept and asked about; Answer(true) leads to another
        // look, which writes only if it still equals agreed_, else asks again.
        agreed_ = *now;
        return Next({Step::Kind::Ask, words_.ChangedOnDiskQuestion(shownName_, since_)});
    }
    // The write aims at the file and bytes this look found.
    pending_->target = now->stamp;
    pending_->places = now->places;
    // overChange tells Written the file had another program's change under it.
    pending_->overChange = !asKnown;
    pending_->intoKnown = SameFile(known_.stamp, now->stamp);
    return Next({Step::Kind::Write});
}

// A file that keeps changing under the write is being written by another program: after three
// writes given up, the command ends with nothing written.
Step Document::NotWritten(const std::optional<Look>& now) {
    Expect(Phase::Writing, "NotWritten");
    constexpr int kGiveUps = 3;
    // givenUp_ is reset only in Done, so it counts across re-looks of one command: the first two
    // failures look again, the third ends.
    if (++givenUp_ == kGiveUps) {
        const StateFailure failure{.kind = Failure::BeingWritten, .file = name_};
        failure_ = failure;
        return Done(command_ == Command::Undo ? words_.NothingUndone(shownName_)
                                              : words_.NothingSaved(shownName_),
                    FailureWords(failure, translate_));
    }
    // Looked expects Looking, so the phase is set back before the fresh look is judged, which may
    // ask or write again.
    phase_ = Phase::Looking;
    return Looked(now);
}

// A save that changed no byte leaves the last one's undo, which still fits the file, unless the
// save went into another file or over another program's change.
Step Document::Written(const SaveRecord& record, const std::optional<StateFailure>& warning) {
    Expect(Phase::Writing, "Written");
    if (command_ != Command::Save) {
        // Only a save reports Written; an undo reports Undone.
        throw std::logic_error("Document::Written without a save");
    }
    // Another file at the name is a change the user agreed to, like any other: overChange is
    // the one proof that the save went into the file the last record is for.
    const bool keepUndo = record_ && !ChangesBytes(record) && !pending_->overChange;
    if (goes_ == SaveGoes::AsDownload) {
        record_.reset();  // a download is the user's to put in place, or not
    } else if (!keepUndo) {
        record_ = record;
    }
    // known_ becomes the looked-at bytes with the save's writes applied, under the stamp the write
    // left.
    known_ = {record.stamp, basis_.places};
    if (known_.places) {
        Apply(record, *known_.places);
    }
    since_ = LastCommand::Save;
    ForgetNotice();
    // The lists are in the file now, as the places say.
    inFile_ = WithTicksOf(StoredTexts(record), pending_->values);
    shown_ = *inFile_;
    SetModified();
    if (goes_ == SaveGoes::AsDownload) {
        return Done(words_.Downloaded(shownName_), {}, Step::Message::None, true);
    }
    std::string status = words_.Saved(shownName_, *inFile_);
    // The replaced-list words appear only when the save wrote the item list and the words are
    // non-empty.
    if (const std::optional<InventoryBytes> replacedList = ReplacedList(record)) {
        if (const std::string replaced =
                inventoryWords_.Replaced(ReplacedBy(*replacedList, *inFile_));
            !replaced.empty()) {
            status = words_.SavedAndReplaced(status, replaced);
        }
    }
    // Done turns an empty warning into Message::None.
    return Done(std::move(status), warning ? WarningWords(*warning, translate_) : std::string(),
                Step::Message::Warning, true);
}

Step Document::StartUndo() {
    if (!CanUndo()) {
        return {};
    }
    // An undo asks nothing: it looks, then writes.
    command_ = Command::Undo;
    failure_.reset();
    return Next({Step::Kind::Look});
}

// The view keeps its texts, which no longer match the file once the undo put its bytes back.
Step Document::Undone(const FileStamp& stamp, const std::optional<StateFailure>& warning) {
    Expect(Phase::Writing, "Undone");
    if (command_ != Command::Undo) {
        // Only an undo reports Undone.
        throw std::logic_error("Document::Undone without an undo");
    }
    // Read before known_ changes: the lists the view showed, from its edits or from the file
    // before the undo.
    const std::optional<ItemList> items = shown_.itemList ? shown_.itemList : FileItems();
    const std::optional<SpellList> spells = shown_.spellList ? shown_.spellList : FileSpells();
    known_ = {stamp, basis_.places};
    since_ = LastCommand::Undo;
    ForgetNotice();
    if (known_.places) {
        // record_ is still set here and is reset only after this use.
        Apply(*record_, *known_.places, true);
    }
    // Against the new places, a list equal to the file's is dropped as no edit, and one that
    // differs stays shown as an edit.
    KeepListsShown(items, spells);
    record_.reset();
    // The file's texts are no longer known, so SetModified marks the document modified.
    inFile_.reset();
    SetModified();
    return Done(words_.Undone(shownName_),
                warning ? WarningWords(*warning, translate_) : std::string(),
                Step::Message::Warning, true);
}

// A command that changed any byte before it failed uses up the record of the last save, whose
// bytes are no longer the ones it saw; the file then holds the editor's own writes, unless
// another program replaced or resized it meanwhile, which the next save finds.
Step Document::Failed(const StateFailure& failure, const std::optional<Look>& now) {
    Expect(Phase::Writing, "Failed");
    const bool undoing = command_ == Command::Undo;
    failure_ = failure;
    // Nothing on disk changed, so known_ and the undo record still hold.
    if (!failure.ChangedTheFile()) {
        return Done(undoing ? words_.NothingUndone(shownName_) : words_.NothingSaved(shownName_),
                    FailureWords(failure, translate_));
    }
    record_.reset();
    inFile_.reset();
    ForgetNotice();
    SetModified();
    if (ByAnotherProgram(failure) || !now) {
        // The file the view holds now, whose bytes are not known: the next save asks.
        known_ = {now ? now->stamp : known_.stamp, std::nullopt};
    } else {
        // The file holds only this editor's partial writes, as the look read them.
        known_ = *now;
        since_ = undoing ? LastCommand::Undo : LastCommand::Save;
    }
    return Done(undoing ? words_.UndoStopped(shownName_) : words_.SaveStopped(shownName_),
                FailureWords(failure, translate_));
}

Step Document::Abandon(const std::string& message) {
    if (phase_ == Phase::Idle) {
        // Abandon is for a running command; idle has nothing to stop.
        throw std::logic_error("Document::Abandon without a command");
    }
    if (command_ == Command::Reload) {
        return Done(words_.NothingLoaded(shownName_), message);
    }
    const bool undoing = command_ == Command::Undo;
    return Done(undoing ? words_.NothingUndone(shownName_) : words_.NothingSaved(shownName_),
                message);
}

Step Document::Abandon(StateFailure failure) {
    if (phase_ == Phase::Idle) {
        throw std::logic_error("Document::Abandon without a command");
    }
    // The failure is marked with the file and whether an undo ran, before its words are built.
    failure.file = name_;
    failure.undoing = command_ == Command::Undo;
    failure.saving = !failure.undoing;
    const std::string message = FailureWords(failure, translate_);
    failure_ = std::move(failure);
    return Abandon(message);
}

Step Document::Done(std::string status, std::string message, Step::Message kind, bool done) {
    status_ = std::move(status);
    // Every command's state is cleared here, so the next starts fresh with three write tries.
    command_ = Command::None;
    phase_ = Phase::Idle;
    givenUp_ = 0;
    pending_.reset();
    agreed_.reset();
    const Step::Message shown = message.empty() ? Step::Message::None : kind;
    // done tells the caller whether the command reached its end rather than stopping.
    return {Step::Kind::Done, std::move(message), shown, done};
}

// --- Another program's change.

// A look during a command waits for it: the command's own look right before its write asks about
// any change, and its end settles what the file is.
Watch Document::Seen(const std::optional<Look>& now) {
    if (!hasFile_ || goes_ != SaveGoes::InPlace) {
        // Downloads are not watched: the file at the name is not the editor's to follow.
        return Watch::Nothing;
    }
    if (phase_ != Phase::Idle) {
        // A candidate seen before the command may no longer hold, so it is dropped.
        candidate_.reset();
        return Watch::LookAgain;
    }
    if (now && !ChangedOnDisk(known_, *now)) {
        const bool noticed = notice_.has_value();
        // The file is back as known, so a shown notice is stale; Notice tells the caller to clear
        // it.
        ForgetNotice();
        return noticed ? Watch::Notice : Watch::Nothing;
    }
    // A change is acted on only when seen twice alike: look A sets the candidate, a second look
    // equal to A goes on.
    if (!candidate_ || !Agree(*candidate_, now)) {
        candidate_ = now;
        return Watch::LookAgain;
    }
    // The candidate stays: a look that finds the same again has nothing new to say.
    if ((kept_ && Agree(*kept_, now)) || (noticed_ && Agree(*noticed_, now))) {
        return Watch::Nothing;
    }
    // Unedited and readable: the change is taken in silently, as a reload.
    if (now && now->places && !modified_) {
        status_ = Take(*now);
        return Watch::Reloaded;
    }
    kept_.reset();
    noticed_ = now;
    if (!now) {
        // Only the readable change passes true in the notice.
        notice_ = DiskNotice{diskWords_.Gone(shownName_), false};
    } else if (!now->places) {
        notice_ = DiskNotice{diskWords_.Unreadable(shownName_), false};
    } else {
        notice_ = DiskNotice{ChangeWords(*now), true};
    }
    return Watch::Notice;
}

void Document::KeepMyValues() {
    // kept_ stops the same look from raising the notice again; nothing happens without a notice.
    if (notice_) {
        kept_ = noticed_;
        notice_.reset();
        noticed_.reset();
    }
}

void Document::ForgetNotice() {
    candidate_.reset();
    notice_.reset();
    noticed_.reset();
    kept_.reset();
}

std::string Document::ChangeWords(const Look& now) const {
    // Without both sides' bytes no values can be compared.
    if (!known_.places || !now.places) {
        return diskWords_.Changed(shownName_, std::nullopt, std::nullopt, false, false);
    }
    const Places& before = *known_.places;
    const Places& after = *now.places;
    return diskWords_.Changed(
        shownName_, DiskValuesOf(before), DiskValuesOf(after), before.itemList != after.itemList,
        before.spellCount != after.spellCount || before.spellList != after.spellList);
}

std::string Document::Take(const Look& now) {
    std::string words =
        ChangedOnDisk(known_, now) ? ChangeWords(now) : diskWords_.ReloadedUnchanged(shownName_);
    // Keeps the undo only when its file is still at the name and still holds every byte the save
    // wrote; callers pass only looks with places.
    if (record_ && !(SameFile(record_->stamp, now.stamp) && HoldsSave(*record_, *now.places))) {
        record_.reset();
    }
    known_ = now;
    since_ = LastCommand::Load;
    inFile_ = TextsOfPlaces(*now.places);
    shown_ = *inFile_;
    failure_.reset();
    ForgetNotice();
    SetModified();
    return words;
}

Step Document::StartReload() {
    // An empty Step when reloading is not allowed now.
    if (!CanReload()) {
        return {};
    }
    command_ = Command::Reload;
    failure_.reset();
    // Reloading drops edits, so modified documents ask first; reload marks the question.
    if (modified_) {
        Step question{Step::Kind::Ask, diskWords_.ReloadQuestion(shownName_)};
        question.reload = true;
        return Next(question);
    }
    return Next({Step::Kind::Look});
}

Step Document::Reloading(const std::optional<Look>& now) {
    // Gone or unreadable: nothing is reloaded and the known state stays.
    if (!now) {
        return Done(words_.NothingLoaded(shownName_), windowWords_.NoLongerExists(shownName_));
    }
    if (!now->places) {
        return Done(words_.NothingLoaded(shownName_), diskWords_.Unreadable(shownName_));
    }
    std::string status = Take(*now);
    return Done(std::move(status), {}, Step::Message::None, true);
}

// --- The lists entry by entry.

std::optional<ItemList> Document::FileItems() const {
    return known_.places ? std::optional(known_.places->itemList) : std::nullopt;
}

std::optional<SpellList> Document::FileSpells() const {
    return known_.places
               ? std::optional(SpellList{known_.places->spellCount[0], known_.places->spellList})
               : std::nullopt;
}

ItemList Document::ShownItems() const {
    // A ticked fill wins over edits, and edits over the file's list.
    if (const FillOutcome fills = ApplyFills(shown_); fills.itemList) {
        return *fills.itemList;
    }
    return shown_.itemList.value_or(FileItems().value_or(ItemList{}));
}

SpellList Document::ShownSpells() const {
    if (shown_.spells) {
        // The spell fill shows every spell, packed.
        return PackedSpells(kAllSpellIds);
    }
    return shown_.spellList.value_or(FileSpells().value_or(SpellList{}));
}

std::vector<std::string> Document::ItemRows() const {
    std::vector<std::string> rows;
    if (hasFile_) {
        for (const ItemPair pair : SlotsOf(ShownItems())) {
            rows.push_back(entryWords_.Item(pair));
        }
    }
    return rows;
}

std::vector<std::string> Document::ItemRowNames() const {
    std::vector<std::string> names;
    if (hasFile_) {
        const std::array<ItemPair, kItemSlots> slots = SlotsOf(ShownItems());
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            // Slot numbers are shown from 1.
            names.push_back(entryWords_.Slot(slot + 1, slots[slot]));
        }
    }
    return names;
}

std::vector<std::string> Document::SpellRows() const {
    std::vector<std::string> rows;
    if (hasFile_) {
        const std::vector<std::uint8_t> spells = SpellsOf(ShownSpells());
        for (auto spell = spells.begin(); spell != spells.end(); ++spell) {
            rows.push_back(
                entryWords_.Spell(*spell, std::find(spells.begin(), spell, *spell) != spell));
        }
    }
    return rows;
}

std::string Document::ItemsNote() const {
    // A fill note wins over the gaps note.
    if (const std::optional<std::size_t> box = ItemFillLeft(shown_); box && hasFile_) {
        return entryWords_.FillReplaces(*box);
    }
    const std::optional<ItemList> inFile = FileItems();
    // Gaps are noted only while the list is unedited; the first edit packs it.
    if (!shown_.itemList && inFile && !IsPacked(*inFile)) {
        return entryWords_.HasGaps();
    }
    return {};
}

std::string Document::SpellsNote() const {
    if (shown_.spells && hasFile_) {
        return entryWords_.SpellFillWrites();
    }
    const std::optional<SpellList> inFile = FileSpells();
    // Noted only while unedited: a count above kSpellCount.
    if (!shown_.spellList && inFile && inFile->count > kSpellCount) {
        return entryWords_.SpellCountPast(inFile->count);
    }
    return {};
}

std::optional<std::string> Document::ItemEditRefused() const {
    if (!hasFile_) {
        return windowWords_.FirstUse();
    }
    // Refusal order: no file, then a ticked fill, then lists unknown.
    if (const std::optional<std::size_t> box = ItemFillLeft(shown_)) {
        return entryWords_.Refused(EntryRefusal::ItemFillTicked, *box);
    }
    if (!shown_.itemList && !FileItems()) {
        return entryWords_.Refused(EntryRefusal::ListsNotKnown);
    }
    return std::nullopt;
}

std::optional<std::string> Document::SpellEditRefused() const {
    if (!hasFile_) {
        return windowWords_.FirstUse();
    }
    if (shown_.spells) {
        return entryWords_.Refused(EntryRefusal::SpellFillTicked);
    }
    if (!shown_.spellList && !FileSpells()) {
        return entryWords_.Refused(EntryRefusal::ListsNotKnown);
    }
    return std::nullopt;
}

std::vector<std::string> Document::KindNames() const {
    std::vector<std::string> names;
    // One name for each kind from 0 to kItemKinds - 1.
    for (std::uint8_t kind = 0; kind < kItemKinds; ++kind) {
        names.push_back(entryWords_.Kind(kind));
    }
    return names;
}

std::vector<std::string> Document::ItemChoices(std::uint8_t kind) const {
    std::vector<std::string> choices;
    for (const std::uint8_t id : IdsOf(kind)) {
        choices.push_back(entryWords_.Item({id, kind}));
    }
    return choices;
}

std::vector<std::uint8_t> Document::SpellsToLearn() const {
    const std::vector<std::uint8_t> known = SpellsOf(ShownSpells());
    std::vector<std::uint8_t> left;
    // kAllSpellIds order is kept; known spells are skipped.
    for (const std::uint8_t spell : kAllSpellIds) {
        if (std::find(known.begin(), known.end(), spell) == known.end()) {
            left.push_back(spell);
        }
    }
    return left;
}

bool Document::MayEditItems() {
    // The refusal words become the status line.
    if (const std::optional<std::string> refused = ItemEditRefused()) {
        status_ = *refused;
        return false;
    }
    return true;
}

bool Document::MayEditSpells() {
    if (const std::optional<std::string> refused = SpellEditRefused()) {
        status_ = *refused;
        return false;
    }
    return true;
}

std::optional<std::size_t> Document::AddItem(ItemPair pair) {
    if (!MayEditItems()) {
        return std::nullopt;
    }
    std::vector<ItemPair> entries = EntriesOf(ShownItems());
    // An item counts as real only when it is not free and BoxOf finds it.
    if (pair.Free() || !BoxOf(pair)) {
        status_ = entryWords_.Refused(EntryRefusal::NoSuchItem);
        return std::nullopt;
    }
    if (entries.size() == kItemSlots) {
        status_ = entryWords_.Refused(EntryRefusal::ItemListFull);
        return std::nullopt;
    }
    entries.push_back(pair);
    // The new entry is last, and its index is returned for the view to select.
    return EditItems(entries, entries.size() - 1);
}

std::optional<std::size_t> Document::AddMissing(std::uint8_t kind) {
    if (!MayEditItems()) {
        return std::nullopt;
    }
    std::vector<ItemPair> entries = EntriesOf(ShownItems());
    std::vector<ItemPair> missing;
    for (const std::uint8_t id : IdsOf(kind)) {
        const ItemPair pair{id, kind};
        if (std::find(entries.begin(), entries.end(), pair) == entries.end()) {
            missing.push_back(pair);
        }
    }
    // This check comes after the scan, so an unknown kind refuses with NoSuchItem.
    if (IdsOf(kind).empty()) {
        status_ = entryWords_.Refused(EntryRefusal::NoSuchItem);
        return std::nullopt;
    }
    if (missing.empty()) {
        status_ = entryWords_.Refused(EntryRefusal::NothingMissing);
        return std::nullopt;
    }
    if (entries.size() == kItemSlots) {
        status_ = entryWords_.Refused(EntryRefusal::ItemListFull);
        return std::nullopt;
    }
    const std::size_t room = kItemSlots - entries.size();
    // Only what fits is added, in IdsOf order: 3 free slots and 5 missing add the first 3.
    missing.resize(std::min(room, missing.size()));
    entries.insert(entries.end(), missing.begin(), missing.end());
    return EditItems(entries, entries.size() - 1);
}

std::optional<std::size_t> Document::RemoveItems(const std::vector<std::size_t>& slots) {
    if (!MayEditItems()) {
        return std::nullopt;
    }
    const std::array<ItemPair, kItemSlots> shown = SlotsOf(ShownItems());
    std::vector<ItemPair> kept;
    std::optional<std::size_t> select;
    for (std::size_t slot = 0; slot < shown.size(); ++slot) {
        if (shown[slot].Free()) {
            continue;
        }
        if (std::find(slots.begin(), slots.end(), slot) == slots.end()) {
            kept.push_back(shown[slot]);
        } else if (!select) {
            // select is the position in kept where the first removed entry was.
            select = kept.size();
        }
    }
    if (!select) {
        // Nothing matched: no edit, and the view selects the smallest asked slot, or 0.
        return slots.empty() ? 0 : *std::min_element(slots.begin(), slots.end());
    }
    // Example: entries at slots 0, 1, 2, remove {1}: kept has 2 entries, select 1 stays 1.
    return EditItems(kept, std::min(*select, kept.empty() ? 0 : kept.size() - 1));
}

std::optional<std::size_t> Document::MoveItem(std::size_t slot, int by) {
    if (!MayEditItems()) {
        return std::nullopt;
    }
    const std::array<ItemPair, kItemSlots> shown = SlotsOf(ShownItems());
    if (slot >= shown.size() || shown[slot].Free()) {
        return slot;
    }
    std::vector<ItemPair> entries = EntriesOf(ShownItems());
    // The slot's index among non-free slots is its entry index: slots [A, free, B], slot 2 gives
    // 1.
    const auto at = static_cast<std::ptrdiff_t>(
        std::count_if(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(slot),
                      [](ItemPair pair) { return !pair.Free(); }));
    const std::ptrdiff_t to = at + by;
    // A move past either end changes nothing and keeps the selection.
    if (to < 0 || to >= static_cast<std::ptrdiff_t>(entries.size())) {
        return slot;
    }
    std::swap(entries[static_cast<std::size_t>(at)], entries[static_cast<std::size_t>(to)]);
    return EditItems(entries, static_cast<std::size_t>(to));
}

std::optional<std::size_t> Document::LearnSpell(std::uint8_t id) {
    if (!MayEditSpells()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> spells = SpellsOf(ShownSpells());
    std::optional<EntryRefusal> refusal;
    // Checked in order: unknown spell, already known, then list full.
    if (!IsSpell(id)) {
        refusal = EntryRefusal::NoSuchSpell;
    } else if (std::find(spells.begin(), spells.end(), id) != spells.end()) {
        refusal = EntryRefusal::SpellTwice;
    } else if (spells.size() == kSpellCount) {
        refusal = EntryRefusal::SpellListFull;
    }
    if (refusal) {
        status_ = entryWords_.Refused(*refusal);
        return std::nullopt;
    }
    spells.push_back(id);
    return EditSpells(spells, spells.size() - 1);
}

std::optional<std::size_t> Document::ForgetSpells(const std::vector<std::size_t>& entries) {
    if (!MayEditSpells()) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> spells = SpellsOf(ShownSpells());
    const std::vector<std::uint8_t> kept = Without(spells, entries);
    if (kept.size() == spells.size()) {
        // Nothing removed: no edit; entries is non-empty below, since Without removed a row.
        return entries.empty() ? 0 : *std::min_element(entries.begin(), entries.end());
    }
    const std::size_t first = *std::min_element(entries.begin(), entries.end());
    // The selection falls to the first removed row, clamped to the last kept one.
    return EditSpells(kept, std::min(first, kept.empty() ? 0 : kept.size() - 1));
}

// The first edit of a list the file holds with gaps packs it, which the status line says: the
// save then moves items the game may not have shown.
std::size_t Document::EditItems(const std::vector<ItemPair>& entries, std::size_t select) {
    const std::optional<ItemList> inFile = FileItems();
    // Computed before shown_ changes, since the edit makes itemList set.
    const bool packsGaps = !shown_.itemList && inFile && !IsPacked(*inFile);
    const ItemList list = PackedList(entries);
    // A list equal to the file's is stored as no edit, so SetModified can clear modified.
    shown_.itemList = inFile == list ? std::nullopt : std::optional(list);
    SetModified();
    if (packsGaps) {
        status_ = entryWords_.PackedNow(shownName_);
    }
    return select;
}

std::size_t Document::EditSpells(const std::vector<std::uint8_t>& spells, std::size_t select) {
    const SpellList list = PackedSpells(spells);
    // As with items, a list equal to the file's counts as no edit.
    shown_.spellList = FileSpells() == list ? std::nullopt : std::optional(list);
    SetModified();
    return select;
}

void Document::KeepListsShown(const std::optional<ItemList>& items,
                              const std::optional<SpellList>& spells) {
    shown_.itemList = FileItems() == items ? std::nullopt : items;
    shown_.spellList = FileSpells() == spells ? std::nullopt : spells;
}

}  // namespace Process
