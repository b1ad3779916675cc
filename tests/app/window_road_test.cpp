/*
 * Walks a JSON table of steps through one editor window and fails at the first step whose outcome
 * differs from the table. ReadRoad parses the table. RoadWalk's constructor writes each named file
 * into a temporary folder of its own. Walk then queues the dialog answers a step expects, performs
 * the step, and compares the questions asked, leftover answers, errors, warnings, title, status
 * and chosen bytes. The window, the open file name and the folder persist from step to step, so
 * the steps must run in table order.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "save_state_file.h"
#include "save_state_layout.h"
#include "state/format/entries.h"
#include "window_fixture.h"

namespace {

// Every file Make writes has this many bytes, all zero except gold and the two hit-point values;
// ExpectBytes checks that a file still has this size after a step.
constexpr qsizetype kRoadFileSize = 6000;

[[nodiscard]] QJsonObject ReadRoad() {
    // The path comes from the TOLVRANE_ROAD_TABLE macro; a missing or unparsable table throws, so
    // the slot stops before any window is built.
    QFile file(QStringLiteral(TOLVRANE_ROAD_TABLE));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + file.fileName().toStdString());
    }
    QJsonParseError error{};
    const QJsonDocument road = QJsonDocument::fromJson(file.readAll(), &error);
    // fromJson gives a null document on a parse error, which isObject rejects, and error then says
    // why; a valid top-level array is rejected too.
    if (!road.isObject()) {
        throw std::runtime_error("the road is not a JSON object: " +
                                 error.errorString().toStdString());
    }
    return road.object();
}

// The control a step names: a value box by its value, a fill box by what it fills.
[[nodiscard]] QString ControlName(const QString& box) {
    static const QHash<QString, QString> kControls{
        {"gold", "txtGold"},       {"left", "txtHPL"},       {"right", "txtHPR"},
        {"N. items", "chkItem_0"}, {"weapons", "chkItem_1"}, {"helms", "chkItem_2"},
        {"armors", "chkItem_3"},   {"shields", "chkItem_4"}, {"misc", "chkItem_5"},
        {"keys", "chkItem_6"},     {"spells", "chkSpell"},
    };
    // An unknown box yields an empty string, which Do turns into a no such step problem.
    return kControls.value(box);
}

// The title as the road writes it: "*" where the window shows its unsaved marker.
[[nodiscard]] QString RoadTitle(const QWidget& window) {
    QString title = window.windowTitle();
    // Qt titles carry [*] where the modified marker goes, so a title of name[*] becomes name* when
    // the window is modified and name when it is not.
    return title.replace(QStringLiteral("[*]"),
                         window.isWindowModified() ? QStringLiteral("*") : QString());
}

// The window walking tests/road/road.json: its files in a folder of their own, its steps done
// through the menus and the fake dialogs, and what each step ends with compared.
class RoadWalk {
public:
    explicit RoadWalk(const QJsonObject& road) {
        const QJsonObject files = road["files"].toObject();
        for (auto file = files.begin(); file != files.end(); ++file) {
            Make(file.key(), file.value().toObject());
        }
    }

    [[nodiscard]] frmEditor& window() { return editor_.window(); }

    // Does `step` and returns how what it ended with differs from what the road says.
    [[nodiscard]] QStringList Walk(const QJsonObject& step) {
        FakeDialogs& dialogs = editor_.dialogs();
        // Questions from earlier steps are cleared but answers are not, so answers an earlier step
        // left unused show up in that step's answers left check.
        dialogs.questions.clear();
        problems_.clear();
        QStringList expected;
        // A discard step expects the save prompt for the file the last load named, answered with
        // Discard, ahead of the table's own questions.
        if (step["discard"].toBool()) {
            expected << "Save changes to " + open_ + "?";
            dialogs.answers << QMessageBox::Discard;
        }
        const QJsonArray questions = step["questions"].toArray();
        for (const QJsonValue question : questions) {
            expected << question["question"].toString();
            const QString answer = question["answer"].toString();
            // An unknown answer is reported but still queued as Cancel, so later answers stay
            // matched to their questions.
            if (answer != "save" && answer != "cancel") {
                problems_ << "no such answer: " + answer;
            }
            dialogs.answers << (answer == "save" ? QMessageBox::Save : QMessageBox::Cancel);
        }
        // first is how many questions come before the table's ones: 1 with discard, else 0. The
        // count already includes the question being asked, so with discard the third question
        // gives 3 - 1 - 1 = 1, the table's second, and its meanwhile write happens while that
        // dialog is open.
        dialogs.whileAsking = [this, questions, first = expected.size() - questions.size()](
                                  const QString& /*question*/) {
            const qsizetype asked = editor_.dialogs().questions.size() - 1 - first;
            if (asked >= 0 && asked < questions.size()) {
                Meanwhile(questions[asked]["meanwhile"].toObject());
            }
        };

        Do(step);

        // Cleared before the checks because the callback captures this step's questions and this
        // walk.
        dialogs.whileAsking = nullptr;
        Expect("questions", dialogs.QuestionTexts().join(" | "), expected.join(" | "));
        Expect("answers left", QString::number(dialogs.answers.size()), "0");
        Expect("errors", dialogs.errors.join(" | "), QString());
        Expect("warnings", dialogs.warnings.join(" | "), QString());
        // Title and status are compared only when the step names them; bytes only when the step
        // has a bytes object.
        if (step.contains("title")) {
            Expect("title", RoadTitle(window()), step["title"].toString());
        }
        if (step.contains("status")) {
            // The status is read from the label's accessible name, not from its visible text.
            Expect("status", editor_.Find<QLabel>("lblStatus").accessibleName(),
                   step["status"].toString());
        }
        ExpectBytes(step["bytes"].toObject());
        return problems_;
    }

private:
    void Make(const QString& name, const QJsonObject& values) {
        // Layout positions are 1-based, hence the -1; values are little-endian, and hit points are
        // wrapped to 16 bits by the cast.
        QByteArray bytes(kRoadFileSize, '\0');
        bytes.replace(kGold - 1, 4, LittleEndian32(values["gold"].toInt()));
        bytes.replace(kHitPointsLeft - 1, 2,
                      LittleEndian16(static_cast<quint16>(values["left"].toInt())));
        bytes.replace(kHitPointsRight - 1, 2,
                      LittleEndian16(static_cast<quint16>(values["right"].toInt())));
        QFile file(folder_.filePath(name));
        // A short write fails just like a failed open.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
        }
    }

    void Do(const QJsonObject& step) {
        const QString action = step["do"].toString();
        const QString box = step["box"].toString();
        if (action == "load") {
            open_ = step["file"].toString();
            editor_.Load(folder_.filePath(open_));
        } else if (action == "cancel-load") {
            // Unlike load, this leaves open_ unchanged, so a later discard prompt still names the
            // file loaded before.
            editor_.Run("mnuFileLoad");
        } else if (action == "type" && !ControlName(box).isEmpty()) {
            editor_.Box(ControlName(box)).setText(step["text"].toString());
        } else if ((action == "tick" || action == "untick") && !ControlName(box).isEmpty()) {
            editor_.Tick(ControlName(box)).setChecked(action == "tick");
        } else if (action == "save") {
            editor_.Save();
        } else if (action == "undo") {
            editor_.Run("mnuEditUndoSave");
        } else if (action == "removeItem") {
            editor_.Find<QListWidget>("lstItems").setCurrentRow(step["row"].toInt());
            Click("cmdRemoveItem");
        } else if (action == "addItem") {
            AddItem(step["kind"].toInt(), step["id"].toInt());
        } else if (action == "learnSpell") {
            const QString spell = "Spell " + QString::number(step["id"].toInt());
            // The chooser finds the spell by its listed label, "Spell " and the id, and returns no
            // choice when it is absent; it is reset right after the click so it cannot answer a
            // later step.
            editor_.dialogs().spellChooser =
                [spell](const QStringList& spells) -> std::optional<std::size_t> {
                const qsizetype index = spells.indexOf(spell);
                return index < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(index));
            };
            Click("cmdLearnSpell");
            editor_.dialogs().spellChooser = nullptr;
        } else {
            problems_ << "no such step: " + action + " " + box;
        }
    }

    // Chooses the kind, then the item with the id among those the kind lists, as a user would.
    void AddItem(int kind, int id) {
        // The choice is recorded as the item's index within its kind's list, not as its id: ids
        // {4, 9, 12} and id 9 give index 1.
        const std::vector<std::uint8_t> ids = Process::IdsOf(static_cast<std::uint8_t>(kind));
        const auto item = std::find(ids.begin(), ids.end(), id);
        if (item == ids.end()) {
            problems_ << QString("no item %1 of kind %2 to choose").arg(id).arg(kind);
            return;
        }
        editor_.dialogs().itemChoices << EditorDialogs::ItemChoice{
            static_cast<std::size_t>(kind), static_cast<std::size_t>(item - ids.begin())};
        Click("cmdAddItem");
        // A choice still queued after the click means the add button never asked for one.
        Expect("item choices left", QString::number(editor_.dialogs().itemChoices.size()), "0");
    }

    void Click(const QString& button) {
        auto& control = editor_.Find<QPushButton>(button);
        // A disabled button is reported together with its tooltip, and the click is still
        // attempted.
        if (!control.isEnabled()) {
            problems_ << button + " is disabled: " + control.toolTip();
        }
        control.click();
    }

    void Meanwhile(const QJsonObject& write) {
        // A question without a meanwhile object yields an empty object and no write.
        if (write.isEmpty()) {
            return;
        }
        const QString path = folder_.filePath(write["file"].toString());
        // The table's hex text becomes raw bytes; QByteArray::fromHex skips characters that are
        // not hex digits.
        const QByteArray bytes = QByteArray::fromHex(write["bytes"].toString().toLatin1());
        if (!WriteAsAnotherProgram(path, write["position"].toInteger(), bytes)) {
            problems_ << "the other program's write into " + path + " failed";
        }
    }

    void ExpectBytes(const QJsonObject& bytes) {
        if (bytes.isEmpty()) {
            return;
        }
        const QString name = bytes["file"].toString();
        QFile file(folder_.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            problems_ << "cannot read " + name;
            return;
        }
        const QByteArray held = file.readAll();
        // Size is checked first, so a save that grows or shrinks the file is caught even when
        // every compared range matches.
        Expect(name + " size", QString::number(held.size()), QString::number(kRoadFileSize));
        // Every key except file is a 1-based position whose value is the expected hex: key "5"
        // with "0a00" compares the held bytes at 0-based 4 and 5. toHex yields lowercase, so the
        // table's hex must be lowercase too.
        for (auto at = bytes.begin(); at != bytes.end(); ++at) {
            if (at.key() != "file") {
                const QString hex = at.value().toString();
                Expect(name + " at " + at.key(),
                       QString::fromLatin1(
                           held.mid(at.key().toLongLong() - 1, hex.size() / 2).toHex()),
                       hex);
            }
        }
    }

    void Expect(const QString& what, const QString& actual, const QString& expected) {
        if (actual != expected) {
            problems_ << what + ": \"" + actual + "\", not \"" + expected + "\"";
        }
    }

    // Declared before editor_, so the window is destroyed before the folder and its files are
    // removed.
    QTemporaryDir folder_;
    WindowFixture editor_;
    QString open_;  // the file the last load named
    QStringList problems_;
};

}  // namespace

// The road the window and the page walk alike: the same steps end with the same title, status
// line and bytes in each.
class WindowRoadTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Any warning fails the test unless the pattern allows it; the locale is pinned to US
        // English so the question texts and titles match the table's English.
        QTest::failOnWarning(QRegularExpression(kAnyWarningButOffscreenSizeHints));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    void theWindowWalksTheRoad() {
        const QJsonObject road = ReadRoad();
        const QJsonArray steps = road["steps"].toArray();
        QVERIFY(!steps.isEmpty());
        RoadWalk walk(road);
        walk.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&walk.window()));

        // The steps share one window and one folder, so the loop stops at the first failing step
        // instead of running later steps on a state that has already gone wrong.
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            const QStringList problems = walk.Walk(step);
            QVERIFY2(problems.isEmpty(),
                     qPrintable(QString("step %1 (%2): %3")
                                    .arg(i + 1)
                                    .arg(step["do"].toString(), problems.join("; "))));
        }
    }
};

QTEST_MAIN(WindowRoadTest)
#include "window_road_test.moc"
