#include "state/files/part_writer.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <system_error>
#include <vector>

namespace Process {
namespace {

// The hit-point words each go through a handle of their own, opened after the main one.
[[nodiscard]] bool OwnHandle(SavePart part) {
    return part == SavePart::LeftHitPoints || part == SavePart::RightHitPoints;
}

// The byte after a part's range: the size its write gives a file that was shorter.
[[nodiscard]] std::uint64_t EndOf(const ReplacedRange& part) {
    return part.position - 1 + part.after.size();
}

// Writes the parts of one plan and counts each, to the byte, as its write returns.
class PartWriter {
public:
    PartWriter(FileSystem& files, const std::string& fileName, std::span<ReplacedRange> plan,
               PlanPurpose purpose, std::optional<ExpectedFile> expected)
        : files_(files),
          name_(fileName),
          plan_(plan),
          purpose_(purpose),
          expected_(std::move(expected)) {}

    // Reads every range through the main handle, so that a changed file is refused before
    // anything is written.
    void CheckAll() {
        StateFile& file = Main();
        for (const ReplacedRange& part : plan_) {
            static_cast<void>(Found(file, part));
        }
    }

    // Writes the plan's part `index`; the last one's handle proves the plan's writes.
    void Replace(std::size_t index) {
        ReplacedRange& part = plan_[index];
        const bool last = index + 1 == plan_.size();
        if (!OwnHandle(part.part)) {
            ReplaceThrough(Main(), part);
            if (last) {
                FinishMain(true);
            }
            return;
        }
        FinishMain(false);
        StateFile file = Open();
        ReplaceThrough(file, part);
        Finish(file, last);
    }

    // A name that no longer leads to the file written is told apart from a file deleted outright:
    // the file the first handle reached has no name at all. This is the one check of the link
    // count, and only names a failure: what proves the file written still has a name is a look
    // at the name that finds it, by the next handle's open or by ConfirmName.
    [[nodiscard]] StateFailure Explained(const StateFailure& facts) const {
        const bool nameLost = facts.kind == Failure::Open || facts.kind == Failure::Replaced ||
                              facts.kind == Failure::NotRegularFile;
        if (!nameLost || !first_ || !first_->Deleted()) {
            return facts;
        }
        return {.kind = Failure::Deleted, .file = name_};
    }

    [[nodiscard]] std::size_t Written() const { return written_; }
    [[nodiscard]] std::size_t Flushed() const { return flushed_; }
    [[nodiscard]] const std::optional<PartlyWritten>& Partly() const { return partly_; }
    [[nodiscard]] std::optional<StateFailure>& Warning() { return warning_; }
    [[nodiscard]] WrittenPlan Result() && {
        return {stamp_, std::move(*first_), std::move(warning_)};
    }

private:
    // The name must still lead to the file written: looked at while the last handle is open, so
    // that the read-back through that handle comes after it.
    void ConfirmName() const {
        const Descriptor look(files_, files_.Look(name_.c_str()));
        if (look.get() == FileSystem::kSpecialFile) {
            throw StateError({.kind = Failure::NotRegularFile, .file = name_});
        }
        if (look.get() < 0) {
            throw StateError(
                {.kind = Failure::Open, .file = name_, .code = {errno, std::generic_category()}});
        }
        FileSystem::Status status;
        if (files_.Stat(look.get(), status) != 0) {
            throw StateError({.kind = Failure::Examine,
                              .file = name_,
                              .code = {errno, std::generic_category()}});
        }
        if (!status.regular) {
            throw StateError(
                {.kind = Failure::NotRegularFile, .file = name_, .folder = status.folder});
        }
        if (!first_->IsFileOf(status.stamp)) {
            throw StateError({.kind = Failure::Replaced, .file = name_});
        }
    }

    // A handle of the plan: the first must reach the expected file, each later one the file the
    // first reached, which is held from then on so that no other file can take its numbers.
    [[nodiscard]] StateFile Open() {
        if (first_) {
            return {files_, name_, StateFile::Access::ReadWrite, ExpectedFile{*first_, firstSize_}};
        }
        StateFile file(files_, name_, StateFile::Access::ReadWrite, expected_);
        firstSize_ = file.Stamp().size;
        first_.emplace(file.Hold());
        return file;
    }

    [[nodiscard]] StateFile& Main() {
        if (!main_) {
            main_ = std::make_unique<StateFile>(Open());
        }
        return *main_;
    }

    // The bytes the part's range holds now; for a save, they must be the ones the caller's last
    // look found, and for an undo the ones the save wrote.
    [[nodiscard]] std::span<const std::uint8_t> Found(StateFile& file, const ReplacedRange& part) {
        const std::span found = std::span(found_).first(part.after.size());
        file.Read(part.position, found);
        if (purpose_ == PlanPurpose::Save && expected_ && expected_->places) {
            const auto looked = BytesOf(*expected_->places, part.part);
            if (!std::equal(found.begin(), found.end(), looked.begin(), looked.end())) {
                // The change may have gone over the parts already written too.
                throw StateError({.kind = Failure::ChangedSinceLook,
                                  .file = name_,
                                  .position = part.position,
                                  .part = part.part,
                                  .overwritten = Overwritten(file, plan_.first(written_))});
            }
        }
        if (purpose_ == PlanPurpose::Undo &&
            !std::equal(found.begin(), found.end(), part.after.begin(), part.after.end())) {
            // The change may have gone over the parts already put back too.
            throw StateError({.kind = Failure::ChangedSinceSave,
                              .file = name_,
                              .position = part.position,
                              .part = part.part,
                              .overwritten = Overwritten(file, plan_.first(written_))});
        }
        return found;
    }

    void ReplaceThrough(StateFile& file, ReplacedRange& part) {
        const auto found = Found(file, part);
        if (purpose_ == PlanPurpose::Save) {
            part.before.assign(found.begin(), found.end());
        }
        handleParts_.push_back(&part);
        try {
            file.Write(part.position, purpose_ == PlanPurpose::Save ? part.after : part.before);
        } catch (const StateError&) {
            if (file.Moved() > 0) {
                partly_ = PartlyWritten{part.part, file.Moved()};
            }
            throw;
        }
        ++written_;
    }

    void FinishMain(bool last) {
        if (main_) {
            Finish(*main_, last);
            main_.reset();
        }
    }

    // Flushes and checks the handle; for the `last` one, the name must lead to the file written,
    // and then every part written is read back through the handle, still open.
    void Finish(StateFile& file, bool last) {
        file.Flush();
        flushed_ = written_;
        try {
            stamp_ = file.CheckUnchanged();
        } catch (StateError& error) {
            error.lengthenedBy = LengthenedBy(error);
            throw;
        }
        if (last) {
            // The bytes are what is looked at last: a change to them before the read-back is
            // seen, however late. The name is looked at just before, while the handle is open.
            ConfirmName();
            ReadBack(file, plan_.first(written_));
        }
        handleParts_.clear();
        try {
            file.Close();
        } catch (const StateError& error) {
            if (!warning_) {  // the first says it; a later one is the same fact again
                warning_ = error;
            }
        }
    }

    // Another program may have written the same number of bytes over the file since a part went
    // in, which no size or stamp shows: the bytes themselves must still be there.
    void ReadBack(StateFile& file, std::span<const ReplacedRange> written) {
        std::vector<SavePart> overwritten = Overwritten(file, written);
        if (!overwritten.empty()) {
            throw StateError({.kind = Failure::Overwritten,
                              .file = name_,
                              .overwritten = std::move(overwritten)});
        }
    }

    // The `written` parts that no longer hold the bytes written there. A part read back before
    // another program wrote over it would be claimed in the file: once a change is seen, every
    // part is read back again, after it.
    [[nodiscard]] std::vector<SavePart> Overwritten(StateFile& file,
                                                    std::span<const ReplacedRange> written) {
        const std::vector<SavePart> seen = OverwrittenNow(file, written);
        return seen.empty() ? seen : OverwrittenNow(file, written);
    }

    [[nodiscard]] std::vector<SavePart> OverwrittenNow(StateFile& file,
                                                       std::span<const ReplacedRange> written) {
        std::vector<SavePart> overwritten;
        for (const ReplacedRange& part : written) {
            const std::span found = std::span(found_).first(part.after.size());
            file.Read(part.position, found);
            const std::vector<std::uint8_t>& bytes =
                purpose_ == PlanPurpose::Save ? part.after : part.before;
            if (!std::equal(found.begin(), found.end(), bytes.begin(), bytes.end())) {
                overwritten.push_back(part.part);
            }
        }
        return overwritten;
    }

    // Writes only ever lengthen a file: when it is shorter than it was, another program cut it,
    // and a size equal to the end of a part written through this handle is that write's doing.
    [[nodiscard]] std::optional<SavePart> LengthenedBy(const StateFailure& facts) const {
        if (facts.kind != Failure::SizeChanged || facts.newSize >= facts.size) {
            return std::nullopt;
        }
        for (const ReplacedRange* const part : handleParts_) {
            if (EndOf(*part) == facts.newSize) {
                return part->part;
            }
        }
        return std::nullopt;
    }

    FileSystem& files_;
    const std::string& name_;
    const std::span<ReplacedRange> plan_;
    const PlanPurpose purpose_;
    const std::optional<ExpectedFile> expected_;
    std::optional<HeldFile> first_;
    std::uint64_t firstSize_ = 0;
    std::unique_ptr<StateFile> main_;
    std::vector<const ReplacedRange*> handleParts_;  // written through the handle open now
    std::size_t written_ = 0;
    std::size_t flushed_ = 0;
    std::optional<PartlyWritten> partly_;
    std::optional<StateFailure> warning_;
    FileStamp stamp_;
    std::array<std::uint8_t, kWidestPart> found_{};
};

}  // namespace

WrittenPlan WritePlan(FileSystem& files, const std::string& fileName, std::span<ReplacedRange> plan,
                      PlanPurpose purpose, const std::optional<ExpectedFile>& expected) {
    PartWriter writer(files, fileName, plan, purpose, expected);
    const auto withOutcome = [&](StateFailure facts) {
        facts.saving = purpose == PlanPurpose::Save;
        facts.undoing = purpose == PlanPurpose::Undo;
        facts.written = PartsOf(plan.first(writer.Written()));
        facts.flushed = writer.Flushed();
        facts.partly = writer.Partly();
        facts.unwritten = PartsOf(plan.subspan(writer.Written() + (facts.partly ? 1 : 0)));
        return facts;
    };
    try {
        if (purpose == PlanPurpose::Undo) {
            writer.CheckAll();
        }
        for (std::size_t index = 0; index < plan.size(); ++index) {
            writer.Replace(index);
        }
    } catch (const StateError& error) {
        throw StateError(withOutcome(writer.Explained(error)));
    }
    if (auto& warning = writer.Warning()) {
        warning = withOutcome(*warning);
    }
    return std::move(writer).Result();
}

}  // namespace Process
