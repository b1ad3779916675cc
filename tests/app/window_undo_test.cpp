/*
 * Tests the Undo Save command: when it is enabled, whether it restores every byte the last save
 * replaced, how a failing close becomes a warning, when it refuses because another program changed
 * the file, and how it meets the unsaved marker, later saves, Ctrl+Z and leaving. Do runs one
 * named action against the fixture's recording file system, setting its failure flags only for
 * that action, and checks how many errors and warnings it raised. The data-driven case chains such
 * actions and then reads the command's state and the marker.
 */
#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// Object name of the Undo Save menu action, used both to find it and to trigger it.
const QString kUndoSave = QStringLiteral("mnuEditUndoSave");

}  // namespace

class WindowUndoTest : public QObject, private WindowCase {
    Q_OBJECT

    int edits_ = 0;

    [[nodiscard]] bool UndoEnabled() { return editor_->Find<QAction>(kUndoSave).isEnabled(); }
    [[nodiscard]] qsizetype Errors() { return editor_->dialogs().errors.size(); }
    void Undo() { editor_->Run(kUndoSave); }

    // One user action of the sequences; a step named "failed", "refused" or "partial" must show
    // one failure, one whose close fails one warning, any other neither.
    void Do(const QString& step) {
        const qsizetype errorsBefore = Errors();
        const qsizetype warningsBefore = editor_->dialogs().warnings.size();
        RecordingFileSystem& files = editor_->files();
        if (step == "load") {
            editor_->LetEditsGo();
            editor_->Load(state_->path());
        } else if (step == "edit") {
            // Each edit types a new number, 4242, then 4243 and so on, so a second edit still
            // changes the box's text and the file's gold.
            editor_->Box("txtGold").setText(QString::number(4242 + edits_++));
        } else if (step == "save") {
            editor_->Save();
        } else if (step == "save, close fails") {  // after every part was written and flushed
            files.failCloses = true;
            editor_->Save();
            // Every failure flag is switched off right after the call so the following steps run
            // on a working file system.
            files.failCloses = false;
        } else if (step == "failed save") {  // the first write fails: nothing written
            files.failWrites = true;
            editor_->Save();
            files.failWrites = false;
        } else if (step == "partial failed save") {
            // One write succeeds before the failure, so the file is left partly rewritten.
            files.writesBeforeFailure = 1;
            editor_->Save();
            files.writesBeforeFailure.reset();
        } else if (step == "refused save") {
            editor_->Box("txtGold").setText("x");
            editor_->Save();
        } else if (step == "cancelled save") {
            // Another program changes a spell in the file, so the save asks before writing over
            // it; the queued Cancel answers that question.
            QVERIFY(ChangeASpellAsAnotherProgram(state_->path()));
            editor_->dialogs().answers.push_back(QMessageBox::Cancel);
            editor_->Save();
        } else if (step == "refused load") {
            editor_->LetEditsGo();
            editor_->Load(tooShort_->path());
        } else if (step == "undo") {
            Undo();
        } else if (step == "undo, close fails") {
            files.failCloses = true;
            Undo();
            files.failCloses = false;
        } else if (step == "refused undo") {
            // Flips every bit of the first gold byte in the file, so the bytes the save wrote are
            // no longer there and the undo must refuse.
            QByteArray gold = state_->At(kGold, 4);
            gold[0] = static_cast<char>(~gold[0]);
            state_->Put(kGold, gold);
            Undo();
        } else if (step == "failed undo") {  // the first write fails: nothing put back
            files.failWrites = true;
            Undo();
            files.failWrites = false;
        } else if (step == "partial undo") {
            files.writesBeforeFailure = 1;
            Undo();
            files.writesBeforeFailure.reset();
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
        // "cancelled save" matches none of these words, so its Cancel must raise no error.
        const bool fails =
            step.contains("failed") || step.contains("refused") || step.contains("partial");
        QVERIFY2(Errors() == errorsBefore + (fails ? 1 : 0),
                 qPrintable(step + ": " + editor_->dialogs().errors.join(" | ")));
        const bool warns = step.endsWith("close fails");
        QVERIFY2(editor_->dialogs().warnings.size() == warningsBefore + (warns ? 1 : 0),
                 qPrintable(step + ": " + editor_->dialogs().warnings.join(" | ")));
    }

private slots:
    void init() {
        StartCase();
        edits_ = 0;
    }
    void cleanup() { EndCase(); }

    // A failure that wrote nothing changes nothing; one that wrote anything uses the record up.
    void undoSaveIsEnabledOnlyWhileThereIsASaveToUndo_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("marked");
        const auto row = [](const char* name, const QStringList& steps, bool enabled, bool marked) {
            QTest::newRow(name) << steps << enabled << marked;
        };
        row("nothing loaded", {}, false, false);
        row("loaded", {"load"}, false, false);
        row("saved", {"load", "edit", "save"}, true, false);
        row("saved unedited", {"load", "save"}, true, false);
        row("saved again unedited", {"load", "edit", "save", "save"}, true, false);
        row("edited after the save", {"load", "save", "edit"}, true, true);
        // Undoing uses the record up and leaves the boxes differing from the file, so the marker
        // is set.
        row("undone", {"load", "edit", "save", "undo"}, false, true);
        row("saved after the undo", {"load", "edit", "save", "undo", "save"}, true, false);
        row("loaded after the save", {"load", "save", "load"}, false, false);
        row("loaded after the undo", {"load", "save", "undo", "load"}, false, false);
        // A refused load leaves the open file and its record as they were.
        row("a refused load keeps it", {"load", "save", "refused load"}, true, false);
        row("a save that wrote nothing keeps it", {"load", "save", "edit", "failed save"}, true,
            true);
        row("a refused text keeps it", {"load", "save", "refused save"}, true, true);
        row("a cancelled save keeps it", {"load", "save", "edit", "cancelled save"}, true, true);
        // Any byte written by a failing save uses the record up, and the values stay marked
        // unsaved.
        row("a save that wrote a part drops it", {"load", "save", "edit", "partial failed save"},
            false, true);
        row("a first save that wrote a part enables nothing and leaves the values unsaved",
            {"load", "partial failed save"}, false, true);
        row("a refused undo keeps it", {"load", "save", "refused undo"}, true, false);
        row("an undo that put nothing back keeps it", {"load", "save", "failed undo"}, true, false);
        // A partial undo wrote some bytes: the record is used up and the boxes no longer match the
        // file.
        row("an undo that put a part back drops it", {"load", "save", "partial undo"}, false, true);
        row("a save whose close failed after the flush keeps it",
            {"load", "edit", "save, close fails"}, true, false);
        // The undo's bytes were all written and flushed, so only the close failed: it counts as
        // done, like a full undo.
        row("an undo whose close failed after the flush is done",
            {"load", "edit", "save", "undo, close fails"}, false, true);
    }
    void undoSaveIsEnabledOnlyWhileThereIsASaveToUndo() {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        QFETCH(bool, marked);
        for (const QString& step : steps) {
            Do(step);
            // A failed check inside Do returns only from Do, so the loop stops here instead of
            // running later steps on a broken state.
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        QCOMPARE(UndoEnabled(), enabled);
        QCOMPARE(editor_->Marked(), marked);
    }

    void undoPutsBackEveryByteTheSaveReplaced_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("ticks");
        // The values include a negative gold, 65535 as a hit point and 2147483647 as gold, the
        // largest 16-bit unsigned and 32-bit signed values; the rows tick no box, all eight, or
        // two, so both values and fills must be restored.
        QTest::newRow("values only") << QStringList{"-7", "65535", "0"} << QStringList{};
        QTest::newRow("every box")
            << QStringList{"2147483647", "1", "2"}
            << QStringList{"chkItem_0", "chkItem_1", "chkItem_2", "chkItem_3",
                           "chkItem_4", "chkItem_5", "chkItem_6", "chkSpell"};
        QTest::newRow("keys and spells")
            << QStringList{"12345", "80", "120"} << QStringList{"chkItem_6", "chkSpell"};
    }
    void undoPutsBackEveryByteTheSaveReplaced() {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, ticks);
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Snapshot of the whole file before the load, which the undo must reproduce byte for byte.
        const QByteArray before = state_->Bytes();
        editor_->Load(state_->path());
        editor_->Type(texts);
        for (const QString& tick : ticks) {
            editor_->Tick(tick).setChecked(true);
        }
        editor_->Save();
        QVERIFY(state_->Bytes() != before);
        RecordingFileSystem& files = editor_->files();
        // Opens recorded from here on belong to the undo.
        const std::size_t opensBefore = files.shapesAtOpen.size();

        Undo();

        QCOMPARE(editor_->dialogs().errors, QStringList());
        QVERIFY(state_->Bytes() == before);
        // The undo opened the file at least once, each open under the wait cursor, and after it
        // returns the override cursor is gone.
        QVERIFY(files.shapesAtOpen.size() > opensBefore);
        for (std::size_t i = opensBefore; i < files.shapesAtOpen.size(); ++i) {
            QCOMPARE(files.shapesAtOpen[i], std::optional(Qt::WaitCursor));
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // The undo changes the file only: the boxes and ticks keep what was typed.
        QCOMPARE(editor_->Shown(), texts);
        for (const QString& tick : ticks) {
            QVERIFY(editor_->Tick(tick).isChecked());
        }
        // The boxes now differ from the restored file, so the title carries the unsaved asterisk.
        QCOMPARE(window.windowHandle()->title(), "tolvrane.zst* — " + kAppTitle);
    }

    // A second Ctrl+S that changes no byte leaves the first save's record: Undo Save still puts
    // back what the first one replaced.
    void undoAfterASaveThatChangedNothingTakesBackTheLastChange() {
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QByteArray before = state_->Bytes();
        Do("load");
        Do("edit");
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        const QByteArray saved = state_->Bytes();
        QVERIFY(saved != before);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(state_->Bytes() == saved);

        Undo();

        QCOMPARE(editor_->dialogs().errors, QStringList());
        // The undo restores the bytes from before the first save, not those the second save left
        // unchanged.
        QVERIFY(state_->Bytes() == before);
    }

    // A close that failed once every part was written and flushed: the command is done, and its
    // words come as a warning once the normal pointer is back and the window shows the outcome.
    void aCloseThatFailsAfterTheFlushIsAWarning_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("save") << "save";
        QTest::newRow("undo") << "undo";
    }
    void aCloseThatFailsAfterTheFlushIsAWarning() {
        QFETCH(QString, command);
        const bool undoing = command == "undo";
        const QByteArray original = state_->Bytes();
        Do("load");
        editor_->Box("txtGold").setText("4242");
        // To test a failing undo close, a normal save first gives it something to undo.
        if (undoing) {
            Do("save");
        }

        Do(command + ", close fails");

        const FakeDialogs& dialogs = editor_->dialogs();
        QCOMPARE(dialogs.errors, QStringList());
        // The warning names the file and the error text of the failed close.
        QVERIFY2(dialogs.warnings[0].contains(state_->path()) &&
                     dialogs.warnings[0].contains("Input/output error"),
                 qPrintable(dialogs.warnings[0]));
        QVERIFY(!dialogs.busyPointerAtWarning);
        // Exactly one warning was shown, and at that moment the marker already showed the outcome:
        // set after an undo, clear after a save.
        QCOMPARE(dialogs.markedAtWarning, QList<bool>{undoing});
        QCOMPARE(editor_->Marked(), undoing);
        // A save whose close failed still leaves its record; an undo whose close failed has used
        // its record up.
        QCOMPARE(UndoEnabled(), !undoing);
        // At is given kGold while mid is given kGold - 1, so At counts positions from 1; the undo
        // row expects the original four gold bytes, the save row 4242.
        QCOMPARE(state_->At(kGold, 4), undoing ? original.mid(kGold - 1, 4) : LittleEndian32(4242));
        if (!undoing) {
            Do("undo");
            // The record from the save whose close failed still undoes the whole save.
            QVERIFY(state_->Bytes() == original);
        }
    }

    // Another program's change since the save is never overwritten.
    void aRefusedUndoSaysWhyAndWritesNothing_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("why");
        QTest::newRow("gold rewritten")
            << "gold rewritten"
            << "the file has changed since the save, by another program: undoing would "
               "overwrite that change. The save's bytes for gold are no longer there.";
        QTest::newRow("renamed over")
            << "renamed over"
            << "is no longer the file that was saved: another file has been put at that name "
               "since.";
        // Appending one byte makes the size 278529, one more than the 278528 the file had when
        // saved.
        QTest::newRow("grown") << "grown"
                               << "changed from 278528 to 278529 bytes since it was saved";
    }
    void aRefusedUndoSaysWhyAndWritesNothing() {
        QFETCH(QString, change);
        QFETCH(QString, why);
        editor_->Load(state_->path());
        editor_->Box("txtGold").setText("4242");
        editor_->Save();
        if (change == "gold rewritten") {
            state_->Put(kGold, LittleEndian32(4243));
        } else if (change == "renamed over") {
            // A full copy is written under another name and renamed onto the path, so the bytes
            // match but a different file now sits at that name.
            const QString next = state_->path() + ".next";
            QFile file(next);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray bytes = state_->Bytes();
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            QCOMPARE(std::rename(QFile::encodeName(next), QFile::encodeName(state_->path())), 0);
        } else {
            QFile file(state_->path());
            QVERIFY(file.open(QIODevice::Append));
            QCOMPARE(file.write("x"), 1);
        }
        const QByteArray changed = state_->Bytes();
        int writes = 0;
        // Counts every write the file system is asked for; the refusal must come before any.
        editor_->files().beforeWrite = [&writes] { ++writes; };

        Undo();

        const QStringList& errors = editor_->dialogs().errors;
        QCOMPARE(errors.size(), 1);
        // The error gives the reason and ends by saying nothing was restored.
        QVERIFY2(errors[0].contains(why) && errors[0].endsWith(" Nothing was put back."),
                 qPrintable(errors[0]));
        QVERIFY(!editor_->dialogs().busyPointerAtError);
        QCOMPARE(writes, 0);
        QVERIFY(state_->Bytes() == changed);
        // The refusal keeps the record, and the marker stays clear.
        QVERIFY(UndoEnabled());
        QVERIFY(!editor_->Marked());
    }

    // The file holds what the editor itself last wrote, so the next save does not ask whether to
    // write over another program's change.
    void saveAfterAnUndoAsksNothing_data() {
        QTest::addColumn<QString>("undo");
        QTest::newRow("undo") << "undo";
        QTest::newRow("partial undo") << "partial undo";
    }
    void saveAfterAnUndoAsksNothing() {
        QFETCH(QString, undo);
        Do("load");
        editor_->Box("txtGold").setText("7");
        Do("save");
        // A partial undo also qualifies: Do expects its one error, and the save below must still
        // ask nothing.
        Do(undo);
        editor_->Box("txtGold").setText("8");

        editor_->Save();

        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(8));
        QVERIFY(!editor_->Marked());
        // This save made a new record, so Undo Save is enabled again even after the partial undo
        // used the old one up.
        QVERIFY(UndoEnabled());
    }

    // Undo Save takes no key of a text box: Ctrl+Z in a box undoes the typing and leaves the
    // file alone.
    void ctrlZUndoesTypingNotTheSave() {
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Gold 1500 is written before the load so Ctrl+Z has a known text to return to.
        state_->Put(kGold, LittleEndian32(1500));
        editor_->Load(state_->path());
        QLineEdit& gold = editor_->Box("txtGold");
        gold.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Selecting all first makes the typing replace 1500 with 777, so a single Ctrl+Z returns
        // the box to 1500.
        gold.selectAll();
        QTest::keyClicks(&gold, "777");
        QTest::keyClick(&gold, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(777));
        const std::size_t opens = editor_->files().shapesAtOpen.size();

        QTest::keyClick(&gold, Qt::Key_Z, Qt::ControlModifier);

        QCOMPARE(gold.text(), QString("1500"));
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(777));
        // No file was opened by the Ctrl+Z, so Undo Save did not run.
        QCOMPARE(editor_->files().shapesAtOpen.size(), opens);
        QVERIFY(UndoEnabled());
        // Undo Save has no shortcut, which leaves Ctrl+Z to the focused box.
        QVERIFY(editor_->Find<QAction>(kUndoSave).shortcuts().isEmpty());
    }

    // The boxes no longer match the file, so leaving asks as after any edit.
    void exitAfterAnUndoAsks() {
        editor_->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor_->window()));
        Do("load");
        Do("edit");
        Do("save");
        Do("undo");
        editor_->dialogs().answers.push_back(QMessageBox::Cancel);

        editor_->Run("mnuFileExit");

        // The undo left the boxes differing from the file, so Exit asks about saving.
        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList{"Save changes to tolvrane.zst?"});
        QVERIFY(editor_->window().isVisible());
    }

    void undoSaveSaysWhatItDoes() {
        const QAction& undo = editor_->Find<QAction>(kUndoSave);
        QCOMPARE(undo.toolTip(),
                 QString("Puts back the bytes the last save replaced in the file. Works once, for "
                         "the last save only, and only while no other program has changed those "
                         "bytes."));
        QVERIFY(editor_->Find<QMenu>("mnuEdit").toolTipsVisible());
    }
};

QTEST_MAIN(WindowUndoTest)
#include "window_undo_test.moc"
