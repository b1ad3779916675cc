// Another program changes the loaded file while the window is open: a shell the test starts writes
// into it, renames another file over it, touches, deletes and re-creates it. The window shows the
// new values by itself, or the bar with the document's words and its buttons; the editor's own
// save raises nothing.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "app/file_watch.h"
#include "app/qt_dialogs.h"
#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

const QString kLoaded = QStringLiteral("Loaded tolvrane.zst: gold 1500, hit points 80 and 120");
const QString kGoldChanged = QStringLiteral("tolvrane.zst changed on disk: gold 1500 → 2000");
const QString kGone = QStringLiteral("tolvrane.zst was deleted or renamed on disk.");
const QString kReloadQuestion =
    QStringLiteral("Drop your changes and load tolvrane.zst as it is on disk?");

// `bytes` as printf's octal escapes.
[[nodiscard]] QString Escaped(const QByteArray& bytes) {
    QString escaped;
    for (const char byte : bytes) {
        escaped += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QChar(u'0'));
    }
    return escaped;
}

// A shell line that writes 2000 as the gold of the file named `file` in place, a byte at a time.
[[nodiscard]] QString WriteGold(const QString& file) {
    return QStringLiteral("printf '%1' | dd of=\"%2\" bs=1 seek=%3 conv=notrunc status=none")
        .arg(Escaped(LittleEndian32(2000)), file)
        .arg(kGold - 1);
}

// What the other program does, with the save state's path as $1.
const QMap<QString, QString> kChanges{
    {"write", WriteGold("$1")},
    {"rename over", R"(cp "$1" "$1.new" && )" + WriteGold("$1.new") + R"( && mv "$1.new" "$1")"},
    {"rename a copy over", R"(cp "$1" "$1.new" && mv "$1.new" "$1")"},
    {"touch", "touch \"$1\""},
    {"delete", R"(cp "$1" "$1.kept" && rm "$1")"},
    {"re-create", R"(cp "$1.kept" "$1" && )" + WriteGold("$1")},
};

// Notes how each message box shows, then acts on it as `act` says.
class BoxAnswerer final : public QObject {
public:
    explicit BoxAnswerer(std::function<void(QMessageBox&)> act) : act_(std::move(act)) {}

    QStringList buttons;  // of the last box, in its order
    QString byDefault;
    QString escape;
    Qt::TextFormat format = Qt::AutoText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            buttons.clear();
            for (const QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            byDefault = box->defaultButton() != nullptr ? box->defaultButton()->text() : QString();
            escape = box->escapeButton() != nullptr ? box->escapeButton()->text() : QString();
            format = box->textFormat();
            QMetaObject::invokeMethod(
                box, [this, box] { act_(*box); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(QMessageBox&)> act_;
};

}  // namespace

class WindowWatchTest : public QObject, private WindowCase {
    Q_OBJECT

    int looks_ = 0;  // the window's looks, each once it has acted on it

    [[nodiscard]] FileWatch& Watch() { return editor_->Find<FileWatch>("fileWatch"); }
    [[nodiscard]] QString Status() { return editor_->Find<QLabel>("lblStatus").accessibleName(); }
    [[nodiscard]] bool Shown(const QString& control) {
        return editor_->Find(control).isVisibleTo(&editor_->window());
    }
    [[nodiscard]] QString Notice() { return editor_->Find<QLabel>("lblNotice").text(); }

    // Runs another program on the save state; the window sees its change later.
    void Change(const QString& change) {
        QProcess shell;
        shell.start("sh", {"-c", kChanges.value(change), "sh", state_->path()});
        QVERIFY2(shell.waitForFinished(), qPrintable(change));
        QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
        QCOMPARE(shell.exitCode(), 0);
    }

    // True once the window has looked since `before` and waits for no further look.
    [[nodiscard]] bool Settled(int before) {
        return QTest::qWaitFor([&] { return looks_ > before && !Watch().Waiting(); });
    }
    void ChangeAndSettle(const QString& change) {
        const int before = looks_;
        Change(change);
        QVERIFY2(Settled(before), qPrintable("no look after " + change));
    }

    // The bar's words, whether it offers Reload, the gold shown, the marker and the status line.
    void Expect(const QString& notice, bool reload, const QString& gold, bool marked,
                const QString& status) {
        QCOMPARE(Shown("diskBar"), !notice.isEmpty());
        if (!notice.isEmpty()) {
            QCOMPARE(Notice(), notice);
            QCOMPARE(Shown("cmdReload"), reload);
            QVERIFY(Shown("cmdKeepMyValues"));
        }
        QCOMPARE(editor_->Box("txtGold").text(), gold);
        QCOMPARE(editor_->Marked(), marked);
        QCOMPARE(Status(), status);
    }

private slots:
    void init() {
        StartCase();
        PutValues(1500, 80, 120);
        editor_->Load(state_->path());
        looks_ = 0;
        connect(&Watch(), &FileWatch::Quiet, this, [this] { ++looks_; });
    }
    void cleanup() { EndCase(); }

    void loadingShowsNoBar() {
        Expect({}, false, "1500", false, kLoaded);
        QVERIFY(editor_->Find<QAction>("mnuFileReload").isEnabled());
    }

    // With nothing edited the window takes the file's values by itself and the status line names
    // the change; with edits pending it keeps them under the bar. A touch changes no value.
    void anotherProgramsChangeIsShown_data() {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<QString>("gold");
        QTest::addColumn<QString>("status");
        QTest::newRow("a write, nothing edited")
            << false << QStringList{"write"} << QString() << false << "2000" << kGoldChanged;
        QTest::newRow("a rename over, nothing edited")
            << false << QStringList{"rename over"} << QString() << false << "2000" << kGoldChanged;
        QTest::newRow("a write, edits pending")
            << true << QStringList{"write"} << kGoldChanged << true << "4242" << kLoaded;
        QTest::newRow("a rename over, edits pending")
            << true << QStringList{"rename over"} << kGoldChanged << true << "4242" << kLoaded;
        QTest::newRow("a touch, nothing edited")
            << false << QStringList{"touch"} << QString() << false << "1500" << kLoaded;
        QTest::newRow("a touch, edits pending")
            << true << QStringList{"touch"} << QString() << false << "4242" << kLoaded;
        QTest::newRow("a deletion, nothing edited")
            << false << QStringList{"delete"} << kGone << false << "1500" << kLoaded;
        QTest::newRow("a deletion, edits pending")
            << true << QStringList{"delete"} << kGone << false << "4242" << kLoaded;
        QTest::newRow("a deletion, then the file back with other values, nothing edited")
            << false << QStringList{"delete", "re-create"} << QString() << false << "2000"
            << kGoldChanged;
        QTest::newRow("a deletion, then the file back with other values, edits pending")
            << true << QStringList{"delete", "re-create"} << kGoldChanged << true << "4242"
            << kLoaded;
        // The file another program put at the name is watched from then on: after a reload by
        // itself, and while the editor still holds the file it replaced.
        QTest::newRow("a rename over, then a write, nothing edited")
            << false << QStringList{"rename a copy over", "touch", "write"} << QString() << false
            << "2000" << kGoldChanged;
        QTest::newRow("a rename over, then a write, edits pending")
            << true << QStringList{"rename a copy over", "touch", "write"} << kGoldChanged << true
            << "4242" << kLoaded;
    }
    void anotherProgramsChangeIsShown() {
        QFETCH(bool, edited);
        QFETCH(QStringList, changes);
        QFETCH(QString, notice);
        QFETCH(bool, reload);
        QFETCH(QString, gold);
        QFETCH(QString, status);
        if (edited) {
            editor_->Box("txtGold").setText("4242");
        }
        for (const QString& change : changes) {
            ChangeAndSettle(change);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        Expect(notice, reload, gold, edited, status);
        QCOMPARE(editor_->dialogs().questions.size(), 0);
        QCOMPARE(editor_->dialogs().errors, QStringList());
    }

    // The bar after a write over edits pending, and what each answer to it leaves.
    void theBarIsAnswered_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("gold");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("status");
        const QString nothingLoaded = "Nothing was loaded; tolvrane.zst is still open.";
        QTest::newRow("Reload, then Reload") << "cmdReload" << QMessageBox::Ok << true << QString()
                                             << "2000" << false << kGoldChanged;
        QTest::newRow("Reload, then Cancel") << "cmdReload" << QMessageBox::Cancel << true
                                             << kGoldChanged << "4242" << true << nothingLoaded;
        QTest::newRow("Reload, then the box closed")
            << "cmdReload" << QMessageBox::NoButton << true << kGoldChanged << "4242" << true
            << nothingLoaded;
        QTest::newRow("Keep my values") << "cmdKeepMyValues" << QMessageBox::NoButton << false
                                        << QString() << "4242" << true << kLoaded;
    }
    void theBarIsAnswered() {
        QFETCH(QString, press);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, asked);
        QFETCH(QString, notice);
        QFETCH(QString, gold);
        QFETCH(bool, marked);
        QFETCH(QString, status);
        editor_->Box("txtGold").setText("4242");
        ChangeAndSettle("write");
        QCOMPARE(Notice(), kGoldChanged);
        if (answer != QMessageBox::NoButton) {
            editor_->dialogs().answers.push_back(answer);
        }

        editor_->window().show();
        QTest::mouseClick(&editor_->Find<QPushButton>(press), Qt::LeftButton);

        const auto& questions = editor_->dialogs().questions;
        QCOMPARE(questions.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(questions[0].text, kReloadQuestion);
            QCOMPARE(questions[0].action, QString("Reload"));
            QCOMPARE(questions[0].byDefault, QMessageBox::Cancel);
        }
        Expect(notice, true, gold, marked, status);
        QCOMPARE(state_->At(kGold, 4), LittleEndian32(2000));
    }

    // Kept values stay under no bar until the file changes again.
    void keptValuesMeetTheNextChange() {
        editor_->Box("txtGold").setText("4242");
        ChangeAndSettle("write");
        QTest::mouseClick(&editor_->Find<QPushButton>("cmdKeepMyValues"), Qt::LeftButton);
        ChangeAndSettle("touch");
        Expect({}, false, "4242", true, kLoaded);
        ChangeAndSettle("delete");
        Expect(kGone, false, "4242", true, kLoaded);
    }

    // File ▸ Reload by either key: with nothing edited it asks nothing; with edits pending it asks
    // first, and Cancel, the default, keeps them.
    void reloadKeys_data() {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("gold");
        QTest::addColumn<QString>("status");
        for (const auto& [name, key] : {std::pair{"F5", QKeyCombination(Qt::Key_F5)},
                                        std::pair{"Ctrl+R", Qt::CTRL | Qt::Key_R}}) {
            QTest::addRow("%s, nothing edited", name)
                << key << false << QStringList() << "1500"
                << "Reloaded tolvrane.zst; it had not changed on disk.";
            QTest::addRow("%s, edits pending", name)
                << key << true << QStringList{kReloadQuestion} << "4242"
                << "Nothing was loaded; tolvrane.zst is still open.";
        }
    }
    void reloadKeys() {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, edited);
        QFETCH(QStringList, questions);
        QFETCH(QString, gold);
        QFETCH(QString, status);
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (edited) {
            editor_->Box("txtGold").setText("4242");
        }

        QTest::keyClick(&window, key.key(), key.keyboardModifiers());

        QCOMPARE(editor_->dialogs().QuestionTexts(), questions);
        Expect({}, false, gold, edited, status);
    }

    void reloadIsBetweenLoadAndSave() {
        QStringList names;
        for (const QAction* action : editor_->Find("mnuFile").actions()) {
            names << action->objectName();
        }
        QCOMPARE(names.mid(0, 3), (QStringList{"mnuFileLoad", "mnuFileReload", "mnuFileSave"}));
        const QAction& reload = editor_->Find<QAction>("mnuFileReload");
        QCOMPARE(reload.text(), QString("&Reload"));
        QCOMPARE(reload.shortcuts(), (QList<QKeySequence>{QKeySequence(Qt::Key_F5),
                                                          QKeySequence(Qt::CTRL | Qt::Key_R)}));
    }

    // Nothing to reload before a load, nor after one that failed with nothing open.
    void reloadNeedsAFile() {
        editor_ = std::make_unique<WindowFixture>();
        QVERIFY(!editor_->Find<QAction>("mnuFileReload").isEnabled());
        editor_->Load(tooShort_->path());
        QVERIFY(!editor_->Find<QAction>("mnuFileReload").isEnabled());
        QVERIFY(!Shown("diskBar"));
    }

    // The editor's own save and undo write into the watched file and raise no notice: the status
    // line stays the command's.
    void ownCommandsRaiseNothing_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QString>("status");
        QTest::newRow("save") << QStringList{"mnuFileSave"}
                              << "Saved gold 4242, hit points 80 and 120 into tolvrane.zst";
        QTest::newRow("save, then undo") << QStringList{"mnuFileSave", "mnuEditUndoSave"}
                                         << "Undid the last save of tolvrane.zst";
    }
    void ownCommandsRaiseNothing() {
        QFETCH(QStringList, commands);
        QFETCH(QString, status);
        editor_->Box("txtGold").setText("4242");
        for (const QString& command : commands) {
            const int before = looks_;
            editor_->Run(command);
            QVERIFY2(Settled(before), qPrintable("no look after " + command));
        }
        QVERIFY(!Shown("diskBar"));
        QCOMPARE(Status(), status);
        QCOMPARE(editor_->Box("txtGold").text(), QString("4242"));
        QCOMPARE(editor_->dialogs().errors, QStringList());
    }

    // While a save's question is open the window keeps looking and shows nothing; once it is
    // answered, the change made meanwhile is shown.
    void aChangeWhileAQuestionIsOpenWaits() {
        editor_->Box("txtGold").setText("4242");
        ChangeAndSettle("touch");
        editor_->Box("txtHPL").setText("abc");  // asked about before the save writes
        bool barWhileAsking = true;
        int looksWhileAsking = 0;
        editor_->dialogs().whileAsking = [&](const QString&) {
            const int before = looks_;
            Change("write");
            static_cast<void>(QTest::qWaitFor([&] { return looks_ >= before + 3; }));
            looksWhileAsking = looks_ - before;
            barWhileAsking = Shown("diskBar");
        };
        editor_->dialogs().answers.push_back(QMessageBox::Cancel);
        const int before = looks_;

        editor_->Save();

        QVERIFY(looksWhileAsking >= 3);
        QVERIFY(!barWhileAsking);
        QVERIFY(Settled(before + looksWhileAsking));
        Expect(kGoldChanged, true, "4242", true, "Nothing was saved; tolvrane.zst is unchanged.");
    }

    // The real box for a reload's question: Cancel is the default and the escape; only the
    // Reload button reloads.
    void theReloadQuestionBox_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("reload");
        QTest::newRow("Enter") << "Enter" << false;
        QTest::newRow("Escape") << "Escape" << false;
        QTest::newRow("the Reload button") << "Reload" << true;
    }
    void theReloadQuestionBox() {
        QFETCH(QString, answer);
        QFETCH(bool, reload);
        BoxAnswerer answerer([&answer](QMessageBox& box) {
            if (answer == "Enter") {
                QTest::keyClick(&box, Qt::Key_Return);
            } else if (answer == "Escape") {
                QTest::keyClick(&box, Qt::Key_Escape);
            } else {
                for (QAbstractButton* const button : box.buttons()) {
                    if (button->text() == answer) {
                        button->click();
                    }
                }
            }
        });
        qApp->installEventFilter(&answerer);
        QtDialogs dialogs;
        QWidget parent;

        const bool reloaded = dialogs.Confirm(&parent, kReloadQuestion + " <b>", "Reload");

        qApp->removeEventFilter(&answerer);
        QCOMPARE(reloaded, reload);
        QCOMPARE(answerer.buttons, (QStringList{"Reload", "Cancel"}));
        QCOMPARE(answerer.byDefault, QString("Cancel"));
        QCOMPARE(answerer.escape, QString("Cancel"));
        QCOMPARE(answerer.format, Qt::PlainText);
    }

    // Tab reaches the bar's buttons, which a screen reader names, with the bar's words.
    void theBarIsReachedByKeyboard() {
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editor_->Box("txtGold").setText("4242");
        ChangeAndSettle("write");
        auto& reload = editor_->Find<QPushButton>("cmdReload");
        auto& keep = editor_->Find<QPushButton>("cmdKeepMyValues");
        editor_->Box("txtGold").setFocus();

        QTest::keyClick(&window, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &keep);
        QTest::keyClick(&window, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), &reload);
        QTest::keyClick(&window, Qt::Key_Tab);
        QTest::keyClick(&window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &editor_->Box("txtGold"));

        QCOMPARE(reload.accessibleName(), QString("Reload"));
        QCOMPARE(keep.accessibleName(), QString("Keep my values"));
        QCOMPARE(editor_->Find("lblNotice").accessibleName(), kGoldChanged);
        QCOMPARE(reload.accessibleDescription(), kGoldChanged);
        QCOMPARE(keep.accessibleDescription(), kGoldChanged);

        keep.setFocus();
        QTest::keyClick(&keep, Qt::Key_Space);
        QVERIFY(!Shown("diskBar"));
    }
};

QTEST_MAIN(WindowWatchTest)
#include "window_watch_test.moc"
