#include "state/files/part_writer.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace Process {
namespace {

// The hit-point words each go through a handle of their own, opened after the main one.
[[nodiscard]] bool OwnHandle(SavePart part) {
    return part == SavePart::LeftHitPoints || part == SavePart::RightHitPoints;
}

[[nodiscard]] std::vector<SavePart> PartsOf(std::span<const ReplacedRange> plan) {
    std::vector<SavePart> parts;
    for (const ReplacedRange& part : plan) {
        parts.push_back(part.part);
    }
    return parts;
}

// The byte after a part's range: the size its write gives a file that was shorter.
[[nodiscard]] std::uint64_t EndOf(const ReplacedRange& part) {
    return part.position - 1 + part.after.size();
}

// Writes the parts of one plan and counts each, to the byte, as its write returns.
class PartWriter {
public:
    PartWriter(FileSystem& files, const std::string& fileName, PlanPurpose purpose,
               std::optional<ExpectedFile> expected)
        : files_(files), name_(fileName), purpose_(purpose), expected_(std::move(expected)) {}

    // Reads every range through the main handle, so that a changed file is refused before
    // anything is written.
    void CheckAll(std::span<const ReplacedRange> plan) {
        StateFile& file = Main();
        for (const ReplacedRange& part : plan) {
            static_cast<void>(Found(file, part));
        }
    }

    void Replace(ReplacedRange& part) {
        if (!OwnHandle(part.part)) {
            ReplaceThrough(Main(), part);
            return;
        }
        FinishMain();
        StateFile file = Open();
        ReplaceThrough(file, part);
        Finish(file);
    }

    void FinishMain() {
        if (main_) {
            Finish(*main_);
            main_.reset();
        }
    }

    [[nodiscard]] std::size_t Written() const { return written_; }
    [[nodiscard]] std::size_t Flushed() const { return flushed_; }
    [[nodiscard]] const std::optional<PartlyWritten>& Partly() const { return partly_; }
    [[nodiscard]] std::optional<StateFailure>& Warning() { return warning_; }
    [[nodiscard]] WrittenPlan Result() && {
        return {stamp_, std::move(*first_), std::move(warning_)};
    }

private:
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

    // The bytes the part's range holds now; for an undo, they must be the ones the save wrote.
    [[nodiscard]] std::span<const std::uint8_t> Found(StateFile& file, const ReplacedRange& part) {
        const std::span found = std::span(found_).first(part.after.size());
        file.Read(part.position, found);
        if (purpose_ == PlanPurpose::Undo &&
            !std::equal(found.begin(), found.end(), part.after.begin(), part.after.end())) {
            throw StateError({.kind = Failure::ChangedSinceSave,
                              .file = name_,
                              .position = part.position,
                              .part = part.part});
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

    void Finish(StateFile& file) {
        file.Flush();
        flushed_ = written_;
        try {
            stamp_ = file.CheckUnchanged();
        } catch (StateError& error) {
            error.lengthenedBy = LengthenedBy(error);
            throw;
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
    PartWriter writer(files, fileName, purpose, expected);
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
            writer.CheckAll(plan);
        }
        for (ReplacedRange& part : plan) {
            writer.Replace(part);
        }
        writer.FinishMain();
    } catch (const StateError& error) {
        throw StateError(withOutcome(error));
    }
    if (auto& warning = writer.Warning()) {
        warning = withOutcome(*warning);
    }
    return std::move(writer).Result();
}

}  // namespace Process
