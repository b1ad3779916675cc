#include "state/save_session.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "state/process.h"
#include "state/save_plan.h"

namespace Process {
namespace {

[[nodiscard]] bool ChangesBytes(const SaveRecord& record) {
    return std::any_of(record.ranges.begin(), record.ranges.end(),
                       [](const ReplacedRange& range) { return range.before != range.after; });
}

}  // namespace

SaveSession::SaveSession(FileSystem& files) : files_(files) {}

EditorValues SaveSession::Load(const std::string& fileName) {
    LoadedState loaded = LoadState(fileName, files_);
    fileName_ = fileName;
    stamp_ = loaded.file.Stamp();
    held_.emplace(std::move(loaded.file));
    seen_.reset();
    record_.reset();
    since_ = LastCommand::Load;
    return std::move(loaded.values);
}

DiskChange SaveSession::ChangeOnDisk() {
    seen_.reset();
    if (!held_) {
        return DiskChange::None;
    }
    Descriptor look(files_, files_.Look(fileName_.c_str()));
    if (look.get() < 0) {
        // Another reason not to reach it (a folder made unreadable, say) is the save's to report.
        return errno == ENOENT || errno == ENOTDIR ? DiskChange::Gone : DiskChange::Changed;
    }
    FileSystem::Status status;
    if (files_.Stat(look.get(), status) != 0) {
        return DiskChange::Changed;
    }
    if (held_->IsFileOf(status.stamp) && status.stamp == stamp_) {
        return DiskChange::None;
    }
    seen_.emplace(std::move(look), status.stamp);
    return DiskChange::Changed;
}

SaveOutcome SaveSession::Save(const EditorValues& values, const NumberFormat& format,
                              bool overwriteChange) {
    if (!held_) {
        throw std::logic_error("SaveSession::Save without a file");
    }
    const bool intoSeen = overwriteChange && seen_;
    const HeldFile& target = intoSeen ? *seen_ : *held_;
    const std::uint64_t size = intoSeen ? seen_->Stamp().size : stamp_.size;
    const bool sameFile = held_->IsFileOf(target.Stamp());
    try {
        SavedState saved = SaveState(fileName_, values, format, files_, ExpectedFile{target, size});
        const bool changed = ChangesBytes(saved.record);
        EditorValues stored = StoredTexts(saved.record);
        stamp_ = saved.record.stamp;
        // A save that changed nothing leaves the last one's undo, which still fits the file.
        if (changed || !sameFile || !record_) {
            record_ = std::move(saved.record);
        }
        held_.emplace(std::move(saved.file));
        seen_.reset();
        since_ = LastCommand::Save;
        return {std::move(stored), changed, std::move(saved.warning)};
    } catch (const StateError& error) {
        if (error.ChangedTheFile() && intoSeen) {
            held_ = std::move(seen_);
        }
        AfterFailure(error);
        throw;
    }
}

std::optional<StateFailure> SaveSession::Undo() {
    if (!held_ || !record_) {
        throw std::logic_error("SaveSession::Undo without a save to take back");
    }
    try {
        UndoneState undone = UndoSave(*record_, *held_, files_);
        stamp_ = undone.stamp;
        record_.reset();
        since_ = LastCommand::Undo;
        return std::move(undone.warning);
    } catch (const StateError& error) {
        AfterFailure(error);
        throw;
    }
}

// After a save or an undo that failed part-way, the file holds the session's own writes and its
// record no longer fits; only when another program replaced or resized the file meanwhile does
// the next save find it changed.
void SaveSession::AfterFailure(const StateError& error) {
    seen_.reset();
    if (!error.ChangedTheFile()) {
        return;
    }
    record_.reset();
    const bool anotherProgram =
        error.kind == Failure::Replaced || error.kind == Failure::SizeChanged;
    if (!anotherProgram) {
        stamp_ = held_->Now().value_or(FileStamp{});
        since_ = error.undoing ? LastCommand::Undo : LastCommand::Save;
    }
}

}  // namespace Process
