/*
 * Drives the editor window's commands through a test fixture. The fixture supplies the window
 * (editor_), a savestate file on disk (state_), fake dialogs that replay queued answers and record
 * errors and requests, and fake file access that can refuse writes. Each case loads a file, sets
 * box texts or ticks, then saves or runs a menu entry. It then compares the file's bytes, the
 * boxes and the recorded dialogs with what is expected. Byte checks go through layout offsets such
 * as kGold and kItemList. Some cases build the expected bytes with the library's
 * Process::WriteState on a second file.
 */
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include "app/app_info.h"
#include "save_state_file.h"
#include "save_state_layout.h"
#include "state/files/process.h"
#include "window_fixture.h"

namespace {

// The window's item boxes in index order, then the spell box.
const QStringList kTicks{"chkItem_0", "chkItem_1", "chkItem_2", "chkItem_3",
                         "chkItem_4", "chkItem_5", "chkItem_6", "chkSpell"};

}  // namespace

// WindowCase supplies editor_, state_, PutValues and the start and end of each case, which init
// and cleanup call.
class WindowCommandsTest : public QObject, private WindowCase {
    Q_OBJECT

private slots:
    void init() { StartCase(); }
    void cleanup() { EndCase(); }

    void loadShowsTheValuesAndLeavesTheTicks_data() {
        QTest::addColumn<qint32>("gold");
        QTest::addColumn<quint16>("left");
        QTest::addColumn<quint16>("right");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("ordinary") << 1500 << quint16{80} << quint16{120}
                                  << QStringList{"1500", "80", "120"};
        QTest::newRow("zero") << 0 << quint16{0} << quint16{0} << QStringList{"0", "0", "0"};
        // Gold is read as signed 32-bit and the hit points as unsigned 16-bit, so 65535 appears as
        // it is rather than as -1.
        QTest::newRow("negative gold, unsigned words")
            << -300 << quint16{65535} << quint16{32768} << QStringList{"-300", "65535", "32768"};
    }
    void loadShowsTheValuesAndLeavesTheTicks() {
        QFETCH(qint32, gold);
        QFETCH(quint16, left);
        QFETCH(quint16, right);
        QFETCH(QStringList, texts);
        // The values are written into the file first. Ticks are set before the load so the checks
        // can show that loading leaves them alone.
        PutValues(gold, left, right);
        editor_->Tick("chkItem_2").setChecked(true);
        editor_->Tick("chkSpell").setChecked(true);

        editor_->Load(state_->path());

        QCOMPARE(editor_->Box("txtGold").text(), texts[0]);
        QCOMPARE(editor_->Box("txtHPL").text(), texts[1]);
        QCOMPARE(editor_->Box("txtHPR").text(), texts[2]);
        for (const QString& tick : kTicks) {
            const bool ticked = tick == "chkItem_2" || tick == "chkSpell";
            QCOMPARE(editor_->Tick(tick).isChecked(), ticked);
        }
        // A successful load reports no error.
        QCOMPARE(editor_->dialogs().errors, QStringList());
    }

    void saveWritesTheTextsInPlace_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("gold");
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("right");
        // Values are stored little-endian: 9999 is 0x270F, giving 0F 27 00 00, and 80 and 120 are
        // 0x50 and 0x78. Byte arrays that contain zero bytes are given explicit sizes, because a
        // plain char pointer would end at the first zero.
        QTest::newRow("edited values")
            << QStringList{"9999", "80", "120"} << QByteArray("\x0F\x27\x00\x00", 4)
            << QByteArray("\x50\x00", 2) << QByteArray("\x78\x00", 2);
        QTest::newRow("extremes") << QStringList{"-1", "0", "65535"}
                                  << QByteArray("\xFF\xFF\xFF\xFF") << QByteArray("\x00\x00", 2)
                                  << QByteArray("\xFF\xFF");
        // Blanks are trimmed, "1e3" reads as 1000 (0x03E8, stored E8 03), and "&HFF" reads as 255.
        QTest::newRow("blanks, exponent and hexadecimal")
            << QStringList{" 42 ", "1e3", "&HFF"} << QByteArray("\x2A\x00\x00\x00", 4)
            << QByteArray("\xE8\x03") << QByteArray("\xFF\x00", 2);
        // Texts that are not numbers in the hit point boxes are stored as 0. The queued Save
        // answer lets that question pass.
        QTest::newRow("hit points that are not numbers")
            << QStringList{"7", "abc", ""} << QByteArray("\x07\x00\x00\x00", 4)
            << QByteArray("\x00\x00", 2) << QByteArray("\x00\x00", 2);
    }
    void saveWritesTheTextsInPlace() {
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, gold);
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, right);
        const QByteArray before = state_->Bytes();
        editor_->Load(state_->path());
        editor_->Type(texts);
        editor_->dialogs().answers.push_back(QMessageBox::Save);  // to "… will be saved as 0."

        editor_->Save();

        QCOMPARE(editor_->dialogs().errors, QStringList());
        // Only the gold and the two hit point fields may differ from the file as it was. Every
        // other byte must stay the same.
        QCOMPARE(state_->Bytes(), WithValues(before, gold, left, right));
    }

    // Each box must reach its own fill: the window's save equals the library's save of the
    // same values on an identical file.
    void ticksReachTheirFills_data() {
        QTest::addColumn<QStringList>("ticked");
        for (const QString& tick : kTicks) {
            QTest::newRow(qPrintable(tick)) << QStringList{tick};
        }
        QTest::newRow("weapons, keys and spells")
            << QStringList{"chkItem_1", "chkItem_6", "chkSpell"};
    }
    void ticksReachTheirFills() {
        QFETCH(QStringList, ticked);
        // The reference file starts from the same item list as state_, so only the ticks can make
        // the two files differ.
        const SaveStateFile reference;
        reference.Put(kItemList, state_->At(kItemList, kItemListWidth));
        Process::EditorValues values{"1", "2", "3"};
        for (const QString& tick : ticked) {
            // For chkItem_0 to chkItem_6 the position in kTicks is the item index. chkSpell is
            // handled separately, through the spells flag.
            const qsizetype index = kTicks.indexOf(tick);
            if (tick == "chkSpell") {
                values.spells = true;
            } else {
                values.items.at(static_cast<std::size_t>(index)) = true;
            }
            editor_->Tick(tick).setChecked(true);
        }
        QVERIFY(Process::WriteState(reference.Name(), values));
        editor_->Load(state_->path());
        // The typed texts match the values given to WriteState, so the boxes cannot make the two
        // files differ.
        editor_->Type({"1", "2", "3"});

        editor_->Save();

        QCOMPARE(editor_->dialogs().errors, QStringList());
        QCOMPARE(state_->Bytes(), reference.Bytes());
    }

    void weaponsAndSpellsFillTheLists() {
        editor_->Load(state_->path());
        editor_->Tick("chkItem_1").setChecked(true);
        editor_->Tick("chkSpell").setChecked(true);

        editor_->Save();

        // Each of the item ids 1 to 18 is stored as a pair: the id, then a 1. For example, id 18
        // takes bytes 34 and 35, and the rest of the list stays zero.
        QByteArray items(kItemListWidth, '\0');
        for (qsizetype id = 1; id <= 18; ++id) {
            items[2 * (id - 1)] = static_cast<char>(id);
            items[2 * (id - 1) + 1] = 1;
        }
        QCOMPARE(state_->At(kItemList, kItemListWidth), items);
        // Ticking the spell box stores a count of 13 and the spell ids 1 to 13 in order.
        QCOMPARE(state_->At(kSpellCount, 1), QByteArray("\x0D"));
        QCOMPARE(state_->At(kSpellList, 13),
                 QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D"));
    }

    // Each save writes the value the box holds at that moment: first 100, then 200 to the same
    // file.
    void secondSaveWritesTheCurrentValues() {
        editor_->Load(state_->path());
        editor_->Box("txtGold").setText("100");
        editor_->Save();
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(100));
        editor_->Box("txtGold").setText("200");
        editor_->Save();
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(200));
    }

    void cancelKeepsTheFileAndTheEdits() {
        editor_->Load(state_->path());
        editor_->Box("txtGold").setText("777");

        // With no queued choice the open dialog comes back empty. The boxes keep the edit, and the
        // file loaded earlier stays the target of the save.
        editor_->Run("mnuFileLoad");  // no choice left: the user cancels

        QCOMPARE(editor_->Box("txtGold").text(), QString("777"));
        editor_->Save();
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(777));
    }

    void openDialogStartsOnTheLastChosenFile() {
        const SaveStateFile second(2);
        const QByteArray firstBefore = state_->Bytes();
        editor_->Load(state_->path());
        editor_->Load(second.path());
        editor_->Box("txtGold").setText("5");
        editor_->Save();

        const auto& requests = editor_->dialogs().requests;
        // Two open dialogs were shown, one for each load, and none for the save. The first dialog
        // starts with no path; the second starts on the file chosen the first time.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].start, QString());
        QCOMPARE(requests[1].start, state_->path());
        for (const auto& request : requests) {
            QCOMPARE(request.filter, QString("Zsnes Savestate (*.zs*)"));
        }
        // The save went to the file loaded last, while the first file stays byte for byte as it
        // was.
        QCOMPARE(second.At(kGold, 4), LittleEndian32(5));
        QCOMPARE(state_->Bytes(), firstBefore);
    }

    void longLoadedValuesRoundTrip_data() {
        QTest::addColumn<qint32>("gold");
        QTest::addColumn<quint16>("left");
        QTest::addColumn<quint16>("right");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("five-digit hit points")
            << 42 << quint16{65535} << quint16{10000} << QStringList{"42", "65535", "10000"};
        QTest::newRow("eight-digit gold")
            << 12345678 << quint16{1} << quint16{2} << QStringList{"12345678", "1", "2"};
        QTest::newRow("smallest gold")
            << std::numeric_limits<qint32>::min() << quint16{40000} << quint16{9999}
            << QStringList{"-2147483648", "40000", "9999"};
    }
    void longLoadedValuesRoundTrip() {
        QFETCH(qint32, gold);
        QFETCH(quint16, left);
        QFETCH(quint16, right);
        QFETCH(QStringList, texts);
        // These values take more than four characters. Loading them and saving without edits must
        // give back the same bytes, including the smallest qint32 and hit points above 32767.
        PutValues(gold, left, right);
        const QByteArray before = state_->Bytes();

        editor_->Load(state_->path());
        QCOMPARE(editor_->Box("txtGold").text(), texts[0]);
        QCOMPARE(editor_->Box("txtHPL").text(), texts[1]);
        QCOMPARE(editor_->Box("txtHPR").text(), texts[2]);
        editor_->Save();

        QCOMPARE(editor_->dialogs().errors, QStringList());
        QVERIFY(state_->Bytes() == before);
    }

    void failedLoadChangesNothing_data() {
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("file too short") << "short";
        QTest::newRow("folder") << "folder";
    }
    void failedLoadChangesNothing() {
        QFETCH(QString, problem);
        // Three ways to fail: a path with ".gone" appended that does not exist, a second file
        // built too short, and the folder that holds state_.
        const SaveStateFile shortFile(3, 5522);
        const QString path = problem == "missing" ? state_->path() + ".gone"
                             : problem == "short" ? shortFile.path()
                                                  : QFileInfo(state_->path()).absolutePath();
        // The boxes and a tick are set before the failed load so the checks can show that the load
        // did not change them.
        editor_->Type({"1", "2", "3"});
        editor_->Tick("chkItem_0").setChecked(true);

        editor_->Load(path);

        const FakeDialogs& dialogs = editor_->dialogs();
        // Exactly one error must name the path. The busy pointer must be gone when the error shows
        // and must not be left on afterwards.
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors[0].contains(path), qPrintable(dialogs.errors[0]));
        QVERIFY(!dialogs.busyPointerAtError);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QCOMPARE(editor_->Box("txtGold").text(), QString("1"));
        QCOMPARE(editor_->Box("txtHPL").text(), QString("2"));
        QCOMPARE(editor_->Box("txtHPR").text(), QString("3"));
        QVERIFY(editor_->Tick("chkItem_0").isChecked());
    }

    void failedSaveIsReported_data() {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("failWrites");
        QTest::addColumn<QString>("mentioned");
        QTest::newRow("gold not a number") << QStringList{"12ab", "1", "1"} << false << "12ab";
        // 2147483648 is one past the largest qint32, and 70000 is beyond the largest quint16.
        QTest::newRow("gold out of range")
            << QStringList{"2147483648", "1", "1"} << false << "2147483648";
        QTest::newRow("hit points out of range")
            << QStringList{"1", "70000", "1"} << false << "70000";
        QTest::newRow("the disk refuses the write")
            << QStringList{"1", "1", "1"} << true << "tolvrane.zst";
    }
    void failedSaveIsReported() {
        QFETCH(QStringList, texts);
        QFETCH(bool, failWrites);
        QFETCH(QString, mentioned);
        const QByteArray before = state_->Bytes();
        editor_->Load(state_->path());
        editor_->Type(texts);
        editor_->files().failWrites = failWrites;

        editor_->Save();

        const FakeDialogs& dialogs = editor_->dialogs();
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY2(dialogs.errors[0].contains(mentioned), qPrintable(dialogs.errors[0]));
        QVERIFY(!dialogs.busyPointerAtError);
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        QVERIFY(state_->Bytes() == before);
        // A failed save leaves the typed text in the box.
        QCOMPARE(editor_->Box("txtGold").text(), texts[0]);
    }

    // The message says which parts reached the file before the disk refused the next write.
    void partialSaveSaysWhatTheFileHolds() {
        editor_->Load(state_->path());
        editor_->Type({"1", "2", "3"});
        editor_->Tick("chkItem_1").setChecked(true);
        // Only the first write succeeds. Gold is written first, so the message lists the item list
        // and both hit point fields as not written, and the gold bytes in the file already read 1.
        editor_->files().writesBeforeFailure = 1;

        editor_->Save();

        QCOMPARE(editor_->dialogs().errors,
                 QStringList(QString("Could not write \"%1\": Input/output error. Gold had been "
                                     "written, but may not be in the file. The item list, the "
                                     "left hit points and the right hit points had not been "
                                     "written.")
                                 .arg(state_->path())));
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(1));
    }

    void saveBeforeLoadDoesNothing() {
        editor_->Box("txtGold").setText("1");
        editor_->Save();
        // Before any load there is no target file, so saving opens nothing, shows no dialog and
        // reports no error.
        QVERIFY(editor_->files().shapesAtOpen.empty());
        QCOMPARE(editor_->dialogs().errors, QStringList());
        QVERIFY(editor_->dialogs().requests.isEmpty());
    }

    void busyPointerOnlyWhileTheFileIsOpen() {
        editor_->window().show();  // the pointer changes only once a window is on screen
        editor_->Load(state_->path());
        editor_->Tick("chkItem_3").setChecked(true);
        editor_->Save();

        const auto& shapes = editor_->files().shapesAtOpen;
        // A load and a save open the file at least twice. Each open happened under the wait
        // cursor, and no override cursor is left afterwards.
        QVERIFY(shapes.size() >= 2);
        for (const auto& shape : shapes) {
            QCOMPARE(shape, std::optional(Qt::WaitCursor));
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // The same number written in each locale's own way; with "." and "," as fixed separators
    // the German and French texts would be refused.
    void goldIsReadInTheUsersLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void goldIsReadInTheUsersLocale() {
        QFETCH(QLocale, locale);
        // The default locale is changed for the whole process, and the gold text is then built
        // from that locale's own separators.
        QLocale::setDefault(locale);
        editor_->Load(state_->path());
        // For German this gives "1.234,5" and for English "1,234.5". In each case 1234.5 is saved
        // as 1234 after one question.
        const QString gold = "1" + locale.groupSeparator() + "234" + locale.decimalPoint() + "5";
        editor_->Box("txtGold").setText(gold);
        editor_->dialogs().answers.push_back(QMessageBox::Save);

        editor_->Save();

        QCOMPARE(editor_->dialogs().QuestionTexts(),
                 QStringList("The gold \"" + gold + "\" will be saved as 1234.\nSave anyway?"));
        QCOMPARE(editor_->dialogs().errors, QStringList());
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(1234));  // a tie rounds to even
    }

    void shortcutsLoadAndSave() {
        frmEditor& window = editor_->window();
        window.show();
        // Key shortcuts reach the window only once it is active, so the test waits for that.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The queued path answers the open dialog that Ctrl+O raises. Ctrl+S then saves to that
        // file without asking again.
        editor_->dialogs().choices.push_back(state_->path());

        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(editor_->dialogs().requests.size(), 1);
        editor_->Box("txtGold").setText("31337");
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(state_->At(kGold, 4), LittleEndian32(31337));
    }

    // The version, then the credits; no address to visit or write to.
    void aboutShowsTheVersionAndTheCredits() {
        editor_->Run("mnuFileAbout");

        const FakeDialogs& dialogs = editor_->dialogs();
        QCOMPARE(dialogs.aboutTitle, QString("About Tolvrane Editor"));
        const QString version = QString::fromUtf8(AppInfo::kVersion);
        // The version must be three dot-separated numbers, such as 1.2.3.
        QVERIFY2(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(version).hasMatch(),
                 qPrintable(version));
        QCOMPARE(dialogs.aboutText, QString("Version %1\n\n"
                                            "Programmed by: The Tolvrane Editor team\n"
                                            "Offsets by: The Tolvrane Editor team\n"
                                            "Bugtestor: The Tolvrane Editor team")
                                        .arg(version));
    }

    void exitClosesTheWindow() {
        editor_->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor_->window()));
        editor_->Run("mnuFileExit");
        // Exit leaves the window no longer visible.
        QVERIFY(!editor_->window().isVisible());
    }
};

QTEST_MAIN(WindowCommandsTest)
#include "window_commands_test.moc"
