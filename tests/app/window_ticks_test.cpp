/*
 * Checks that a box ticked before a file is loaded survives the load, leaves the values unsaved
 * and is written into that file by the next save. init writes slot2.zst beside the fixture's save
 * state with gold 300, hit points 10 and 20 and an all-zero item list. Each case goes through
 * TickThenLoad and then checks the title, the status line, the questions asked on leaving and the
 * item list bytes on disk.
 */
#include <QLabel>
#include <QLocale>
#include <QTest>
#include <QWindow>

#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

// A box still ticked when a file is loaded is a fill the next save makes to that file: the values
// are unsaved until a save has made it.
class WindowTicksTest : public QObject, private WindowCase {
    Q_OBJECT

    std::unique_ptr<SaveStateFile> slot2_;

    // Ticks Weapons, then loads slot2.zst through the Open dialog in the shown window.
    void TickThenLoad() {
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        editor_->Tick("chkItem_1").setChecked(true);
        editor_->Load(slot2_->path());
        // The load must raise no error dialog, or the later checks would test a file that never
        // loaded.
        QCOMPARE(editor_->dialogs().errors, QStringList());
    }
    [[nodiscard]] QByteArray ItemList() const { return slot2_->At(kItemList, kItemListWidth); }

private slots:
    void init() {
        StartCase();
        // A fixed locale keeps number texts such as "300" in the expected status line the same on
        // every machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        slot2_ = std::make_unique<SaveStateFile>(state_->Beside("slot2.zst", 2));
        slot2_->Put(kGold, LittleEndian32(300));
        // Two 16-bit values in a row, which the status line reads back as "hit points 10 and 20".
        slot2_->Put(kHitPointsLeft, LittleEndian16(10) + LittleEndian16(20));
        // All zero, so a save that writes the Weapons fill shows as a change in these bytes.
        slot2_->Put(kItemList, QByteArray(kItemListWidth, '\0'));
    }
    void cleanup() {
        slot2_.reset();
        EndCase();
    }

    void aBoxTickedBeforeALoadIsUnsaved() {
        TickThenLoad();

        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
        // The asterisk after the file name marks values not yet saved.
        QCOMPARE(editor_->window().windowHandle()->title(), "slot2.zst* — " + kAppTitle);
        QCOMPARE(editor_->Find<QLabel>("lblStatus").accessibleName(),
                 QString("Loaded slot2.zst: gold 300, hit points 10 and 20; the boxes still "
                         "ticked make the next save fill: weapons"));
        // The boxes show the file's values; the tick does not touch them.
        QCOMPARE(editor_->Shown(), (QStringList{"300", "10", "20"}));
        QVERIFY(editor_->Tick("chkItem_1").isChecked());
    }

    // Leaving the file asks first; Save makes the fill, Discard leaves the file as it was.
    void leavingAsksBeforeTheFillIsLost_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        for (const char* command : {"Exit", "close box", "Load"}) {
            QTest::addRow("%s, Save", command) << QString(command) << QMessageBox::Save;
            QTest::addRow("%s, Discard", command) << QString(command) << QMessageBox::Discard;
            QTest::addRow("%s, Cancel", command) << QString(command) << QMessageBox::Cancel;
        }
    }
    void leavingAsksBeforeTheFillIsLost() {
        QFETCH(QString, command);
        QFETCH(QMessageBox::StandardButton, answer);
        TickThenLoad();
        const QByteArray before = ItemList();
        editor_->dialogs().answers = {answer};

        if (command == "Exit") {
            editor_->Run("mnuFileExit");
        } else if (command == "close box") {
            editor_->window().close();
        } else {
            // Loading the fixture's save state also leaves slot2.zst, so a completed load retitles
            // the window.
            editor_->Load(state_->path());
        }

        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList{"Save changes to slot2.zst?"});
        QCOMPARE(editor_->dialogs().errors, QStringList());
        const bool saved = answer == QMessageBox::Save;
        // Only Save writes the fill, so the zeroed item list changes in just those rows.
        QCOMPARE(ItemList() != before, saved);
        // Gold stays 300 in every row, the Save rows included.
        QVERIFY(slot2_->At(kGold, 4) == LittleEndian32(300));
        const bool goesOn = answer != QMessageBox::Cancel;
        if (command == "Load") {
            // After Save or Discard the other file is loaded and titles the window; after Cancel
            // slot2.zst stays.
            QCOMPARE(editor_->window().windowTitle().startsWith("slot2.zst"), !goesOn);
        } else {
            QCOMPARE(editor_->window().isVisible(), !goesOn);
        }
    }

    // Once saved, the ticks are what the file holds: leaving asks nothing, and unticking a box
    // is an edit of its own.
    void afterASaveTheTicksCountAsSaved() {
        TickThenLoad();
        editor_->Save();
        QCOMPARE(editor_->Find<QLabel>("lblStatus").accessibleName(),
                 QString("Saved gold 300, hit points 10 and 20 into slot2.zst; filled: weapons"));
        QCOMPARE(editor_->window().windowHandle()->title(), "slot2.zst — " + kAppTitle);

        // The marker compares with what was saved: unticking differs from the file, and ticking
        // again matches it, so the marker clears.
        editor_->Tick("chkItem_1").setChecked(false);
        QVERIFY(editor_->Marked());
        editor_->Tick("chkItem_1").setChecked(true);
        QVERIFY(!editor_->Marked());

        editor_->Run("mnuFileExit");
        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());
        QVERIFY(!editor_->window().isVisible());
    }
};

QTEST_MAIN(WindowTicksTest)
#include "window_ticks_test.moc"
