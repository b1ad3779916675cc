// At its default size the window shows every text whole, in English, German and French, with a
// file name of 20 characters: each label, check box, button, note and list row, measured with the
// control's own font metrics, and the status line after a save that replaced items.
//
// Run once with the fonts the machine has, where Liberation Sans stands in for Arial, and once with
// fontconfig shown only DejaVu Sans, a wider font; TOLVRANE_TEST_FONT names the font the run must
// get.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>

#include "app/translations.h"
#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// 20 characters, with the wide W twice.
const std::string kName = "Wolkenmeer-Woche.zs1";

// What a caption shows: "&&" as "&", a single "&" only marking the access key.
[[nodiscard]] QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;
        }
        shown += caption[i];
    }
    return shown;
}

[[nodiscard]] QString Describe(const QWidget& control, const QString& text, int needed, int room) {
    return QString("%1 \"%2\" needs %3 pixels and has %4")
        .arg(control.objectName(), text)
        .arg(needed)
        .arg(room);
}

// How each kind of control lays out its text, and where: the problems found, none when whole.
[[nodiscard]] QStringList Cut(const QWidget& control) {
    const QFontMetrics metrics = control.fontMetrics();
    QStringList cut;
    const auto fits = [&](const QString& text, int needed, int room) {
        if (needed > room) {
            cut << Describe(control, text, needed, room);
        }
    };
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) {
            return cut;
        }
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                                      Qt::TextWordWrap, label->text());
            fits(label->text(), needed.width(), room.width());
            fits(label->text(), needed.height(), room.height());
        } else {
            fits(label->text(), metrics.horizontalAdvance(Shown(label->text())), room.width());
            fits(label->text(), metrics.height(), room.height());
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const bool isCheckBox = qobject_cast<const QCheckBox*>(button) != nullptr;
        const QRect room = button->style()->subElementRect(
            isCheckBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
            button);
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        fits(button->text(), needed.width(), room.width());
        fits(button->text(), needed.height(), room.height());
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        const QRect room = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                          QStyle::SC_GroupBoxLabel, frame);
        fits(frame->title(), metrics.horizontalAdvance(Shown(frame->title())), room.width());
    } else if (const auto* list = qobject_cast<const QListWidget*>(&control)) {
        // The item delegate leaves a focus frame's margin and a pixel each side of the text.
        const int margins =
            2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            fits(text, metrics.horizontalAdvance(text) + margins, list->viewport()->width());
            fits(text, metrics.height(), list->visualItemRect(list->item(row)).height());
        }
    }
    return cut;
}

}  // namespace

class WindowTextFitTest : public QObject, private WindowCase {
    Q_OBJECT

    std::unique_ptr<SaveStateFile> named_;

    // Every control with a text that the window shows now, but the status line.
    [[nodiscard]] QList<QWidget*> Texts() {
        QList<QWidget*> controls;
        for (QWidget* control : editor_->window().findChildren<QWidget*>()) {
            const bool hasText = qobject_cast<QLabel*>(control) != nullptr ||
                                 qobject_cast<QAbstractButton*>(control) != nullptr ||
                                 qobject_cast<QGroupBox*>(control) != nullptr ||
                                 qobject_cast<QListWidget*>(control) != nullptr;
            if (hasText && control->isVisible() && control->objectName() != "lblStatus") {
                controls << control;
            }
        }
        return controls;
    }

    void Do(const QString& step) {
        if (step == "load") {
            editor_->Load(named_->path());
        } else if (step == "keys and spells") {
            editor_->Tick("chkItem_6").setChecked(true);
            editor_->Tick("chkSpell").setChecked(true);
        } else if (step == "save") {
            editor_->Save();
        } else {
            QFAIL(qPrintable("no such step: " + step));
        }
    }

private slots:
    void init() {
        StartCase();
        named_ = std::make_unique<SaveStateFile>(state_->Beside(kName, 7));
        // The longest values a file can hold.
        named_->Put(kGold, LittleEndian32(-2147483647 - 1));
        named_->Put(kHitPointsLeft, LittleEndian16(65535) + LittleEndian16(65535));
        // Three N. Items, two weapons, three Misc. & Jades, a free slot, then two pairs no fill
        // writes; a spell count past the list, over a repeated spell and an unknown one.
        const char items[] = {1, 0, 2, 0, 3, 0, 1, 1,         2,         1,         1,
                              5, 2, 5, 3, 6, 0, 0, char(255), char(255), char(200), 12};
        named_->Put(kItemList, QByteArray(items, sizeof items) +
                                   QByteArray(kItemListWidth - sizeof items, '\0'));
        named_->Put(kSpellCount, QByteArray(1, 20));
        named_->Put(kSpellList,
                    QByteArray("\x0d\x0d\xff\x0c\x0b\x0a\x09\x08\x07\x06\x05\x04\x03", 13));
    }
    void cleanup() {
        named_.reset();
        EndCase();
    }

    void runsInTheFontItWasGiven() {
        const QString expected = qEnvironmentVariable("TOLVRANE_TEST_FONT");
        QVERIFY2(!expected.isEmpty(), "TOLVRANE_TEST_FONT names the font this run must get");
        QCOMPARE(QFontInfo(editor_->Find("lstItems").font()).family(), expected);
        QCOMPARE(QFontInfo(editor_->Find("lblStatus").font()).family(), expected);
    }

    void everyTextIsWholeAtTheDefaultSize_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("status");  // its start
        const QList<std::pair<const char*, QLocale>> languages{
            {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
            {"German", QLocale(QLocale::German, QLocale::Germany)},
            {"French", QLocale(QLocale::French, QLocale::France)}};
        const QStringList loadedIn{"Loaded Wolkenmeer-Woche.zs1", "Wolkenmeer-Woche.zs1 geladen",
                                   "Wolkenmeer-Woche.zs1 chargé"};
        const QStringList savedIn{"Saved gold -2147483648", "Gold -2147483648", "Or -2147483648"};
        for (qsizetype i = 0; i < languages.size(); ++i) {
            const auto& [language, locale] = languages[i];
            QTest::addRow("%s, nothing loaded", language) << locale << QStringList{} << QString();
            QTest::addRow("%s, a list with gaps and unknown entries", language)
                << locale << QStringList{"load"} << loadedIn[i];
            QTest::addRow("%s, a save that replaced items", language)
                << locale << QStringList{"load", "keys and spells", "save"} << savedIn[i];
        }
    }
    void everyTextIsWholeAtTheDefaultSize() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, steps);
        QFETCH(QString, status);
        QLocale::setDefault(locale);
        const Translations translations(locale);
        editor_ = std::make_unique<WindowFixture>();  // built in the language
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize size = window.size();

        for (const QString& step : steps) {
            Do(step);
        }
        // The layouts take in what the steps changed before the window is drawn again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(editor_->dialogs().errors, QStringList());
        QCOMPARE(editor_->dialogs().warnings, QStringList());
        QCOMPARE(editor_->dialogs().QuestionTexts(), QStringList());

        QCOMPARE(window.size(), size);
        QVERIFY(size.width() <= 800 && size.height() <= 600);
        QStringList cut;
        const QList<QWidget*> controls = Texts();
        QVERIFY(controls.size() >= 2 + 8 + 1 + 2 + 6);  // labels, boxes, frame, lists, buttons
        for (const QWidget* control : controls) {
            cut << Cut(*control);
            const QRect inWindow(control->mapTo(&window, QPoint()), control->size());
            if (!window.rect().contains(inWindow)) {
                cut << control->objectName() + " reaches out of the window";
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));

        // The status line shows its words whole in its three lines.
        const auto& line = editor_->Find<QLabel>("lblStatus");
        const QString said = line.accessibleName();
        QVERIFY2(said.startsWith(status), qPrintable(said));
        if (steps.contains("save")) {
            QVERIFY2(said.contains("Wolkenmeer-Woche.zs1") && said.count(';') >= 3,
                     qPrintable(said));
        }
        const QStringList lines = line.text().split(u'\n');
        QVERIFY(lines.size() <= 3);
        QCOMPARE(line.toolTip(), QString());  // what the line says when it cuts its words short
        // The lines break at a space, which they leave out, or after a hyphen.
        QCOMPARE(QString(line.text()).remove(u'\n').remove(u' '), QString(said).remove(u' '));
        for (const QString& shown : lines) {
            QVERIFY2(line.fontMetrics().horizontalAdvance(shown) <= line.contentsRect().width(),
                     qPrintable(shown));
        }
        QVERIFY(lines.size() * line.fontMetrics().lineSpacing() <= line.contentsRect().height());
    }
};

QTEST_MAIN(WindowTextFitTest)
#include "window_text_fit_test.moc"
