/*
 * Qt Test cases that drive the editor window through the window fixture to check what Save asks
 * before it writes. Each case starts from a file holding gold 1500 and hit points 80 and 120, sets
 * the default locale, loads, and types into the three boxes. It then queues answers in the fake
 * dialogs, calls Save, and compares the questions and errors recorded, the file's bytes, what the
 * boxes show and the marker. Saved builds the bytes expected after a write, and opensForWriting
 * tells whether a write was started at all.
 */
#include <cstdio>

#include <QLocale>
#include <QTest>

#include "app/translations.h"
#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// Each locale sets which decimal and group separators the typed texts are read with; a row picks
// one through QLocale::setDefault.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kFrench(QLocale::French, QLocale::France);

}  // namespace

// What a save asks before it writes: about texts it stores as another number, then about another
// program's change; and what the boxes show once it has written.
class WindowSaveQuestionTest : public QObject, private WindowCase {
    Q_OBJECT

    [[nodiscard]] QByteArray Saved(qint32 gold, quint16 left, quint16 right) const {
        // The expected bytes after a save: the file's current bytes handed to WithValues with the
        // gold as 4 little-endian bytes and each hit point as 2.
        return WithValues(state_->Bytes(), LittleEndian32(gold), LittleEndian16(left),
                          LittleEndian16(right));
    }

private slots:
    // Runs before every test function and every data row, so each row starts from a fresh file
    // holding 1500, 80 and 120.
    void init() {
        StartCase();
        PutValues(1500, 80, 120);
    }
    void cleanup() { EndCase(); }

    // Each text read as another number is named once, with its box and the number stored, in one
    // question; texts that read exactly ask nothing. Save writes and shows what the file holds,
    // Cancel writes nothing and keeps the marker.
    void textsReadAsAnotherNumberAreAskedAbout_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("named");  // the question's sentences before "Save anyway?"
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        // Adds two rows for each case, one answering the question with Save and one with Cancel,
        // named for example "a fraction of gold, Save".
        const auto row = [](const char* name, const QLocale& locale, const QStringList& texts,
                            const QStringList& named, const QStringList& stored) {
            for (const QMessageBox::StandardButton answer :
                 {QMessageBox::Save, QMessageBox::Cancel}) {
                QTest::addRow("%s, %s", name, answer == QMessageBox::Save ? "Save" : "Cancel")
                    << locale << texts << named << stored << answer;
            }
        };
        // Reading stops at the first letter: "abc" gives 0 and "1o0" gives 1, while "1500" reads
        // exactly and is not named.
        row("letters and a letter o for a zero", kEnglish, {"1500", "abc", "1o0"},
            {"The left hit points \"abc\" will be saved as 0.",
             "The right hit points \"1o0\" will be saved as 1."},
            {"1500", "0", "1"});
        row("a fraction of gold", kEnglish, {"2.5", "80", "120"},
            {"The gold \"2.5\" will be saved as 2."}, {"2", "80", "120"});
        // In German the comma is the decimal mark, so "1,000" is one and a fraction and is stored
        // as 1.
        row("German decimal comma", kGerman, {"1,000", "80", "120"},
            {"The gold \"1,000\" will be saved as 1."}, {"1", "80", "120"});
        // Gold and both hit points are named, in box order, in a single question.
        row("every box, German", kGerman, {"2,5", "3.5", "12ab"},
            {"The gold \"2,5\" will be saved as 2.",
             "The left hit points \"3.5\" will be saved as 4.",
             "The right hit points \"12ab\" will be saved as 12."},
            {"2", "4", "12"});
        // An empty text and a negative fraction both store 0 and are each named.
        row("empty hit points", kEnglish, {"7", "", "-0.4"},
            {"The left hit points \"\" will be saved as 0.",
             "The right hit points \"-0.4\" will be saved as 0."},
            {"7", "0", "0"});
        // Rows with no named sentences expect no question and a direct write; in German "1.000" is
        // a grouped 1000.
        row("German groups", kGerman, {"1.000", "80", "120"}, {}, {"1000", "80", "120"});
        row("sign, hexadecimal and blanks", kEnglish, {"+80", "&H50", "1 234"}, {},
            {"80", "80", "1234"});
        // "-1" in the right hit points is stored as 65535, the 16-bit wrap, and this row still
        // expects no question.
        row("French groups typed with a space", kFrench, {"1 234", "1e3", "-1"}, {},
            {"1234", "1000", "65535"});
    }
    void textsReadAsAnotherNumberAreAskedAbout() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, named);
        QFETCH(QStringList, stored);
        QFETCH(QMessageBox::StandardButton, answer);
        // The numbers each row expects depend on this locale being in force when the texts are
        // read.
        QLocale::setDefault(locale);
        // Taken before the load, so the Cancel path can show the file was left as it was.
        const QByteArray before = state_->Bytes();
        editor_->Load(state_->path());
        editor_->Type(texts);
        // A single answer is queued; rows that ask nothing leave it unused.
        editor_->dialogs().answers.push_back(answer);

        editor_->Save();

        const FakeDialogs& dialogs = editor_->dialogs();
        QCOMPARE(dialogs.errors, QStringList());
        if (named.isEmpty()) {
            QCOMPARE(dialogs.QuestionTexts(), QStringList());
        } else {
            // The question is one text: the named sentences, then "Save anyway?", joined by
            // newlines; two named texts make three lines.
            QCOMPARE(dialogs.QuestionTexts(),
                     QStringList((named + QStringList("Save anyway?")).join('\n')));
            QCOMPARE(dialogs.questions[0].buttons, QMessageBox::Save | QMessageBox::Cancel);
            // Cancel is the default button, so pressing Enter at the question writes nothing.
            QCOMPARE(dialogs.questions[0].byDefault, QMessageBox::Cancel);
        }
        // A write is expected when nothing was asked or the answer was Save.
        const bool saves = named.isEmpty() || answer == QMessageBox::Save;
        if (saves) {
            // The stored strings are turned back into numbers here; "65535".toUShort() gives
            // 65535.
            QVERIFY(state_->Bytes() ==
                    Saved(stored[0].toInt(), stored[1].toUShort(), stored[2].toUShort()));
            // After a write the boxes show the stored numbers in place of what was typed, and the
            // marker is cleared.
            QCOMPARE(editor_->Shown(), stored);
            QVERIFY(!editor_->Marked());
        } else {
            QVERIFY(state_->Bytes() == before);
            // On Cancel the typed texts stay in the boxes as they were.
            QCOMPARE(editor_->Shown(), texts);
            QVERIFY(editor_->Marked());
        }
    }

    // The boxes show what a load would, and the file and the window agree from then on.
    void afterASaveTheBoxesShowTheFile() {
        QLocale::setDefault(kEnglish);
        editor_->Load(state_->path());
        // "1e3", "&HFF" and " 12 " are stored as 1000, 255 and 12, with no question about them.
        editor_->Type({"1e3", "&HFF", " 12 "});

        editor_->Save();

        QCOMPARE(editor_->Shown(), (QStringList{"1000", "255", "12"}));
        QVERIFY(!editor_->Marked());
        // A second Save asks nothing, because the boxes now read exactly as the file.
        editor_->Save();
        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
        // Discard is queued for any question the reload might raise; the check below shows none
        // was asked.
        editor_->dialogs().answers.push_back(QMessageBox::Discard);
        editor_->Load(state_->path());
        QCOMPARE(editor_->Shown(), (QStringList{"1000", "255", "12"}));
        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
    }

    // The typing in a box the save did not change can still be undone there.
    void aBoxTheSaveShowsUnchangedKeepsItsTypingUndo() {
        frmEditor& window = editor_->window();
        window.show();
        // The window must be active so the key clicks reach the box.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor_->Load(state_->path());
        QLineEdit& gold = editor_->Box("txtGold");
        gold.setFocus();
        gold.selectAll();
        // Replaces the selected "1500" with "99", which the save stores exactly, leaving the box's
        // text as it was typed.
        QTest::keyClicks(&gold, "99");

        editor_->Save();
        // Ctrl+Z in the box undoes the typing back to "1500" while the file keeps 99.
        QTest::keyClick(&gold, Qt::Key_Z, Qt::ControlModifier);

        QCOMPARE(gold.text(), QString("1500"));
        QVERIFY(state_->At(kGold, 4) == LittleEndian32(99));
    }

    // The refusal comes before any question, and the texts' question before the one about another
    // program's change; an answer of Cancel asks nothing further.
    void questionsComeInOrder_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("saves");
        const QString readAsOther = "The left hit points \"abc\" will be saved as 0.\nSave anyway?";
        const QString changed =
            "tolvrane.zst has changed on disk since it was loaded. Save your values over it "
            "anyway?";
        using Answers = QList<QMessageBox::StandardButton>;
        // Two answers are queued but none is used, because the refusal comes before any question.
        QTest::newRow("refused gold asks nothing")
            << QStringList{"lots", "abc", "1"} << Answers{QMessageBox::Save, QMessageBox::Save}
            << QStringList{} << true << false;
        // "7e4" is 70000, beyond the 65535 a 16-bit hit point holds; the row expects a refusal
        // that quotes it.
        QTest::newRow("refused hit points ask nothing")
            << QStringList{"2.5", "7e4", "1"} << Answers{QMessageBox::Save, QMessageBox::Save}
            << QStringList{} << true << false;
        QTest::newRow("texts, then the change on disk")
            << QStringList{"1", "abc", "1"} << Answers{QMessageBox::Save, QMessageBox::Save}
            << QStringList{readAsOther, changed} << false << true;
        // Cancel to the texts' question stops the save before the change on disk is asked about.
        QTest::newRow("texts cancelled")
            << QStringList{"1", "abc", "1"} << Answers{QMessageBox::Cancel, QMessageBox::Save}
            << QStringList{readAsOther} << false << false;
        QTest::newRow("change on disk cancelled")
            << QStringList{"1", "abc", "1"} << Answers{QMessageBox::Save, QMessageBox::Cancel}
            << QStringList{readAsOther, changed} << false << false;
        // Only one answer is queued, since exact texts raise only the question about the change.
        QTest::newRow("exact texts, only the change on disk")
            << QStringList{"1", "2", "3"} << Answers{QMessageBox::Save} << QStringList{changed}
            << false << true;
    }
    void questionsComeInOrder() {
        QFETCH(QStringList, texts);
        QFETCH(QList<QMessageBox::StandardButton>, answers);
        QFETCH(QStringList, asked);
        QFETCH(bool, refused);
        QFETCH(bool, saves);
        QLocale::setDefault(kEnglish);
        editor_->Load(state_->path());
        // The file is changed before typing, so every row's save meets a change on disk.
        QVERIFY(ChangeASpellAsAnotherProgram(state_->path()));
        // Taken after that change, so the comparison below sees only what the editor wrote.
        const QByteArray before = state_->Bytes();
        // Counting opens for writing tells a started write apart from the bytes alone.
        const std::size_t opensBefore = editor_->files().opensForWriting;
        editor_->Type(texts);
        editor_->dialogs().answers = answers;

        editor_->Save();

        const FakeDialogs& dialogs = editor_->dialogs();
        QCOMPARE(dialogs.QuestionTexts(), asked);
        QCOMPARE(dialogs.errors.size(), refused ? 1 : 0);
        if (refused) {
            // The single error quotes the refused text: "lots" in the gold rows, "7e4" otherwise.
            QVERIFY2(dialogs.errors[0].contains(texts[0] == "lots" ? "\"lots\"" : "\"7e4\""),
                     qPrintable(dialogs.errors[0]));
        }
        QCOMPARE(editor_->files().opensForWriting > opensBefore, saves);
        QCOMPARE(state_->Bytes() == before, !saves);
        QCOMPARE(editor_->Marked(), !saves);
    }

    // The look right before the write finds another program's change made while the texts'
    // question was open and asks about it; the save then writes into the file now at the name,
    // and Undo Save puts back what that program had written there.
    void aChangeWhileAQuestionIsOpenIsAskedAbout_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QMessageBox::StandardButton>("answer");  // to the change on disk
        // Three kinds of change by two answers make six rows.
        for (const char* change : {"gold rewritten", "another byte rewritten", "renamed over"}) {
            QTest::addRow("%s, Save", change) << QString(change) << QMessageBox::Save;
            QTest::addRow("%s, Cancel", change) << QString(change) << QMessageBox::Cancel;
        }
    }
    void aChangeWhileAQuestionIsOpenIsAskedAbout() {
        QFETCH(QString, change);
        QFETCH(QMessageBox::StandardButton, answer);
        QLocale::setDefault(kEnglish);
        // A second file beside the state file, given the gold and both hit points, with the right
        // value directly after the left.
        const SaveStateFile slot1 = state_->Beside("slot1.zst", 3);
        slot1.Put(kGold, LittleEndian32(1500));
        slot1.Put(kHitPointsLeft, LittleEndian16(80) + LittleEndian16(120));
        editor_->Load(slot1.path());
        // "2.5" raises the texts' question, which gives the moment in which the file is changed.
        editor_->Type({"2.5", "80", "120"});
        // The first answer is for the texts' question, the second for the question about the
        // change on disk.
        editor_->dialogs().answers = {QMessageBox::Save, answer};
        QByteArray changed;
        editor_->dialogs().whileAsking = [&](const QString& /*question*/) {
            // Once the change is made, changed holds the file's bytes, so a later question changes
            // nothing further.
            if (!changed.isEmpty()) {
                return;
            }
            if (change == "gold rewritten") {
                QVERIFY(WriteAsAnotherProgram(slot1.path(), kGold, "\x01\x02\x03\x04"));
            } else if (change == "another byte rewritten") {
                // Rewrites one byte at offset 100, a place the editor neither shows nor writes.
                QVERIFY(WriteAsAnotherProgram(slot1.path(), 100, "\x7f"));
            } else {
                const SaveStateFile next = state_->Beside("slot1.next", 4);
                // Renames another file over slot1's name, so a different file sits at the name;
                // rename returns 0 on success.
                QCOMPARE(std::rename(next.Name().c_str(), slot1.Name().c_str()), 0);
            }
            // What the other program left: the base the save writes into, and what Undo Save must
            // put back.
            changed = slot1.Bytes();
        };

        editor_->Save();

        // A byte outside the places the editor shows and writes is no change to ask about.
        const bool outside = change == "another byte rewritten";
        QStringList asked{"The gold \"2.5\" will be saved as 2.\nSave anyway?"};
        if (!outside) {
            asked << "slot1.zst has changed on disk since it was loaded. Save your values over it "
                     "anyway?";
        }
        QCOMPARE(editor_->dialogs().QuestionTexts(), asked);
        QCOMPARE(editor_->dialogs().errors, QStringList());
        // A byte outside the editor's places raises no second question, so that row writes without
        // asking.
        const bool saves = outside || answer == QMessageBox::Save;
        if (saves) {
            QVERIFY(slot1.Bytes() == WithValues(changed, LittleEndian32(2), LittleEndian16(80),
                                                LittleEndian16(120)));
            QVERIFY(!editor_->Marked());
            // Undo Save must restore the other program's bytes, which the check after the branch
            // confirms for both paths.
            editor_->Run("mnuEditUndoSave");
            QCOMPARE(editor_->dialogs().errors, QStringList());
        } else {
            QVERIFY(editor_->Marked());
            // With nothing written, there is no save to undo.
            QVERIFY(!editor_->Find<QAction>("mnuEditUndoSave").isEnabled());
        }
        QVERIFY(slot1.Bytes() == changed);
    }

    // The question about another program's change says since which command of the editor.
    void theChangeOnDiskIsSinceTheLastCommand_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("since");
        QTest::newRow("load") << QStringList{"load"} << "since it was loaded";
        QTest::newRow("save") << QStringList{"load", "save"} << "since it was saved";
        QTest::newRow("undo") << QStringList{"load", "save", "undo"} << "since the save was undone";
        QTest::newRow("load after an undo")
            << QStringList{"load", "save", "undo", "load"} << "since it was loaded";
    }
    void theChangeOnDiskIsSinceTheLastCommand() {
        QFETCH(QStringList, commands);
        QFETCH(QString, since);
        for (const QString& command : commands) {
            if (command == "load") {
                // Discard answers any question about unsaved changes that a repeated load raises.
                editor_->dialogs().answers = {QMessageBox::Discard};
                editor_->Load(state_->path());
            } else if (command == "save") {
                // Setting the gold to 7 gives the save something to write.
                editor_->Box("txtGold").setText("7");
                editor_->Save();
            } else {
                editor_->Run("mnuEditUndoSave");
            }
        }
        QCOMPARE(editor_->dialogs().errors, QStringList());
        QVERIFY(ChangeASpellAsAnotherProgram(state_->path()));
        // Questions from the earlier commands are dropped, so only this save's question is
        // compared.
        editor_->dialogs().questions.clear();
        // Cancel to the change question keeps the file as the other program left it.
        editor_->dialogs().answers = {QMessageBox::Cancel};

        editor_->Save();

        QCOMPARE(editor_->dialogs().QuestionTexts(),
                 QStringList("tolvrane.zst has changed on disk " + since +
                             ". Save your values over it anyway?"));
    }

    // The questions in the user's language, with the quotation marks of the language.
    void theQuestionsSpeakTheUsersLanguage() {
        QLocale::setDefault(kGerman);
        // Kept alive to the end of the test, so every question text comes out in German.
        const Translations translations(kGerman);
        editor_->Load(state_->path());
        editor_->Box("txtGold").setText("7");
        // A first save, so the later question says "since it was saved" ("seit dem Speichern").
        editor_->Save();
        QVERIFY(ChangeASpellAsAnotherProgram(state_->path()));
        // Decimal comma: "2,5" is read as two and a half and stored as 2.
        editor_->Type({"2,5", "abc", "1o0"});
        editor_->dialogs().answers = {QMessageBox::Save, QMessageBox::Cancel};

        editor_->Save();

        // German questions use the German quotation marks „ and “.
        QCOMPARE(editor_->dialogs().QuestionTexts(),
                 (QStringList{"Das Gold „2,5“ wird als 2 gespeichert.\n"
                              "Die linken Trefferpunkte „abc“ werden als 0 gespeichert.\n"
                              "Die rechten Trefferpunkte „1o0“ werden als 1 gespeichert.\n"
                              "Trotzdem speichern?",
                              "tolvrane.zst wurde seit dem Speichern auf dem Datenträger geändert. "
                              "Ihre Werte trotzdem darüber speichern?"}));
        // The gold still holds the 7 of the first save: Cancel at the change question wrote
        // nothing.
        QVERIFY(state_->At(kGold, 4) == LittleEndian32(7));
    }

    // "Save changes?" saves as Save does: a Cancel to the texts' question keeps the window.
    void leavingWithSaveAsksAboutTheTexts() {
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QByteArray before = state_->Bytes();
        editor_->Load(state_->path());
        editor_->Box("txtHPL").setText("abc");
        // Save answers "Save changes?", and Cancel then answers the texts' question.
        editor_->dialogs().answers = {QMessageBox::Save, QMessageBox::Cancel};

        editor_->Run("mnuFileExit");

        QCOMPARE(editor_->dialogs().QuestionTexts(),
                 (QStringList{"Save changes to tolvrane.zst?",
                              "The left hit points \"abc\" will be saved as 0.\nSave anyway?"}));
        // Cancelling the texts' question also cancels leaving, so the window stays open with the
        // file unchanged.
        QVERIFY(window.isVisible());
        QVERIFY(state_->Bytes() == before);
        QVERIFY(editor_->Marked());
    }
};

// Generates the test program's main, which creates the application and runs every private slot.
QTEST_MAIN(WindowSaveQuestionTest)
#include "window_save_question_test.moc"
