/*
 * Writes a plan's byte ranges into a state file in order. Most parts go through a main handle
 * opened on first use; each hit-point word gets a handle of its own, opened only after the main
 * one is finished. The first handle's stamp becomes the identity that every later handle must
 * match. An undo reads all ranges before its first write, and any StateError is rethrown with the
 * parts written, the count flushed and the parts left unwritten.
 */
#include "state/part_writer.h"

#include <algorithm>
#include <array>
#include <memory>

#include "state/state_file.h"

namespace Process {
namespace {

// The hit-point words each go through a handle of their own, opened after the main one.
[[nodiscard]] bool OwnHandle(SavePart part) {
    return part == SavePart::LeftHitPoints || part == SavePart::RightHitPoints;
}

[[nodiscard]] std::vector<SavePart> PartsOf(std::span<const PlannedPart> plan) {
    std::vector<SavePart> parts;
    for (const PlannedPart& part : plan) {
        parts.push_back(part.part);
    }
    return parts;
}

// Writes the parts of one plan and counts each as its write returns.
class PartWriter {
public:
    PartWriter(FileSystem& files, const std::string& fileName, PlanPurpose purpose,
               const std::optional<FileStamp>& sameFileAs)
        : files_(files), name_(fileName), purpose_(purpose), identity_(sameFileAs) {}

    // Reads every range through the main handle, so that a changed file is refused before
    // anything is written.
    void CheckAll(std::span<const PlannedPart> plan) {
        StateFile& file = Main();
        for (const PlannedPart& part : plan) {
            static_cast<void>(Found(file, part));
        }
    }

    void Replace(const PlannedPart& part) {
        if (!OwnHandle(part.part)) {
            ReplaceThrough(Main(), part);
            return;
        }
        // The main handle is flushed, checked and closed first, so only one handle is open at a
        // time. A later ordinary part reopens the main handle through Main.
        FinishMain();
        StateFile file(files_, name_, StateFile::Access::ReadWrite, identity_);
        // When the plan starts with a hit-point word and no sameFileAs was given, this handle
        // fixes the identity for the rest.
        if (!identity_) {
            identity_ = file.Stamp();
        }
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
    [[nodiscard]] const FileStamp& Stamp() const { return stamp_; }

private:
    [[nodiscard]] StateFile& Main() {
        if (!main_) {
            // Opened against identity_ once one is known, so a reopened main handle must reach the
            // same file.
            main_ =
                std::make_unique<StateFile>(files_, name_, StateFile::Access::ReadWrite, identity_);
            identity_ = main_->Stamp();
        }
        return *main_;
    }

    // The bytes the part's range holds now; for an undo, they must be the ones the save wrote.
    [[nodiscard]] std::span<const std::uint8_t> Found(StateFile& file, const PlannedPart& part) {
        // The bytes land in found_, which every call reuses, so the returned span holds only until
        // the next Found.
        const std::span found = std::span(found_).first(part.bytes.size());
        file.Read(part.position, found);
        if (purpose_ == PlanPurpose::Undo &&
            !std::equal(found.begin(), found.end(), part.expected.begin(), part.expected.end())) {
            throw StateError({.kind = Failure::ChangedSinceSave,
                              .file = name_,
                              .position = part.position,
                              .part = part.part});
        }
        return found;
    }

    void ReplaceThrough(StateFile& file, const PlannedPart& part) {
        const auto found = Found(file, part);
        if (purpose_ == PlanPurpose::Save) {
            // A save keeps the bytes found here in the part's replaced bytes before overwriting
            // them.
            std::copy(found.begin(), found.end(), part.replaced.begin());
        }
        file.Write(part.position, part.bytes);
        // Counted only once Write returns, so a part whose write throws counts as unwritten.
        ++written_;
    }

    void Finish(StateFile& file) {
        file.Flush();
        stamp_ = file.CheckUnchanged();
        // Every write so far went through a handle that has now been flushed, so all of them count
        // as flushed.
        flushed_ = written_;
        file.Close();
    }

    FileSystem& files_;
    // Refers to the caller's file name, which must outlive the writer.
    const std::string& name_;
    const PlanPurpose purpose_;
    std::optional<FileStamp> identity_;
    std::unique_ptr<StateFile> main_;
    std::size_t written_ = 0;
    std::size_t flushed_ = 0;
    FileStamp stamp_;
    std::array<std::uint8_t, kItemListWidth> found_{};  // the longest range
};

}  // namespace

FileStamp WritePlan(FileSystem& files, const std::string& fileName,
                    std::span<const PlannedPart> plan, PlanPurpose purpose,
                    const std::optional<FileStamp>& sameFileAs) {
    PartWriter writer(files, fileName, purpose, sameFileAs);
    try {
        if (purpose == PlanPurpose::Undo) {
            writer.CheckAll(plan);
        }
        for (const PlannedPart& part : plan) {
            writer.Replace(part);
        }
        writer.FinishMain();
    } catch (const StateError& error) {
        StateFailure facts = error;
        facts.saving = purpose == PlanPurpose::Save;
        facts.undoing = purpose == PlanPurpose::Undo;
        // Example: gold, the item list and the left hit-point word, failing in the word's write.
        // Written are gold and the item list, and unwritten is the word. Flushed is 2, because
        // FinishMain ran before the word's handle opened.
        facts.written = PartsOf(plan.first(writer.Written()));
        facts.flushed = writer.Flushed();
        facts.unwritten = PartsOf(plan.subspan(writer.Written()));
        throw StateError(std::move(facts));
    }
    return writer.Stamp();
}

}  // namespace Process
