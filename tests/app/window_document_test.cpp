/*
 * Drives the editor's main window through user actions and checks the results: the file name and
 * unsaved marker in the title, where focus lands after a load, which commands ask before dropping
 * edits, how a save reacts when the file changed or vanished on disk, and which drops are
 * accepted. Every slot runs between init and cleanup, which start and end a fixture case and
 * create a new unfinished file for each data row. Data-driven slots pair a _data function that
 * lists rows with a body that replays them, and Do turns step words into editor calls. Answers and
 * file choices are queued on the fixture's dialog record before the command that uses them, and
 * the tests then read back the questions, errors and requests recorded there.
 */
#include <memory>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <QtEndian>

#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// A file that is not yet a whole save state, as while the emulator is still writing it.
class UnfinishedFile {
public:
    // path_ is built from folder_ in the initializer list, which only works because folder_ is
    // declared before path_; swapping the two field declarations would read an unconstructed
    // directory.
    UnfinishedFile() : path_(folder_.filePath(QStringLiteral("slot2.zst"))) {
        QFile file(path_);
        // A failed open or a short write throws, so a broken setup stops init at once instead of
        // letting later checks compare against a file that is missing or shorter than 100 bytes.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(100, '\x07')) != 100) {
            throw std::runtime_error("cannot write " + path_.toStdString());
        }
    }
    [[nodiscard]] QString path() const { return path_; }
    [[nodiscard]] QString folder() const { return folder_.path(); }
    // Rereads the file from disk on every call; if it cannot be opened the result is empty, so a
    // comparison against the 100 bytes of 0x07 fails rather than throwing.
    [[nodiscard]] QByteArray Bytes() const {
        QFile file(path_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    // Removing the temporary directory on destruction also deletes the file inside it, so
    // resetting the owner in cleanup leaves nothing behind.
    QTemporaryDir folder_;
    QString path_;
};

// Strings that contain "://" are parsed as URLs as they stand, such as a web address or a
// hand-built file URL with percent-encoded bytes; every other string is treated as a local path
// and turned into a file URL.
[[nodiscard]] std::unique_ptr<QMimeData> Files(const QStringList& paths) {
    // The caller owns the returned data; DragAndDrop only borrows it for the two events it sends.
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << (path.contains("://") ? QUrl(path) : QUrl::fromLocalFile(path));
    }
    data->setUrls(urls);
    return data;
}

// Builds data with plain text and no URLs, used by the drop rows that must refuse text or accept
// it only into a box after a load.
[[nodiscard]] std::unique_ptr<QMimeData> Text(const QString& text) {
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    return data;
}

// Drags `data` over `target`'s middle and drops it; true when both the drag and the drop were
// accepted.
bool DragAndDrop(QWidget& target, const QMimeData& data) {
    // rect().center() is in the target's own coordinates, which is what both events expect for
    // their position.
    const QPoint middle = target.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers synchronously, so the accepted flag can be read straight after the call.
    QCoreApplication::sendEvent(&target, &enter);
    // When the enter is refused no drop is sent at all, so a drop handler is never reached with
    // data the widget turned away.
    if (!enter.isAccepted()) {
        return false;
    }
    // The drop uses the same point, action and data as the enter, so the target sees one
    // consistent drag.
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

}  // namespace

// editor_ and state_ are used below but not declared here, so they come from the privately
// inherited WindowCase, along with StartCase, EndCase and the other helpers.
class WindowDocumentTest : public QObject, private WindowCase {
    Q_OBJECT

    std::unique_ptr<UnfinishedFile> unfinished_;

    // Shows the window if it is hidden and waits until it is exposed before reading the title from
    // the native window handle; when exposure times out it returns a marker text, so the QCOMPARE
    // fails with a readable value instead of reading a title that was never set.
    [[nodiscard]] QString ShownTitle() {
        frmEditor& window = editor_->window();
        if (!window.isVisible()) {
            window.show();
            if (!QTest::qWaitForWindowExposed(&window)) {
                return QStringLiteral("(not shown)");
            }
        }
        return window.windowHandle()->title();
    }
    // Reads the four bytes at kGold from the state file on disk, so each check sees what was
    // actually written and not what the box shows.
    [[nodiscard]] QByteArray SavedGold() const { return state_->At(kGold, 4); }
    // Decodes those four bytes as a little-endian signed 32-bit number and turns it into decimal
    // text; for example the bytes DC 05 00 00 give "1500". The "retype" steps use it to put back
    // exactly the file's value.
    [[nodiscard]] QString FileGold() const {
        return QString::number(qFromLittleEndian<qint32>(SavedGold().constData()));
    }
    // One user action of the title table.
    void Do(const QString& step) {
        // Both load steps call LetEditsGo before Load, so each row of the title table gets to the
        // load without having an answer queued first.
        if (step == "load") {
            editor_->LetEditsGo();
            editor_->Load(state_->path());
        } else if (step == "edit") {
            editor_->Box("txtGold").setText("4242");
        } else if (step == "edit again") {
            editor_->Box("txtGold").setText("4343");
        } else if (step == "retype") {  // the gold the file holds
            editor_->Box("txtGold").setText(FileGold());
        } else if (step == "retype with a blank") {
            editor_->Box("txtGold").setText(FileGold() + " ");
        } else if (step == "tick") {
            editor_->Tick("chkItem_1").toggle();
        } else if (step == "save") {
            editor_->Save();
        } else if (step == "failed save") {
            // failWrites is set only around this one Save and cleared right after it, so later
            // steps in the same row write normally.
            editor_->files().failWrites = true;
            editor_->Save();
            editor_->files().failWrites = false;
        } else if (step == "refused load") {
            editor_->LetEditsGo();
            // The unfinished file holds only 100 bytes, so loading it is refused and the row can
            // check what that refusal leaves behind.
            editor_->Load(unfinished_->path());
        } else if (step == "undo") {
            editor_->Run("mnuEditUndoSave");
        } else {
            // Fails the row when the table names a step that Do does not know, so a misspelt step
            // word never passes as doing nothing.
            QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    // StartCase runs before the unfinished file is made, so every data row starts from a new
    // fixture and a new 100-byte file.
    void init() {
        StartCase();
        unfinished_ = std::make_unique<UnfinishedFile>();
    }
    // EndCase runs first and then the unfinished file is released, which deletes it together with
    // its temporary folder.
    void cleanup() {
        EndCase();
        unfinished_.reset();
    }

    // The marker follows whether the shown values differ from the file, not the history of edits:
    // typing or ticking back to the file's values clears it, while text that reads as the same
    // number but differs, like a trailing blank, keeps it. A box ticked before the load counts as
    // a fill still to be saved.
    void titleShowsTheFileAndUnsavedEdits_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("title");
        // Both expected titles put the state file's name before the application title; the unsaved
        // form adds "*" straight after the name.
        const QString file = "tolvrane.zst — " + kAppTitle;
        const QString edited = "tolvrane.zst* — " + kAppTitle;
        QTest::newRow("nothing loaded") << QStringList{} << kAppTitle;
        QTest::newRow("edits before a load mark nothing")
            << QStringList{"edit", "tick"} << kAppTitle;
        QTest::newRow("loaded") << QStringList{"load"} << file;
        QTest::newRow("text edited") << QStringList{"load", "edit"} << edited;
        QTest::newRow("box ticked") << QStringList{"load", "tick"} << edited;
        QTest::newRow("saved") << QStringList{"load", "edit", "save"} << file;
        QTest::newRow("edited after a save") << QStringList{"load", "save", "tick"} << edited;
        QTest::newRow("loaded again") << QStringList{"load", "edit", "load"} << file;
        QTest::newRow("a failed save keeps the marker")
            << QStringList{"load", "edit", "failed save"} << edited;
        // A failed save with no edits adds no marker; the title only reflects differences from the
        // file, not the failure itself.
        QTest::newRow("a failed save sets no marker") << QStringList{"load", "failed save"} << file;
        QTest::newRow("a refused load keeps file and marker")
            << QStringList{"load", "edit", "refused load"} << edited;
        QTest::newRow("a refused first load names nothing")
            << QStringList{"refused load"} << kAppTitle;
        QTest::newRow("edited back") << QStringList{"load", "edit", "retype"} << file;
        QTest::newRow("ticked back") << QStringList{"load", "tick", "tick"} << file;
        QTest::newRow("edited back after a save")
            << QStringList{"load", "edit", "save", "edit again", "retype"} << file;
        QTest::newRow("edited back after a failed save")
            << QStringList{"load", "edit", "failed save", "retype"} << file;
        QTest::newRow("edited to another text of the same number")
            << QStringList{"load", "edit", "retype with a blank"} << edited;
        QTest::newRow("edited back, then ticked")
            << QStringList{"load", "edit", "retype", "tick"} << edited;
        // After load, edit to 4242, save and undo, the file no longer holds 4242, so going through
        // 4343 back to 4242 still differs from the file and keeps the marker.
        QTest::newRow("the values saved are not the file's after an undo")
            << QStringList{"load", "edit", "save", "undo", "edit again", "edit"} << edited;
        QTest::newRow("a box ticked before the load is a fill to save")
            << QStringList{"tick", "load"} << edited;
        QTest::newRow("a box ticked before the load and unticked after it")
            << QStringList{"tick", "load", "tick"} << file;
        // A tick box stays ticked across a second load, so after load, tick, save and load again
        // the tick is once more a fill that differs from the freshly read file.
        QTest::newRow("a box still ticked when loading again")
            << QStringList{"load", "tick", "save", "load"} << edited;
        QTest::newRow("ticks saved") << QStringList{"tick", "load", "save"} << file;
        QTest::newRow("saved ticks unticked")
            << QStringList{"load", "tick", "save", "tick"} << edited;
        QTest::newRow("saved ticks unticked and ticked back")
            << QStringList{"load", "tick", "save", "tick", "tick"} << file;
    }
    // The title is checked as the bare application title before any step, so state left over from
    // an earlier row fails here instead of skewing the result.
    void titleShowsTheFileAndUnsavedEdits() {
        QFETCH(QStringList, steps);
        QFETCH(QString, title);
        QCOMPARE(ShownTitle(), kAppTitle);
        for (const QString& step : steps) {
            Do(step);
        }
        QCOMPARE(ShownTitle(), title);
        // Marked must agree with the "*" in the expected title, so the editor's own flag and what
        // the window shows cannot drift apart.
        QCOMPARE(editor_->Marked(), title.contains('*'));
    }

    // Typing after a load replaces the loaded text of the box that has the focus, or gets it when
    // the window first shows.
    void typingAfterALoadReplacesTheLoadedText_data() {
        // texts lists the three values shown after one "7" is typed; with 1234, 80 and 120 loaded,
        // the gold row gives 7, 80, 120 and the tick-box row leaves all three unchanged because a
        // check box takes no text.
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("gold") << "txtGold" << QStringList{"7", "80", "120"};
        QTest::newRow("right hit points") << "txtHPR" << QStringList{"1234", "80", "7"};
        QTest::newRow("a tick box") << "chkItem_0" << QStringList{"1234", "80", "120"};
        QTest::newRow("loaded before the window shows") << "" << QStringList{"7", "80", "120"};
    }
    void typingAfterALoadReplacesTheLoadedText() {
        QFETCH(QString, focus);
        QFETCH(QStringList, texts);
        // Writes 1234, 80 and 120 into the state file before any load, so the texts in each row
        // can be traced back to these three values.
        PutValues(1234, 80, 120);
        frmEditor& window = editor_->window();
        // The row with an empty focus loads by LoadFile before the window shows, and then expects
        // txtGold to have the focus once the window is active.
        if (focus.isEmpty()) {
            window.LoadFile(state_->Name());
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (!focus.isEmpty()) {
            editor_->Load(state_->path());  // once, so that the second load meets a cursor
            // The focus is moved after the first load, so the second load has to select the text
            // of whichever box holds the focus at that moment.
            editor_->Find(focus).setFocus();
            editor_->Load(state_->path());
        }
        QWidget* const focused = QApplication::focusWidget();
        QVERIFY(focused != nullptr);
        QCOMPARE(focused->objectName(), focus.isEmpty() ? QString("txtGold") : focus);

        // Only one key is typed: if the loaded text were not selected the gold row would read
        // "12347" instead of "7".
        QTest::keyClicks(focused, "7");

        QCOMPARE(editor_->Shown(), texts);
    }

    // However a file comes, the gold then has the focus with its text selected, so that typing
    // replaces it.
    void aLoadSelectsTheGold_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Open dialog") << "dialog";
        QTest::newRow("Ctrl+O") << "Ctrl+O";
        QTest::newRow("drop") << "drop";
        QTest::newRow("loaded again over typed gold") << "again";
    }
    void aLoadSelectsTheGold() {
        QFETCH(QString, how);
        // Writes 1500 as the gold, so a selection of exactly "1500" proves the whole loaded text
        // is selected.
        PutValues(1500, 80, 120);
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QLineEdit& gold = editor_->Box("txtGold");

        if (how == "dialog") {
            editor_->Load(state_->path());
        } else if (how == "Ctrl+O") {
            // Ctrl+O opens the same dialog, so the file choice is queued before the key press that
            // uses it.
            editor_->dialogs().choices.push_back(state_->path());
            QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        } else if (how == "drop") {
            QVERIFY(DragAndDrop(window, *Files({state_->path()})));
        } else {
            editor_->Load(state_->path());
            // Typing 99 over the selected gold makes an unsaved edit, so the next load asks;
            // Discard is queued for that question, and the check below shows the gold is selected
            // again after that load.
            QTest::keyClicks(&gold, "99");
            QCOMPARE(gold.text(), QString("99"));
            editor_->dialogs().answers.push_back(QMessageBox::Discard);
            editor_->Load(state_->path());
        }

        QVERIFY(QApplication::focusWidget() != nullptr);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("txtGold"));
        // selectedText must equal the full text, so typing after the load replaces the gold rather
        // than appending to it.
        QCOMPARE(gold.selectedText(), QString("1500"));
    }

    void saveIsEnabledOnlyOnceAFileIsLoaded_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing loaded") << "" << false;
        QTest::newRow("Open dialog") << "dialog" << true;
        QTest::newRow("command line") << "LoadFile" << true;
        QTest::newRow("drop") << "drop" << true;
        QTest::newRow("refused load") << "refused" << false;
        // This row queues no file choice before running the load command, and expects Save to stay
        // disabled.
        QTest::newRow("Open dialog cancelled") << "cancel" << false;
    }
    void saveIsEnabledOnlyOnceAFileIsLoaded() {
        QFETCH(QString, how);
        QFETCH(bool, enabled);
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (how == "dialog") {
            editor_->Load(state_->path());
        } else if (how == "LoadFile") {
            window.LoadFile(state_->Name());
        } else if (how == "drop") {
            QVERIFY(DragAndDrop(window, *Files({state_->path()})));
        } else if (how == "refused") {
            editor_->Load(unfinished_->path());
        } else if (how == "cancel") {
            editor_->Run("mnuFileLoad");
        }
        // The count of opens is taken after the load, so only opens made by the Ctrl+S below are
        // counted.
        const std::size_t opensBefore = editor_->files().shapesAtOpen.size();
        editor_->Box("txtGold").setText("31337");

        QCOMPARE(editor_->Find<QAction>("mnuFileSave").isEnabled(), enabled);
        // The shortcut is pressed whether Save is enabled or not, so the next two checks show that
        // a disabled Save neither opens nor writes the file.
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(editor_->files().shapesAtOpen.size() > opensBefore, enabled);
        // 31337 reaches the file only when a file was loaded; in the other rows the bytes at kGold
        // differ from it.
        QCOMPARE(SavedGold() == LittleEndian32(31337), enabled);
    }

    // Every way of leaving the loaded file with edits asks first, and goes on only when the
    // edits were saved or let go.
    void unsavedEditsAreNeverLostSilently_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("goesOn");
        // Six commands times three answers give 18 rows; only Cancel keeps the window where it
        // was.
        for (const char* command : {"Load", "Exit", "Ctrl+Q", "close box", "LoadFile", "drop"}) {
            const QString name(command);
            QTest::addRow("%s, Save", command) << name << QMessageBox::Save << true;
            QTest::addRow("%s, Discard", command) << name << QMessageBox::Discard << true;
            QTest::addRow("%s, Cancel", command) << name << QMessageBox::Cancel << false;
        }
    }
    void unsavedEditsAreNeverLostSilently() {
        QFETCH(QString, command);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, goesOn);
        // A second state file with gold 555, so a load that goes on shows 555 and one that was
        // cancelled keeps the typed 4242.
        const SaveStateFile other(2);
        other.Put(kGold, LittleEndian32(555));
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor_->Load(state_->path());
        const QByteArray goldBefore = SavedGold();
        editor_->Box("txtGold").setText("4242");
        editor_->dialogs().answers.push_back(answer);
        // The file choice is queued for every command, but only the load commands that open the
        // dialog use it.
        editor_->dialogs().choices.push_back(other.path());

        if (command == "Load") {
            editor_->Run("mnuFileLoad");
        } else if (command == "Exit") {
            editor_->Run("mnuFileExit");
        } else if (command == "Ctrl+Q") {
            QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
        } else if (command == "close box") {
            window.close();
        } else if (command == "LoadFile") {
            window.LoadFile(other.Name());
        } else if (command == "drop") {
            QVERIFY(DragAndDrop(window, *Files({other.path()})));
        }

        const auto& questions = editor_->dialogs().questions;
        // Exactly one question is asked for each command, whether it closes the window or loads
        // another file.
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].text, QString("Save changes to tolvrane.zst?"));
        QCOMPARE(questions[0].buttons,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Save is the default button of this question, unlike the changed-on-disk question further
        // down, whose default is Cancel.
        QCOMPARE(questions[0].byDefault, QMessageBox::Save);
        // The file holds 4242 only after Save; Discard and Cancel both leave the gold that was
        // read at load.
        QCOMPARE(SavedGold(), answer == QMessageBox::Save ? LittleEndian32(4242) : goldBefore);
        // The closing commands show their result as visibility; the loading commands show it as
        // the gold in the box.
        const bool closes = command == "Exit" || command == "Ctrl+Q" || command == "close box";
        if (closes) {
            QCOMPARE(window.isVisible(), !goesOn);
        } else {
            QCOMPARE(editor_->Box("txtGold").text(), QString(goesOn ? "555" : "4242"));
            QCOMPARE(window.isVisible(), true);
        }
    }

    // With writes failing, answering Save to the Exit question must stop the exit: one error is
    // shown, the window stays and the edits stay marked.
    void aFailedSaveStopsTheCommand() {
        editor_->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor_->window()));
        editor_->Load(state_->path());
        editor_->Box("txtGold").setText("4242");
        editor_->files().failWrites = true;
        editor_->dialogs().answers.push_back(QMessageBox::Save);

        editor_->Run("mnuFileExit");

        QCOMPARE(editor_->dialogs().errors.size(), 1);
        QVERIFY(editor_->window().isVisible());
        QVERIFY(editor_->Marked());
    }

    void noQuestionWithoutUnsavedEditsOrAFile_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("nothing loaded, edited") << QStringList{"edit", "tick"};
        QTest::newRow("loaded, unedited") << QStringList{"load"};
        QTest::newRow("edited and saved") << QStringList{"load", "edit", "save"};
    }
    void noQuestionWithoutUnsavedEditsOrAFile() {
        QFETCH(QStringList, steps);
        for (const QString& step : steps) {
            Do(step);
        }
        // Leftover answers are cleared before Exit, so any question asked here would find none
        // queued.
        editor_->dialogs().answers.clear();
        editor_->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor_->window()));

        editor_->Run("mnuFileExit");

        // No question text is recorded and the window is hidden, so Exit went ahead at once.
        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
        QVERIFY(!editor_->window().isVisible());
    }

    // A refused load changes nothing but the folder the Open dialog starts in, as with Cancel.
    void refusedLoadKeepsSaveOnTheLoadedFile_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Open dialog") << "dialog";
        QTest::newRow("command line") << "LoadFile";
        QTest::newRow("drop") << "drop";
    }
    void refusedLoadKeepsSaveOnTheLoadedFile() {
        QFETCH(QString, how);
        editor_->Load(state_->path());
        editor_->Box("txtGold").setText("4242");
        // Discard answers the question raised by the 4242 edit before the refused load; the checks
        // below show the edit is kept anyway.
        editor_->dialogs().answers.push_back(QMessageBox::Discard);

        if (how == "dialog") {
            editor_->Load(unfinished_->path());
        } else if (how == "LoadFile") {
            // LoadFile takes the name as bytes, so the text path is first encoded with the
            // file-system encoding.
            editor_->window().LoadFile(QFile::encodeName(unfinished_->path()).toStdString());
        } else {
            QVERIFY(DragAndDrop(editor_->window(), *Files({unfinished_->path()})));
        }
        // One error for the refusal, and the box still holds 4242, so the refused load replaced
        // nothing that was shown.
        QCOMPARE(editor_->dialogs().errors.size(), 1);
        QCOMPARE(editor_->Box("txtGold").text(), QString("4242"));
        // The save after the refusal must go to the loaded state file, and the unfinished file
        // must still be its 100 bytes of 0x07.
        editor_->Save();

        QCOMPARE(SavedGold(), LittleEndian32(4242));
        QCOMPARE(unfinished_->Bytes(), QByteArray(100, '\x07'));
        editor_->Run("mnuFileLoad");
        // The only trace of the refusal is where the Open dialog starts: the unfinished file's
        // folder.
        QCOMPARE(editor_->dialogs().requests.constLast().start, unfinished_->folder());
    }

    void loadFileStartsTheOpenDialogOnIt() {
        editor_->window().LoadFile(state_->Name());
        editor_->Run("mnuFileLoad");
        QCOMPARE(editor_->dialogs().requests.size(), 1);
        // After a load by LoadFile, the Open dialog starts on that very file, and no error was
        // raised along the way.
        QCOMPARE(editor_->dialogs().requests[0].start, state_->path());
        QCOMPARE(editor_->dialogs().errors, QStringList());
    }

    void loadFileReportsAFailure() {
        // Name is the byte form and path the text form of the same file, so the error is looked
        // for with path + ".gone".
        editor_->window().LoadFile(state_->Name() + ".gone");
        QCOMPARE(editor_->dialogs().errors.size(), 1);
        QVERIFY2(editor_->dialogs().errors[0].contains(state_->path() + ".gone"),
                 qPrintable(editor_->dialogs().errors[0]));
        // A failed LoadFile leaves Save disabled, as when nothing was loaded.
        QVERIFY(!editor_->Find<QAction>("mnuFileSave").isEnabled());
    }

    // Another program changed the file since the editor last read or wrote it: a place the editor
    // shows and writes, with the file's times put back, is a change; a touch is none.
    void saveAsksWhenTheFileChangedOnDisk_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        for (const char* change :
             {"rewritten longer", "renamed over", "a spell rewritten", "touched"}) {
            QTest::addRow("%s, Save", change) << QString(change) << QMessageBox::Save;
            QTest::addRow("%s, Cancel", change) << QString(change) << QMessageBox::Cancel;
        }
    }
    void saveAsksWhenTheFileChangedOnDisk() {
        QFETCH(QString, change);
        QFETCH(QMessageBox::StandardButton, answer);
        editor_->Load(state_->path());
        // A valid state built from a different seed gives bytes that differ from the loaded file.
        const QByteArray newer = SaveStateFile(5).Bytes();
        if (change == "rewritten longer") {
            QFile file(state_->path());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The write count must equal the new bytes plus the four of "more", so the file really
            // grew.
            QCOMPARE(file.write(newer + "more"), newer.size() + 4);
        } else if (change == "renamed over") {
            const QString next = state_->path() + ".next";
            QFile file(next);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(newer), newer.size());
            file.close();
            // The new bytes are written to a sibling and renamed over the original, so the name
            // now refers to a different file.
            QVERIFY(std::rename(QFile::encodeName(next), QFile::encodeName(state_->path())) == 0);
        } else if (change == "a spell rewritten") {
            QVERIFY(ChangeASpellAsAnotherProgram(state_->path()));
        } else {
            // Touch changes only the file's times; this is the one case where the save must ask
            // nothing.
            Touch(state_->path());
        }
        // The count of opens for writing is taken after the change on disk, so a Cancel that
        // writes nothing leaves it where it was.
        const std::size_t opensBefore = editor_->files().opensForWriting;
        editor_->Box("txtGold").setText("4242");
        editor_->dialogs().answers.push_back(answer);

        editor_->Save();

        const auto& questions = editor_->dialogs().questions;
        if (change == "touched") {
            QCOMPARE(questions.size(), 0);
            QCOMPARE(editor_->dialogs().errors, QStringList());
            QCOMPARE(SavedGold(), LittleEndian32(4242));
            QVERIFY(!editor_->Marked());
            return;
        }
        QCOMPARE(questions.size(), 1);
        QCOMPARE(questions[0].text, QString("tolvrane.zst has changed on disk since it was loaded. "
                                            "Save your values over it anyway?"));
        QCOMPARE(questions[0].buttons, QMessageBox::Save | QMessageBox::Cancel);
        // Cancel is the default here, the opposite of the leaving question, so pressing Enter
        // keeps the other program's changes.
        QCOMPARE(questions[0].byDefault, QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel) {
            // Cancel must not even open the file for writing, and it keeps the marker because the
            // edits are still unsaved.
            QCOMPARE(editor_->files().opensForWriting, opensBefore);
            QCOMPARE(editor_->dialogs().errors, QStringList());
            QVERIFY(editor_->Marked());
        } else {
            QCOMPARE(editor_->dialogs().errors, QStringList());
            QCOMPARE(SavedGold(), LittleEndian32(4242));
            QVERIFY(!editor_->Marked());
        }
    }

    // Nothing is at the name any more: the save asks nothing, makes no file and writes nothing.
    void saveIntoAFileThatIsGoneSaysSo_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("savedBefore");
        QTest::newRow("deleted") << "deleted" << false;
        QTest::newRow("renamed away") << "renamed away" << false;
        QTest::newRow("deleted after a save") << "deleted" << true;
    }
    void saveIntoAFileThatIsGoneSaysSo() {
        QFETCH(QString, change);
        QFETCH(bool, savedBefore);
        editor_->Load(state_->path());
        if (savedBefore) {
            editor_->Box("txtGold").setText("1");
            editor_->Save();
        }
        // The bytes are taken before the file is removed or renamed, so the renamed row can prove
        // the moved file was not written.
        const QByteArray before = state_->Bytes();
        const QString away = state_->path() + ".away";
        if (change == "deleted") {
            QVERIFY(QFile::remove(state_->path()));
        } else {
            QVERIFY(QFile::rename(state_->path(), away));
        }
        // shapesAtOpen is counted after the file is gone, so the unchanged size proves the save
        // did not even try to open the name.
        const std::size_t opensBefore = editor_->files().shapesAtOpen.size();
        editor_->Box("txtGold").setText("4242");

        editor_->Save();

        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
        QCOMPARE(editor_->dialogs().errors, QStringList{"tolvrane.zst no longer exists."});
        QCOMPARE(editor_->files().shapesAtOpen.size(), opensBefore);
        // No file is made at the old name, because a save into a missing file would otherwise
        // create one.
        QVERIFY(!QFile::exists(state_->path()));
        if (change == "renamed away") {
            QFile moved(away);
            QVERIFY(moved.open(QIODevice::ReadOnly));
            QVERIFY(moved.readAll() == before);
        }
        QVERIFY(editor_->Marked());
        // Undo stays enabled only in the row that saved before the file went away; a failed save
        // adds nothing to undo.
        QCOMPARE(editor_->Find<QAction>("mnuEditUndoSave").isEnabled(), savedBefore);
    }

    // The texts are read before the file is looked at: a refused text is said as such although
    // the file is gone, and a text read as another number is asked about first.
    void theTextsComeBeforeTheFileGone_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("status");
        const QStringList readAsOther{
            "The left hit points \"abc\" will be saved as 0.\nSave anyway?"};
        QTest::newRow("refused gold")
            << QStringList{"abc", "80", "120"} << QMessageBox::Save << QStringList{}
            << QStringList{"Gold must be a number from -2,147,483,648 to 2,147,483,647 (a fraction "
                           "is rounded to a whole number), and \"abc\" is not one. Use \".\" "
                           "before a fraction and \",\" between groups of digits."}
            << "Nothing was saved; tolvrane.zst is unchanged.";
        QTest::newRow("hit points read as 0, Save")
            << QStringList{"1", "abc", "1"} << QMessageBox::Save << readAsOther
            << QStringList{"tolvrane.zst no longer exists."}
            << "Nothing was saved; tolvrane.zst no longer exists.";
        QTest::newRow("hit points read as 0, Cancel")
            << QStringList{"1", "abc", "1"} << QMessageBox::Cancel << readAsOther << QStringList{}
            << "Nothing was saved; tolvrane.zst is unchanged.";
    }
    void theTextsComeBeforeTheFileGone() {
        QFETCH(QStringList, texts);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(QStringList, asked);
        QFETCH(QStringList, errors);
        QFETCH(QString, status);
        // The default locale is fixed to US English so the range in the error reads -2,147,483,648
        // to 2,147,483,647 with commas, matching the expected text on any machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        editor_->Load(state_->path());
        // The file is removed before the texts are typed, so each row checks that the texts are
        // judged before the missing file is noticed.
        QVERIFY(QFile::remove(state_->path()));
        const std::size_t opensBefore = editor_->files().shapesAtOpen.size();
        editor_->Type(texts);
        // Exactly one answer is queued, for the question about the hit points; the refused-gold
        // row asks nothing and leaves it unused.
        editor_->dialogs().answers = {answer};

        editor_->Save();

        QCOMPARE(editor_->dialogs().QuestionTexts(), asked);
        QCOMPARE(editor_->dialogs().errors, errors);
        // The status line is read through its accessible name, which carries the whole outcome
        // even when nothing was saved.
        QCOMPARE(editor_->Find<QLabel>("lblStatus").accessibleName(), status);
        QCOMPARE(editor_->files().shapesAtOpen.size(), opensBefore);
        QVERIFY(!QFile::exists(state_->path()));
        QVERIFY(editor_->Marked());
    }

    // The byte 0xFF is not UTF-8: as text, a name with it reads U+FFFD, whose own bytes name
    // the file beside it. Loaded and saved by its bytes, it reaches only its own file; a name
    // that came as text and may hold such a stand-in is refused before anything is read.
    void aNameThatIsNotTextNeverReachesAnotherFile_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("loads");
        QTest::newRow("command line") << "command line" << true;
        QTest::newRow("drop of its URL") << "drop" << true;
        QTest::newRow("Open dialog, which shows it with U+FFFD") << "dialog" << false;
        QTest::newRow("drop of a URL with U+FFFD") << "drop as text" << false;
    }
    void aNameThatIsNotTextNeverReachesAnotherFile() {
        QFETCH(QString, how);
        QFETCH(bool, loads);
        // Two sibling files with different seeds; their names differ as bytes but read the same as
        // text, which the next comparison asserts.
        const SaveStateFile notText = state_->Beside("x\xff.zst", 11);
        const SaveStateFile lookAlike = state_->Beside("x\xef\xbf\xbd.zst", 12);
        notText.Put(kGold, LittleEndian32(1111));
        lookAlike.Put(kGold, LittleEndian32(2222));
        const QByteArray notTextBefore = notText.Bytes();
        const QByteArray lookAlikeBefore = lookAlike.Bytes();
        const QString asText = notText.path();
        // The two text paths are equal, so any path that goes through text could reach the wrong
        // file of the two.
        QCOMPARE(asText, lookAlike.path());
        frmEditor& window = editor_->window();

        if (how == "command line") {
            window.LoadFile(notText.Name());
        } else if (how == "drop") {
            // Percent-encoding the raw name bytes, with "/" left as it is, keeps the byte in the
            // URL without passing through text.
            const QByteArray encoded =
                QByteArray::fromStdString(notText.Name()).toPercentEncoding("/");
            // The percent-encoded bytes are plain ASCII, so reading them as Latin-1 keeps them
            // exactly.
            QVERIFY(DragAndDrop(window, *Files({QString::fromLatin1("file://" + encoded)})));
        } else if (how == "dialog") {
            editor_->Load(asText);
        } else {
            QVERIFY(DragAndDrop(window, *Files({asText})));
        }
        // Only the byte-based ways load the 1111 file; the text-based ways leave the gold empty
        // and Save disabled.
        QCOMPARE(editor_->Box("txtGold").text(), QString(loads ? "1111" : ""));
        QCOMPARE(editor_->Find<QAction>("mnuFileSave").isEnabled(), loads);
        editor_->Box("txtGold").setText("4242");
        editor_->Save();

        // The title writes the byte out as an escape, and it names a file only when one was
        // loaded.
        QCOMPARE(ShownTitle(), loads ? "x\\xFF.zst — " + kAppTitle : kAppTitle);
        QByteArray saved = notTextBefore;
        if (loads) {
            // The expected bytes are the original file with the four gold bytes replaced by 4242,
            // and only when the file was loaded.
            saved.replace(kGold - 1, 4, LittleEndian32(4242));
        }
        QVERIFY(notText.Bytes() == saved);
        // The look-alike file is compared in every row, so no way of loading or saving ever wrote
        // to it.
        QVERIFY(lookAlike.Bytes() == lookAlikeBefore);
        const QStringList refusal{
            "The name of \"" + asText +
            "\" may have bytes that are not text (shown as \uFFFD), so the editor cannot be sure "
            "that it would open that very file. Nothing was loaded. Rename the file, or give its "
            "name on the command line."};
        // The refusal quotes the text path with its replacement character and suggests the command
        // line, which passes names as bytes.
        QCOMPARE(editor_->dialogs().errors, loads ? QStringList() : refusal);
        // The dialog, which takes names as text, starts in the folder rather than on a look-alike.
        editor_->Run("mnuFileLoad");
        QCOMPARE(editor_->dialogs().requests.constLast().start,
                 QFileInfo(state_->path()).absolutePath());
    }

    // Saves twice with changed gold and once with nothing changed; none of them asks, because each
    // checks the file against what the editor itself last wrote.
    void noQuestionAfterTheEditorsOwnSaves() {
        editor_->Load(state_->path());
        editor_->Box("txtGold").setText("1");
        editor_->Save();
        editor_->Box("txtGold").setText("2");
        editor_->Save();
        editor_->Save();
        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
        // The last gold written, 2, is what the file holds.
        QCOMPARE(SavedGold(), LittleEndian32(2));
    }

    // What a failed save wrote is the editor's own doing; a retry does not ask about it.
    void noQuestionAfterASaveThatFailedPartWay() {
        editor_->Load(state_->path());
        editor_->Tick("chkItem_1").setChecked(true);
        editor_->Box("txtGold").setText("7");
        // One write is let through before the failure, so the file is left part-written by the
        // editor itself.
        editor_->files().writesBeforeFailure = 1;
        editor_->Save();
        QCOMPARE(editor_->dialogs().errors.size(), 1);
        // The failure limit is reset before the retry, so the second save writes in full.
        editor_->files().writesBeforeFailure.reset();

        editor_->Save();

        // The retry asks nothing although the file changed since the load, and it clears the
        // marker once the gold 7 is on disk.
        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
        QCOMPARE(SavedGold(), LittleEndian32(7));
        QVERIFY(!editor_->Marked());
    }

    void dropsLoadOneLocalFileOnly_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("gold");
        // "file" stands for the save state, "text" for plain text; the rest are URLs.
        const QString loaded = "1500";
        // Four targets times three kinds give 12 rows, plus four rows of text: a single local file
        // is accepted on every target, while two files or a web address are refused on each.
        for (const char* target : {"window", "chkItem_3", "Label1_1", "txtGold"}) {
            QTest::addRow("one file on %s", target) << target << "file" << true << loaded;
            QTest::addRow("two files on %s", target) << target << "file,file" << false << "";
            QTest::addRow("a web address on %s", target)
                << target << "https://tolvrane.invalid/slot.zst" << false << "";
        }
        QTest::newRow("text on the window") << "window"
                                            << "text" << false << "";
        QTest::newRow("text on a check box") << "chkItem_3"
                                             << "text" << false << "";
        QTest::newRow("text into a box before any file") << "txtGold"
                                                         << "text" << false << "";
        QTest::newRow("text into a box") << "txtGold"
                                         << "text after a load" << true << "42";
    }
    void dropsLoadOneLocalFileOnly() {
        QFETCH(QString, target);
        QFETCH(QString, dropped);
        QFETCH(bool, accepted);
        QFETCH(QString, gold);
        // 1500 is written before any load, so an accepted file drop shows exactly that gold.
        state_->Put(kGold, LittleEndian32(1500));
        // The "text after a load" row loads first, empties the gold, and then drops the word
        // "text" alone, so an accepted drop must put 42 into the box.
        const bool loaded = dropped.endsWith(" after a load");
        if (loaded) {
            editor_->Load(state_->path());
            editor_->Box("txtGold").clear();
            dropped = dropped.section(' ', 0, 0);
        }
        QWidget& widget = target == "window" ? editor_->window() : editor_->Find(target);
        std::unique_ptr<QMimeData> data;
        if (dropped == "text") {
            data = Text("42");
        } else if (dropped.startsWith("file")) {
            // One copy of the state path per "file" in the word, so "file,file" drops the same
            // file twice.
            data = Files(QStringList(dropped.count("file"), state_->path()));
        } else {
            data = Files({dropped});
        }

        QCOMPARE(DragAndDrop(widget, *data), accepted);

        QCOMPARE(editor_->Box("txtGold").text(), gold);
        // Save ends up enabled only after the explicit load or after a drop of exactly one file;
        // "file,file" is not equal to "file".
        QCOMPARE(editor_->Find<QAction>("mnuFileSave").isEnabled(), loaded || dropped == "file");
        // Refused drops raise no error dialog; they are only not accepted.
        QCOMPARE(editor_->dialogs().errors, QStringList());
    }

    void fillsSayWhatTheyDo_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tip");
        const QString lastStays =
            " Of several ticked item boxes only the last in save order stays: N. Items, Weapons, "
            "Helms, Armors, Shields, Misc. & Jades, Keys.";
        // Each item row expects the same sentence pattern with its kind and slot count, followed
        // by the sentence on which ticked box stays.
        const auto item = [&](const char* box, const char* kind, int slotCount) {
            const QString fills =
                QString("Replaces the whole item list with all %1: %2 of its 48 slots.")
                    .arg(QString(kind), QString::number(slotCount));
            QTest::newRow(box) << box << fills + lastStays;
        };
        item("chkItem_0", "N. Items", 35);
        item("chkItem_1", "Weapons", 18);
        item("chkItem_2", "Helms", 9);
        item("chkItem_3", "Armors", 9);
        item("chkItem_4", "Shields", 7);
        item("chkItem_5", "Misc. & Jades", 13);
        item("chkItem_6", "Keys", 48);
        QTest::newRow("chkSpell") << "chkSpell"
                                  << "Sets the spell list to every spell: a count of 13 and the "
                                     "spells 1 to 13. The item list stays as it is.";
    }
    void fillsSayWhatTheyDo() {
        QFETCH(QString, box);
        QFETCH(QString, tip);
        const QWidget& control = editor_->Find(box);
        // The tooltip and the accessible description must be the same text, so a screen reader
        // hears what the tooltip shows.
        QCOMPARE(control.toolTip(), tip);
        QCOMPARE(control.accessibleDescription(), tip);
    }

    // The lists grow with the window, so it can be resized and maximised as well.
    void windowCanBeMinimisedMaximisedAndResized() {
        const Qt::WindowFlags flags = editor_->window().windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // A minimum size equal to the maximum would fix the size, so they must differ for the
        // window to be resizable.
        QVERIFY(editor_->window().minimumSize() != editor_->window().maximumSize());
    }
};

// QTEST_MAIN makes the application object and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(WindowDocumentTest)
#include "window_document_test.moc"
