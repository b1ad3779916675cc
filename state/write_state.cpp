#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "state/fills.h"
#include "state/lenient_number.h"
#include "state/little_endian.h"
#include "state/process.h"
#include "state/state_error.h"
#include "state/state_file.h"
#include "state/strict_number.h"
#include "state/word.h"

namespace Process {
namespace {

using Word = std::array<std::uint8_t, kWordWidth>;

[[nodiscard]] std::int32_t GoldValue(const std::string& text, const NumberFormat& format) {
    const auto gold = StrictReading(text, format);
    if (!gold) {
        throw StateError({.kind = Failure::GoldRefused,
                          .text = text,
                          .decimalSeparator = format.decimalSeparator,
                          .groupSeparators = AcceptedGroupSeparators(format),
                          .saving = true});
    }
    return *gold;
}

[[nodiscard]] Word HitPointBytes(const std::string& text, HitPointBox box) {
    const auto bytes = WordBytes(LenientReading(text));
    if (!bytes) {
        throw StateError(
            {.kind = Failure::HitPointsRefused, .text = text, .box = box, .saving = true});
    }
    return *bytes;
}

// One range of the file that a save writes.
struct PlannedPart {
    SavePart part;
    Position position;
    std::span<const std::uint8_t> bytes;
    bool ownHandle = false;  // a word, through a handle of its own opened after the main one
};

// Writes the parts of one save and counts each as its write returns. Every handle after the
// first must reach the file the first one did, and each is flushed, checked for a size another
// program changed, and closed before the next is opened.
class SaveRun {
public:
    SaveRun(FileSystem& files, const std::string& fileName) : files_(files), name_(fileName) {}

    void WriteThroughMain(const PlannedPart& part) {
        if (!main_) {
            main_ =
                std::make_unique<StateFile>(files_, name_, StateFile::Access::ReadWrite, identity_);
            identity_ = main_->Stamp();
        }
        main_->Write(part.position, part.bytes);
        ++written_;
    }

    void WriteWord(const PlannedPart& part) {
        FinishMain();
        StateFile file(files_, name_, StateFile::Access::ReadWrite, identity_);
        if (!identity_) {
            identity_ = file.Stamp();
        }
        file.Write(part.position, part.bytes);
        ++written_;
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
    void Finish(StateFile& file) {
        file.Flush();
        stamp_ = file.CheckUnchanged();
        flushed_ = written_;
        file.Close();
    }

    FileSystem& files_;
    const std::string& name_;
    std::optional<FileStamp> identity_;
    std::unique_ptr<StateFile> main_;
    std::size_t written_ = 0;
    std::size_t flushed_ = 0;
    FileStamp stamp_;
};

[[nodiscard]] std::vector<SavePart> PartsOf(std::span<const PlannedPart> plan) {
    std::vector<SavePart> parts;
    for (const PlannedPart& part : plan) {
        parts.push_back(part.part);
    }
    return parts;
}

}  // namespace

std::optional<FileStamp> WriteState(const std::string& fileName, const EditorValues& values,
                                    const NumberFormat& format, FileSystem& files) {
    if (fileName.empty()) {
        return std::nullopt;
    }
    const auto gold = LittleEndian(GoldValue(values.gold, format));
    const Word left = HitPointBytes(values.hitPointsLeft, HitPointBox::Left);
    const Word right = HitPointBytes(values.hitPointsRight, HitPointBox::Right);
    const FillOutcome fills = ApplyFills(values);
    static constexpr std::array<std::uint8_t, 1> kSpellCountByte{kAllSpellsCount};

    std::vector<PlannedPart> plan;
    plan.reserve(6);  // every part a save can have
    plan.push_back({SavePart::Gold, kGoldPosition, gold});
    if (fills.spells) {
        plan.push_back({SavePart::SpellCount, kSpellCountPosition, kSpellCountByte});
        plan.push_back({SavePart::SpellList, kSpellListPosition, kAllSpellIds});
    }
    if (fills.itemList) {
        plan.push_back({SavePart::ItemList, kItemListPosition, *fills.itemList});
    }
    plan.push_back({SavePart::LeftHitPoints, kHitPointsLeftPosition, left, true});
    plan.push_back({SavePart::RightHitPoints, kHitPointsRightPosition, right, true});

    SaveRun run(files, fileName);
    try {
        for (const PlannedPart& part : plan) {
            if (part.ownHandle) {
                run.WriteWord(part);
            } else {
                run.WriteThroughMain(part);
            }
        }
        run.FinishMain();
    } catch (const StateError& error) {
        StateFailure facts = error;
        const std::span<const PlannedPart> parts(plan);
        facts.saving = true;
        facts.written = PartsOf(parts.first(run.Written()));
        facts.flushed = run.Flushed();
        facts.unwritten = PartsOf(parts.subspan(run.Written()));
        throw StateError(std::move(facts));
    }
    return run.Stamp();
}

}  // namespace Process
