/*
 * Qt Test cases for the status label lblStatus. Each test function row sets a locale and builds a
 * fresh window fixture in it, then plays a list of named steps through Do on a file holding 1500,
 * 80 and 120. It checks that the label's accessible name, read both directly and through
 * QAccessible, is the expected sentence. It also checks that the shown text uses at most three
 * lines, each within the label's width, and that a cut text ends in an ellipsis and carries the
 * whole sentence as its tool tip. A long file name must neither widen the window nor push the
 * label out of the status bar.
 */
#include <memory>

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <QTest>

#include "app/translations.h"
#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

// The status line says what the last command did, in the user's language, and its accessible name,
// which a screen reader reads, says it whole.
class WindowStatusTest : public QObject, private WindowCase {
    Q_OBJECT

    [[nodiscard]] QLabel& Line() { return editor_->Find<QLabel>("lblStatus"); }

    // Turns one step name into actions on the fixture; the test rows list these names in order.
    void Do(const QString& step) {
        RecordingFileSystem& files = editor_->files();
        // Maps the names used in the rows to check box object names, for example "keys" to
        // chkItem_6.
        const QHash<QString, QString> ticks{{"N. items", "chkItem_0"},
                                            {"weapons", "chkItem_1"},
                                            {"keys", "chkItem_6"},
                                            {"spells", "chkSpell"}};
        if (step == "load") {
            editor_->LetEditsGo();
            editor_->Load(state_->path());
        } else if (step == "edit") {
            editor_->Type({"9999", "80", "120"});
        } else if (ticks.contains(step)) {
            editor_->Tick(ticks[step]).setChecked(true);
        } else if (step == "save") {
            editor_->Save();
        } else if (step == "undo") {
            editor_->Run("mnuEditUndoSave");
        } else if (step == "refused save") {
            // "x" in the gold is refused, so nothing is saved.
            editor_->Box("txtGold").setText("x");
            editor_->Save();
        } else if (step == "cancelled save") {
            editor_->Box("txtHPL").setText("abc");
            // "abc" raises the texts' question, and the queued Cancel ends the save.
            editor_->dialogs().answers.push_back(QMessageBox::Cancel);
            editor_->Save();
        } else if (step == "refused load") {
            editor_->LetEditsGo();
            editor_->Load(tooShort_->path());
        } else if (step == "cancelled load") {
            editor_->Run("mnuFileLoad");
        } else if (step == "refused undo") {
            // Rewriting the gold on disk after a save is what this row expects to make Undo Save
            // refuse.
            state_->Put(kGold, LittleEndian32(4243));
            editor_->Run("mnuEditUndoSave");
        } else if (step == "partial save") {
            // With writesBeforeFailure at 1 the recording file system lets only the first write
            // through; the reset lets later steps write normally.
            files.writesBeforeFailure = 1;
            editor_->Save();
            files.writesBeforeFailure.reset();
        } else if (step == "partial undo") {
            files.writesBeforeFailure = 1;
            editor_->Run("mnuEditUndoSave");
            files.writesBeforeFailure.reset();
        } else if (step == "delete") {
            // Removing the file makes a later save find it gone.
            QVERIFY(QFile::remove(state_->path()));
        } else {
            // An unknown name fails the row, so a misspelt step cannot pass silently.
            QFAIL(qPrintable("unknown step " + step));
        }
    }

private slots:
    // Each row starts from a fresh file holding 1500, 80 and 120.
    void init() {
        StartCase();
        PutValues(1500, 80, 120);
    }
    void cleanup() { EndCase(); }

    void theLineSaysWhatTheLastCommandDid_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("whole");  // fits the line's three lines
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // whole defaults to true, and no row here passes false, so every row expects the sentence
        // shown uncut.
        const auto row = [](const char* name, const QLocale& locale, const QStringList& steps,
                            const char* said, bool whole = true) {
            QTest::newRow(name) << locale << steps << QString(said) << whole;
        };
        row("load", english, {"load"}, "Loaded tolvrane.zst: gold 1500, hit points 80 and 120");
        // N. items, weapons and spells are ticked before the second load, yet only weapons and
        // spells are named.
        row("load with boxes still ticked", english,
            {"load", "N. items", "weapons", "spells", "load"},
            "Loaded tolvrane.zst: gold 1500, hit points 80 and 120; the boxes still ticked make "
            "the next save fill: weapons and spells");
        row("save", english, {"load", "edit", "save"},
            "Saved gold 9999, hit points 80 and 120 into tolvrane.zst");
        row("save with fills", english, {"load", "edit", "weapons", "spells", "save"},
            "Saved gold 9999, hit points 80 and 120 into tolvrane.zst; filled: weapons and "
            "spells");
        // With N. items and keys ticked, only keys is named as filled.
        row("save with the item fill that stays", english, {"load", "N. items", "keys", "save"},
            "Saved gold 1500, hit points 80 and 120 into tolvrane.zst; filled: keys");
        row("save with the spells", english, {"load", "spells", "save"},
            "Saved gold 1500, hit points 80 and 120 into tolvrane.zst; filled: spells");
        row("undo", english, {"load", "edit", "save", "undo"},
            "Undid the last save of tolvrane.zst");
        row("refused save", english, {"load", "refused save"},
            "Nothing was saved; tolvrane.zst is unchanged.");
        row("cancelled save", english, {"load", "cancelled save"},
            "Nothing was saved; tolvrane.zst is unchanged.");
        row("save into a deleted file", english, {"load", "delete", "save"},
            "Nothing was saved; tolvrane.zst no longer exists.");
        row("partial save", english, {"load", "edit", "partial save"},
            "The save into tolvrane.zst stopped part-way; the message box says what the file "
            "now holds.");
        row("refused load", english, {"load", "refused load"},
            "Nothing was loaded; tolvrane.zst is still open.");
        row("cancelled load", english, {"load", "cancelled load"},
            "Nothing was loaded; tolvrane.zst is still open.");
        // With no file open, the sentence names no file.
        row("refused first load", english, {"refused load"}, "Nothing was loaded.");
        row("refused undo", english, {"load", "edit", "save", "refused undo"},
            "The save of tolvrane.zst was not undone; the file is unchanged.");
        row("partial undo", english, {"load", "edit", "save", "partial undo"},
            "Undoing the last save of tolvrane.zst stopped part-way; the message box says what "
            "the file now holds.");
        row("German load", german, {"load"},
            "tolvrane.zst geladen: Gold 1500, Trefferpunkte 80 und 120");
        row("German load with a box still ticked", german, {"weapons", "load"},
            "tolvrane.zst geladen: Gold 1500, Trefferpunkte 80 und 120; die noch angekreuzten "
            "Kästchen lassen das nächste Speichern auffüllen: Waffen");
        row("German save with fills", german, {"load", "edit", "weapons", "spells", "save"},
            "Gold 9999, Trefferpunkte 80 und 120 in tolvrane.zst gespeichert; aufgefüllt: Waffen "
            "und Zauber");
        row("German undo", german, {"load", "edit", "save", "undo"},
            "Letztes Speichern von tolvrane.zst rückgängig gemacht");
        row("German refused save", german, {"load", "refused save"},
            "Es wurde nichts gespeichert; tolvrane.zst ist unverändert.");
        row("German refused load", german, {"load", "refused load"},
            "Es wurde nichts geladen; tolvrane.zst ist weiterhin geöffnet.");
        row("German partial save", german, {"load", "edit", "partial save"},
            "Das Speichern in tolvrane.zst brach mittendrin ab; die Meldung sagt, was die Datei "
            "jetzt enthält.");
    }
    void theLineSaysWhatTheLastCommandDid() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, steps);
        QFETCH(QString, said);
        QFETCH(bool, whole);
        QLocale::setDefault(locale);
        const Translations translations(locale);
        // Built after the locale and translations are set, so the window's texts come out in that
        // language.
        editor_ = std::make_unique<WindowFixture>();  // built in the language
        editor_->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor_->window()));

        for (const QString& step : steps) {
            Do(step);
        }

        QLabel& line = Line();
        QCOMPARE(line.accessibleName(), said);
        // The text a screen reader would get, which must equal the label's accessible name.
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(&line);
        QVERIFY(heard != nullptr);
        QCOMPARE(heard->text(QAccessible::Name), said);
        // Shown whole, or as much as fits in three lines, with the whole text as its tool tip.
        const QStringList lines = line.text().split(u'\n');
        QVERIFY(lines.size() <= 3);
        for (const QString& shown : lines) {
            // Each shown line must fit in the label's width, measured with the label's own font.
            QVERIFY2(line.fontMetrics().horizontalAdvance(shown) <= line.contentsRect().width(),
                     qPrintable(shown));
        }
        if (whole) {
            // Lines break at spaces, so joining them with spaces gives back the whole sentence.
            QCOMPARE(lines.join(u' '), said);
            QCOMPARE(line.toolTip(), QString());
        } else {
            QCOMPARE(lines.size(), 3);
            QVERIFY(lines[2].endsWith(u'…'));
            // chopped(1) drops the ellipsis before checking that the shown lines begin the
            // sentence.
            QVERIFY(said.startsWith(lines.join(u' ').chopped(1)));
            QCOMPARE(line.toolTip(), said);
        }
    }

    // A long name does not widen the window: the line shows what fits.
    void aLongLineIsCutShort() {
        // Nearly as long as a name can be, in words of the widest letter: more than three lines
        // can show.
        std::string name;
        // 24 words of nine W and a space make 240 characters, 244 with ".zst".
        for (int word = 0; word < 24; ++word) {
            name += "WWWWWWWWW ";
        }
        const SaveStateFile longName = state_->Beside(name + ".zst", 4);
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken before the load, to show afterwards that the long line did not widen the window.
        const QSize size = window.size();

        editor_->Load(longName.path());

        const QLabel& line = Line();
        const QString said = line.accessibleName();
        QVERIFY2(said.startsWith("Loaded " + QString::fromStdString(name) + ".zst: gold "),
                 qPrintable(said));
        const QStringList lines = line.text().split(u'\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[2].endsWith(u'…'));
        QVERIFY(said.startsWith(lines.join(u' ').chopped(1)));
        QCOMPARE(line.toolTip(), said);
        QCOMPARE(window.size(), size);
        // The label must stay inside the status bar, not spill past it.
        QVERIFY(window.statusBar()->contentsRect().contains(line.geometry()));
    }
};

// Generates the test program's main, which runs every private slot.
QTEST_MAIN(WindowStatusTest)
#include "window_status_test.moc"
