#include "state/session/save_session.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "state/files/process.h"

namespace Process {

SaveSession::SaveSession(FileSystem& files, Translate translate)
    : files_(files), document_(std::move(translate)) {}

Step SaveSession::Load(const std::string& fileName, const EditorValues& shown) {
    try {
        LoadedState loaded = LoadState(fileName, files_);
        Step done =
            document_.Loaded(fileName, loaded.values, loaded.file.Stamp(), shown, loaded.places);
        held_.emplace(std::move(loaded.file));
        seen_.reset();
        return done;
    } catch (const StateError& error) {
        return document_.LoadFailed(error);
    }
}

Step SaveSession::Save(const EditorValues& values, const NumberFormat& format) {
    return Run(document_.StartSave(values, format));
}

Step SaveSession::Answer(bool save) {
    return Run(document_.Answer(save));
}

Step SaveSession::Undo() {
    return Run(document_.StartUndo());
}

Step SaveSession::Reload() {
    return Run(document_.StartReload());
}

Watch SaveSession::LookAgain() {
    const Watch watch = document_.Seen(LookNow());
    if (watch == Watch::Reloaded) {
        HoldSeen();
    }
    seen_.reset();
    return watch;
}

// The file a reload took is the one saves and undos reach from now on.
void SaveSession::HoldSeen() {
    if (seen_) {
        held_ = std::move(seen_);
    }
}

Step SaveSession::Run(Step step) {
    while (step.kind == Step::Kind::Look || step.kind == Step::Kind::Write) {
        if (step.kind == Step::Kind::Look) {
            step = document_.Looked(LookNow());
            if (step.done) {  // only a reload is done by a look
                HoldSeen();
            }
        } else {
            step = document_.Pending() ? WriteSave() : WriteUndo();
        }
    }
    return step;
}

// A name that cannot be looked at for another reason (a folder made unreadable, say) counts as
// changed, having no places: the user is asked, and the save then reports why it cannot reach
// the file.
std::optional<Look> SaveSession::LookNow() {
    seen_.reset();
    lookFailure_.reset();
    Descriptor look(files_, files_.Look(document_.FileName().c_str()));
    if (look.get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            return std::nullopt;
        }
        lookFailure_ = StateFailure{.kind = Failure::Open,
                                    .file = document_.FileName(),
                                    .code = std::error_code(error, std::generic_category()),
                                    .saving = true};
        return Look{};
    }
    FileSystem::Status status;
    if (files_.Stat(look.get(), status) != 0) {
        lookFailure_ = StateFailure{.kind = Failure::Examine,
                                    .file = document_.FileName(),
                                    .code = std::error_code(errno, std::generic_category()),
                                    .saving = true};
        return Look{};
    }
    const Look now{status.stamp, ReadPlaces(files_, look.get(), status)};
    seen_.emplace(std::move(look), status.stamp);
    return now;
}

// The save goes into the file the document says, at the size the last look found: the held file,
// or the other file the look found, which the user agreed to write over. After a failure that
// changed that other file, it is the one the document knows, and is held from then on.
Step SaveSession::WriteSave() {
    const PendingSave pending = *document_.Pending();
    const bool intoHeld = pending.intoKnown && held_;
    if (!intoHeld && !seen_) {
        return Failed(lookFailure_.value_or(
            StateFailure{.kind = Failure::Replaced, .file = document_.FileName(), .saving = true}));
    }
    const HeldFile& target = intoHeld ? *held_ : *seen_;
    try {
        SavedState saved = SaveState(document_.FileName(), pending.values, pending.format, files_,
                                     ExpectedFile{target, pending.target.size, pending.places});
        held_.emplace(std::move(saved.file));
        seen_.reset();
        return document_.Written(saved.record, saved.warning);
    } catch (const StateError& error) {
        // Changed since the look, before anything went in: what is there now is a new look.
        if (error.kind == Failure::ChangedSinceLook && !error.ChangedTheFile()) {
            return document_.NotWritten(LookNow());
        }
        if (error.ChangedTheFile() && !intoHeld) {
            held_ = std::move(seen_);
        }
        return Failed(error);
    }
}

// The undo goes into the file the save wrote, which it refuses when the name leads elsewhere.
Step SaveSession::WriteUndo() {
    seen_.reset();
    try {
        UndoneState undone = UndoSave(*document_.LastSave(), *held_, files_);
        return document_.Undone(undone.stamp, undone.warning);
    } catch (const StateError& error) {
        return Failed(error);
    }
}

// The file as it is after the failure, through the held descriptor, whatever name it has now.
Step SaveSession::Failed(const StateFailure& failure) {
    seen_.reset();
    std::optional<Look> now;
    if (held_) {
        FileSystem::Status status;
        if (files_.Stat(held_->LookFd(), status) == 0) {
            now = Look{status.stamp, ReadPlaces(files_, held_->LookFd(), status)};
        }
    }
    return document_.Failed(failure, now);
}

}  // namespace Process
