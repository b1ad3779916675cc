/*
 * Checks the editor window's fixed layout at 96 DPI: its start size and how resizing shares space,
 * the status line, each control's parent, caption, spoken name, place and font, the empty state
 * before a file, the typing limits, the tab order, and the menus with their shortcuts. Each case
 * gets a fresh WindowFixture from init() and drops it in cleanup(), so nothing shown or resized
 * carries over to the next case. The class derives only from QObject, not WindowCase, so it
 * installs no fail-on-warning check and changes no locale. Cases that need a file make their own
 * local SaveStateFile.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSizeGrip>
#include <QTest>

#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// Group boxes keep their caption in title(), so they are read apart from the rest. Any other
// control is read through its "text" property: for labels and check boxes that is the caption, and
// for a line edit it is its content, which is empty in a new window. A widget with no such
// property gives an invalid QVariant and so an empty string.
[[nodiscard]] QString Caption(const QWidget& control) {
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frame->title();
    }
    return control.property("text").toString();
}

}  // namespace

// Uses only a bare WindowFixture and none of WindowCase's shared save state, because most cases
// need no file at all.
class WindowLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> editor_;

private slots:
    // A new window for every case, so a window shown or resized by one case never changes the
    // geometry another case measures.
    void init() { editor_ = std::make_unique<WindowFixture>(); }
    void cleanup() { editor_.reset(); }

    // The client area keeps its size and place at the top; the window starts at its default size,
    // within 800 x 600, and the lists below the client area take what a larger window gives.
    void windowStartsAtItsDefaultSizeAndGrowsTheLists() {
        frmEditor& window = editor_->window();
        // Geometry is only final once the window is shown and exposed, so the measurements below
        // wait for that.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.windowTitle(), QString("Tolvrane Save State Editor"));
        // The pixel rectangles in this file hold only at 96 logical DPI, so the DPI is checked
        // first.
        QCOMPARE(window.logicalDpiX(), 96);
        QCOMPARE(window.logicalDpiY(), 96);
        // 720 x 560 leaves the default window inside an 800 x 600 screen.
        QCOMPARE(window.size(), QSize(720, 560));
        // A minimum below the maximum in both directions means the user can resize the window.
        QVERIFY(window.minimumWidth() < window.maximumWidth());
        QVERIFY(window.minimumHeight() < window.maximumHeight());
        const QWidget& clientArea = editor_->Find("clientArea");
        // The client area keeps this rectangle at the top left, and the resize below must not move
        // or grow it.
        const QRect client(0, 0, 321, 177);
        QCOMPARE(clientArea.geometry(), client);
        const QWidget& lists = editor_->Find("listsArea");
        const QWidget& status = editor_->Find("statusBar");
        // The lists area starts right under the client area at y 177 and spans the full 720
        // pixels. Its height is what is left above the status bar. The expression takes the menu
        // bar's height off the status bar's y, because the status bar's y counts from the top of
        // the window.
        QCOMPARE(lists.geometry(),
                 QRect(0, 177, 720, status.y() - window.menuBar()->height() - 177));
        // The status bar sits flush with the bottom edge, at its own preferred height.
        QCOMPARE(status.geometry(),
                 QRect(0, 560 - status.height(), 720, status.sizeHint().height()));
        const QSize items = editor_->Find("lstItems").size();
        const QSize spells = editor_->Find("lstSpells").size();

        // The resize adds 80 pixels of width and 40 of height; the layout gives all of it to the
        // lists.
        window.resize(800, 600);

        // A resize can take effect after an event-loop turn, so QTRY_COMPARE polls until the size
        // arrives.
        QTRY_COMPARE(window.size(), QSize(800, 600));
        QCOMPARE(clientArea.geometry(), client);
        // Each list gains the full 40 pixels of height, which shows the two lists sit side by side
        // rather than stacked and sharing the height.
        QCOMPARE(editor_->Find("lstItems").height(), items.height() + 40);
        QCOMPARE(editor_->Find("lstSpells").height(), spells.height() + 40);
        QVERIFY(editor_->Find("lstItems").width() > items.width());
        QVERIFY(editor_->Find("lstSpells").width() > spells.width());
    }

    // Three lines of the window's own font at the foot of the window, beside the size grip; before
    // any file, it says how to start.
    void statusLineFillsTheStatusBar() {
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QWidget& status = editor_->Find("statusBar");
        const QLabel& line = editor_->Find<QLabel>("lblStatus");

        QCOMPARE(line.parentWidget(), &status);
        // Before any file is loaded, the status line names the load shortcut.
        QCOMPARE(line.text(), QString("Load a save state: Ctrl+O"));
        QCOMPARE(line.font().family(), QString("Arial"));
        // 8.25 points is the font size every control in this window is checked for.
        QCOMPARE(line.font().pointSizeF(), 8.25);
        QVERIFY(status.contentsRect().contains(line.geometry()));
        // The line must cover more than nine tenths of the bar; in a 720-pixel bar that is more
        // than 648 pixels. On failure the message prints the real width.
        QVERIFY2(line.width() > status.width() * 9 / 10, qPrintable(QString::number(line.width())));
        // With this check and the next, the line has room for three lines of text but not four.
        QVERIFY(line.height() >= 3 * line.fontMetrics().lineSpacing());
        QVERIFY(line.height() < 4 * line.fontMetrics().lineSpacing());
        // Exactly one size grip, so the status line must not add a second one.
        QCOMPARE(status.findChildren<QSizeGrip*>().size(), 1);
    }

    // Geometry in pixels at 96 DPI (15 twips to the pixel), relative to the parent control; in
    // Liberation Sans, the font that stands in for Arial, six captions need a few more pixels.
    void controlsAreInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QRect>("geometry");
        // Each row is named after its control, so a failure names the control whose rectangle is
        // wrong.
        const auto row = [](const char* name, const char* parent, const char* caption,
                            const char* accessibleName, QRect geometry) {
            QTest::newRow(name) << name << parent << caption << accessibleName << geometry;
        };
        // Rectangles are x, y, width, height inside the parent. Frame1 is 8, 40, 305, 129, so it
        // ends at x 313 and y 169: 8 pixels short of the client area's 321 x 177 on both sides.
        row("Label1_0", "clientArea", "Gold:", "Gold:", {8, 8, 27, 14});
        row("txtGold", "clientArea", "", "Gold", {40, 8, 129, 21});
        row("Label1_1", "clientArea", "HP:", "HP:", {184, 8, 19, 14});
        row("txtHPL", "clientArea", "", "Left hit points", {208, 8, 49, 21});
        row("txtHPR", "clientArea", "", "Right hit points", {264, 8, 49, 21});
        row("Frame1", "clientArea", "Items", "Items", {8, 40, 305, 129});
        // The check boxes' rectangles are relative to Frame1, not to the client area.
        row("chkItem_0", "Frame1", "Have all N. Items", "Have all N. Items", {16, 24, 106, 17});
        row("chkItem_1", "Frame1", "Have all Weapons", "Have all Weapons", {16, 48, 113, 17});
        row("chkItem_2", "Frame1", "Have all Helms", "Have all Helms", {16, 72, 113, 17});
        row("chkItem_3", "Frame1", "Have all Armors", "Have all Armors", {16, 96, 113, 17});
        row("chkItem_4", "Frame1", "Have all Shields", "Have all Shields", {160, 24, 101, 17});
        // In a Qt caption "&&" shows one literal ampersand, so the spoken name has a single "&".
        row("chkItem_5", "Frame1", "Have all Misc. && Jades", "Have all Misc. & Jades",
            {160, 48, 134, 17});
        row("chkItem_6", "Frame1", "Have all Keys", "Have all Keys", {160, 72, 90, 17});
        row("chkSpell", "Frame1", "Have all Spells", "Have all Spells", {160, 96, 97, 17});
    }
    void controlsAreInPlace() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QString, caption);
        QFETCH(QString, accessibleName);
        QFETCH(QRect, geometry);
        const QWidget& control = editor_->Find(name);

        // The parent is matched by object name, which catches a control placed in the wrong
        // container.
        QCOMPARE(control.parentWidget()->objectName(), parent);
        QCOMPARE(Caption(control), caption);
        QCOMPARE(control.accessibleName(), accessibleName);
        QCOMPARE(control.geometry(), geometry);
        QCOMPARE(control.font().family(), QString("Arial"));
        QCOMPARE(control.font().pointSizeF(), 8.25);
    }

    void windowStartsEmpty() {
        for (const char* box : {"txtGold", "txtHPL", "txtHPR"}) {
            QCOMPARE(editor_->Box(box).text(), QString());
        }
        // Frame1 holds eight check boxes: seven item fills and the spell fill. All must start
        // unticked; a failure names the box.
        const auto ticks = editor_->Find("Frame1").findChildren<QCheckBox*>();
        QCOMPARE(ticks.size(), 8);
        for (const QCheckBox* tick : ticks) {
            QVERIFY2(!tick->isChecked(), qPrintable(tick->objectName()));
        }
        // The open dialog is found as a plain QObject, and only its "filter" property is checked.
        const QObject& dialog = editor_->Find<QObject>("OSdlg");
        QCOMPARE(dialog.property("filter").toString(), QString("Zsnes Savestate (*.zs*)"));
        // Save stays off until a file is loaded.
        QVERIFY(!editor_->Find<QAction>("mnuFileSave").isEnabled());
    }

    void typingIsLimited_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("shown");
        // Nine typed digits are cut to 7 for gold and to 4 for each hit-point box.
        QTest::newRow("gold") << "txtGold"
                              << "1234567";
        QTest::newRow("left hit points") << "txtHPL"
                                         << "1234";
        QTest::newRow("right hit points") << "txtHPR"
                                          << "1234";
    }
    void typingIsLimited() {
        QFETCH(QString, box);
        QFETCH(QString, shown);
        const SaveStateFile state;
        // A load comes first because the boxes are read-only before any file. clear() then removes
        // the loaded value, so the typed digits are all the box holds.
        editor_->Load(state.path());
        editor_->Box(box).clear();
        QTest::keyClicks(&editor_->Box(box), "123456789");
        QCOMPARE(editor_->Box(box).text(), shown);
    }

    // The lists and their buttons come after the value boxes and the "Have all" boxes; with an
    // entry chosen in the middle of each list, every button can act and takes its turn.
    void tabVisitsTheControlsInOrder() {
        // Three pairs followed by zero bytes: three entries, then free slots. Two spells are
        // counted.
        const SaveStateFile state;
        const char items[] = {1, 0, 2, 0, 3, 0};
        state.Put(kItemList, QByteArray(items, sizeof items) + QByteArray(90, '\0'));
        state.Put(kSpellCount, QByteArray(1, '\2'));
        state.Put(kSpellList, QByteArray("\1\2", 2));
        frmEditor& window = editor_->window();
        window.show();
        // Tab only moves focus in the active window, so the case waits for activation rather than
        // mere exposure.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor_->Load(state.path());
        // Row 1 is the middle of three entries, so Move Up and Move Down are both enabled. Row 0
        // of the spells enables Forget, and only enabled buttons can take focus.
        editor_->Find<QListWidget>("lstItems").setCurrentRow(1);
        editor_->Find<QListWidget>("lstSpells").setCurrentRow(0);
        editor_->Box("txtGold").setFocus();

        // The last name is txtGold again, which checks that Tab wraps from the last control to the
        // first.
        const QStringList order{"txtGold",    "txtHPL",        "txtHPR",         "chkItem_0",
                                "chkItem_1",  "chkItem_2",     "chkItem_3",      "chkSpell",
                                "chkItem_5",  "chkItem_6",     "chkItem_4",      "lstItems",
                                "cmdAddItem", "cmdRemoveItem", "cmdItemUp",      "cmdItemDown",
                                "lstSpells",  "cmdLearnSpell", "cmdForgetSpell", "txtGold"};
        // Each pass checks the focused control and then presses Tab, so the next pass sees where
        // that Tab went.
        for (const QString& name : order) {
            QWidget* const focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QCOMPARE(focused->objectName(), name);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
    }

    void menusHoldTheCommands() {
        QMenuBar& bar = *editor_->window().menuBar();
        const QMenu& file = editor_->Find<QMenu>("mnuFile");
        QCOMPARE(file.title(), QString("&File"));
        const QMenu& edit = editor_->Find<QMenu>("mnuEdit");
        QCOMPARE(edit.title(), QString("&Edit"));
        // The menu bar holds exactly three entries: File, Edit, and About as a plain action with
        // no menu of its own.
        QCOMPARE(bar.actions().size(), 3);
        QCOMPARE(bar.actions()[0], file.menuAction());
        QCOMPARE(bar.actions()[1], edit.menuAction());
        const QAction& about = *bar.actions()[2];
        QCOMPARE(about.objectName(), QString("mnuFileAbout"));
        QCOMPARE(about.text(), QString("&About"));
        QCOMPARE(about.menu(), nullptr);

        const auto names = [](const QMenu& menu) {
            QStringList names;
            for (const QAction* action : menu.actions()) {
                names << action->objectName();
            }
            return names;
        };
        QCOMPARE(names(file), (QStringList{"mnuFileLoad", "mnuFileReload", "mnuFileSave",
                                           "mnuFileSep", "mnuFileExit"}));
        // Index 3 of the File menu is the separator named mnuFileSep.
        QVERIFY(file.actions()[3]->isSeparator());
        QCOMPARE(names(edit), QStringList{"mnuEditUndoSave"});
    }

    void commandsHaveTheirCaptionsAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("load") << "mnuFileLoad"
                              << "&Load" << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("reload") << "mnuFileReload"
                                << "&Reload" << QKeySequence(Qt::Key_F5);
        QTest::newRow("save") << "mnuFileSave"
                              << "&Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("exit") << "mnuFileExit"
                              << "&Exit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        // An empty QKeySequence means the command has no shortcut.
        QTest::newRow("undo save") << "mnuEditUndoSave"
                                   << "Undo &Save" << QKeySequence();
        QTest::newRow("about") << "mnuFileAbout"
                               << "&About" << QKeySequence();
    }
    void commandsHaveTheirCaptionsAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, shortcut);
        const QAction& action = editor_->Find<QAction>(name);
        QCOMPARE(action.text(), caption);
        QCOMPARE(action.shortcut(), shortcut);
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
