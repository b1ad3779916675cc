#include "app/failure_text.h"

#include <cerrno>

#include <QTest>

#include "state/state_error.h"

namespace {

using Process::Failure;
using Process::HitPointBox;
using Process::SavePart;
using Process::StateFailure;

[[nodiscard]] std::error_code System(int error) {
    return {error, std::generic_category()};
}

[[nodiscard]] StateFailure Saving(StateFailure failure, std::vector<SavePart> written,
                                  std::size_t flushed, std::vector<SavePart> unwritten) {
    failure.saving = true;
    failure.written = std::move(written);
    failure.flushed = flushed;
    failure.unwritten = std::move(unwritten);
    return failure;
}

[[nodiscard]] StateFailure Undoing(StateFailure failure, std::vector<SavePart> putBack,
                                   std::size_t flushed, std::vector<SavePart> notPutBack) {
    failure = Saving(std::move(failure), std::move(putBack), flushed, std::move(notPutBack));
    failure.saving = false;
    failure.undoing = true;
    return failure;
}

}  // namespace

Q_DECLARE_METATYPE(Process::StateFailure)

class FailureTextTest : public QObject {
    Q_OBJECT

private slots:
    // Untranslated, the window words each failure as the library's English description does.
    void saysWhatTheLibraryDescribes_data() {
        QTest::addColumn<StateFailure>("failure");
        const std::string file = "/saves/slot 1.zst";
        const auto row = [](const char* name, const StateFailure& failure) {
            QTest::newRow(name) << failure;
        };
        row("open", {.kind = Failure::Open, .file = file, .code = System(ENOENT)});
        row("examine", {.kind = Failure::Examine, .file = file, .code = System(EACCES)});
        row("read", {.kind = Failure::Read, .file = file, .code = System(EIO)});
        row("ended early", {.kind = Failure::EndedEarly, .file = file, .position = 5334});
        row("not a regular file", {.kind = Failure::NotRegularFile, .file = file});
        row("too short", {.kind = Failure::TooShort, .file = file, .size = 100});
        row("out of reach",
            {.kind = Failure::OutOfReach, .file = file, .size = 4000, .position = 5334});
        row("gold with a group separator", {.kind = Failure::GoldRefused,
                                            .text = "12ab",
                                            .decimalSeparator = ",",
                                            .groupSeparators = {"."}});
        row("gold with two group separators", {.kind = Failure::GoldRefused,
                                               .text = "1 2 3",
                                               .decimalSeparator = ",",
                                               .groupSeparators = {"\u202F", "\u00A0"}});
        row("gold without a group separator",
            {.kind = Failure::GoldRefused, .text = "x", .decimalSeparator = "."});
        row("left hit points",
            {.kind = Failure::HitPointsRefused, .text = "70000", .box = HitPointBox::Left});
        row("right hit points",
            {.kind = Failure::HitPointsRefused, .text = "abc", .box = HitPointBox::Right});
        row("save, nothing written",
            Saving({.kind = Failure::Open, .file = file, .code = System(EACCES)}, {}, 0,
                   {SavePart::Gold, SavePart::LeftHitPoints, SavePart::RightHitPoints}));
        row("save, written but not flushed",
            Saving({.kind = Failure::Write, .file = file, .code = System(ENOSPC)},
                   {SavePart::Gold, SavePart::SpellCount, SavePart::SpellList}, 0,
                   {SavePart::ItemList, SavePart::LeftHitPoints, SavePart::RightHitPoints}));
        row("save, some flushed",
            Saving({.kind = Failure::Flush, .file = file, .code = System(EIO)},
                   {SavePart::Gold, SavePart::ItemList, SavePart::LeftHitPoints}, 2,
                   {SavePart::RightHitPoints}));
        row("save, all written, close failed",
            Saving({.kind = Failure::Close, .file = file, .code = System(EIO)},
                   {SavePart::Gold, SavePart::LeftHitPoints, SavePart::RightHitPoints}, 3, {}));
        row("save, replaced", Saving({.kind = Failure::Replaced, .file = file}, {SavePart::Gold}, 1,
                                     {SavePart::LeftHitPoints, SavePart::RightHitPoints}));
        row("save, size changed",
            Saving({.kind = Failure::SizeChanged, .file = file, .size = 278528, .newSize = 0},
                   {SavePart::Gold, SavePart::LeftHitPoints}, 2, {SavePart::RightHitPoints}));
        const std::vector<SavePart> all{SavePart::Gold, SavePart::ItemList, SavePart::LeftHitPoints,
                                        SavePart::RightHitPoints};
        row("undo, changed since the save", Undoing({.kind = Failure::ChangedSinceSave,
                                                     .file = file,
                                                     .position = 5428,
                                                     .part = SavePart::ItemList},
                                                    {}, 0, all));
        row("undo, replaced before it began",
            Undoing({.kind = Failure::Replaced, .file = file}, {}, 0, all));
        row("undo, size changed",
            Undoing({.kind = Failure::SizeChanged, .file = file, .size = 278528, .newSize = 278529},
                    {}, 0, all));
        row("undo, open failed",
            Undoing({.kind = Failure::Open, .file = file, .code = System(EACCES)}, {}, 0, all));
        row("undo, part put back",
            Undoing({.kind = Failure::Write, .file = file, .code = System(EIO)},
                    {SavePart::Gold, SavePart::ItemList}, 1,
                    {SavePart::LeftHitPoints, SavePart::RightHitPoints}));
        row("undo, replaced after a part",
            Undoing({.kind = Failure::Replaced, .file = file}, {SavePart::Gold, SavePart::ItemList},
                    2, {SavePart::LeftHitPoints, SavePart::RightHitPoints}));
        row("undo, all put back, close failed",
            Undoing({.kind = Failure::Close, .file = file, .code = System(EIO)}, all, 4, {}));
    }
    void saysWhatTheLibraryDescribes() {
        QFETCH(StateFailure, failure);
        QCOMPARE(FailureText::Of(failure), QString::fromStdString(Process::Describe(failure)));
    }

    void partialSaveInFull() {
        const StateFailure failure =
            Saving({.kind = Failure::Write, .file = "/saves/slot.zst", .code = System(EIO)},
                   {SavePart::Gold, SavePart::ItemList}, 1,
                   {SavePart::LeftHitPoints, SavePart::RightHitPoints});
        QCOMPARE(FailureText::Of(failure),
                 QString("Could not write \"/saves/slot.zst\": Input/output error. Gold had been "
                         "written and flushed to disk. The item list had been written, but may "
                         "not be in the file. The left hit points and the right hit points had "
                         "not been written."));
    }

    void refusedUndoInFull() {
        const StateFailure failure =
            Undoing({.kind = Failure::ChangedSinceSave,
                     .file = "/saves/slot.zst",
                     .position = 3976,
                     .part = SavePart::Gold},
                    {}, 0, {SavePart::Gold, SavePart::LeftHitPoints, SavePart::RightHitPoints});
        QCOMPARE(FailureText::Of(failure),
                 QString("Could not undo the save of \"/saves/slot.zst\": the file has changed "
                         "since the save, by another program: undoing would overwrite that "
                         "change. The save's bytes for gold are no longer there. Nothing was "
                         "put back."));
    }

    // A "%2" in a file name is part of the name, not a place for a number.
    void fileNameIsTakenAsItIs() {
        const StateFailure failure{
            .kind = Failure::TooShort, .file = "/saves/%2 100%.zst", .size = 7};
        QCOMPARE(FailureText::Of(failure),
                 QString("\"/saves/%2 100%.zst\" is too short to be a save state: it has 7 bytes, "
                         "and a save state has at least 5523."));
    }
};

QTEST_GUILESS_MAIN(FailureTextTest)
#include "failure_text_test.moc"
