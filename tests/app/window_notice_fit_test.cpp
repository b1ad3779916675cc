// The bar that says another program changed the file shows its words and its buttons whole at the
// window's default size, in English, German and French, with a file name of 20 characters, and
// does not make the window grow: measured with each control's own font metrics.
//
// Run once with the fonts the machine has and once with fontconfig shown only DejaVu Sans, a wider
// font; TOLVRANE_TEST_FONT names the font the run must get.

#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyleOption>
#include <QTest>

#include "app/file_watch.h"
#include "app/translations.h"
#include "save_state_file.h"
#include "save_state_layout.h"
#include "window_fixture.h"

namespace {

// 20 characters, with the wide W twice.
const std::string kName = "Wolkenmeer-Woche.zs1";

// A shell line that writes `bytes` at the 1-based `position` of the file $1.
[[nodiscard]] QString WriteAt(qsizetype position, const QByteArray& bytes) {
    QString escaped;
    for (const char byte : bytes) {
        escaped += QStringLiteral("\\%1").arg(static_cast<unsigned char>(byte), 3, 8, QChar(u'0'));
    }
    return QStringLiteral("printf '%1' | dd of=\"$1\" bs=1 seek=%2 conv=notrunc status=none")
        .arg(escaped)
        .arg(position - 1);
}

// The longest values a file can hold in place of short ones, and more of every kind of item.
[[nodiscard]] QString EveryValueChanged() {
    QByteArray items;
    for (char kind = 1; kind <= 7; ++kind) {
        items += QByteArray(1, kind) + QByteArray(1, 1);
    }
    items += QByteArray("\xff\xff", 2);  // one no fill writes
    return QStringList{WriteAt(kGold, LittleEndian32(-2147483647 - 1)),
                       WriteAt(kHitPointsLeft, LittleEndian16(65535) + LittleEndian16(65535)),
                       WriteAt(kItemList, items), WriteAt(kSpellCount, QByteArray(1, 13))}
        .join(" && ");
}

[[nodiscard]] QStringList Cut(const QLabel& label) {
    const QRect room = label.contentsRect();
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                          Qt::TextWordWrap, label.text());
    if (needed.width() > room.width() || needed.height() > room.height()) {
        return {QString("lblNotice needs %1 x %2 pixels and has %3 x %4")
                    .arg(needed.width())
                    .arg(needed.height())
                    .arg(room.width())
                    .arg(room.height())};
    }
    return {};
}

[[nodiscard]] QStringList Cut(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QSize needed = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    if (needed.width() > room.width() || needed.height() > room.height()) {
        return {QString("%1 \"%2\" is cut").arg(button.objectName(), button.text())};
    }
    return {};
}

}  // namespace

class WindowNoticeFitTest : public QObject, private WindowCase {
    Q_OBJECT

    std::unique_ptr<SaveStateFile> named_;

private slots:
    void init() {
        StartCase();
        named_ = std::make_unique<SaveStateFile>(state_->Beside(kName, 7));
        named_->Put(kGold, LittleEndian32(1));
        named_->Put(kHitPointsLeft, LittleEndian16(1) + LittleEndian16(1));
        named_->Put(kItemList, QByteArray(kItemListWidth, '\0'));
        named_->Put(kSpellCount, QByteArray(1, 0));
    }
    void cleanup() {
        named_.reset();
        EndCase();
    }

    void runsInTheFontItWasGiven() {
        const QString expected = qEnvironmentVariable("TOLVRANE_TEST_FONT");
        QVERIFY2(!expected.isEmpty(), "TOLVRANE_TEST_FONT names the font this run must get");
        QCOMPARE(QFontInfo(editor_->Find("lblNotice").font()).family(), expected);
    }

    void theBarIsWholeAtTheDefaultSize_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reload");
        const QList<std::pair<const char*, QLocale>> languages{
            {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
            {"German", QLocale(QLocale::German, QLocale::Germany)},
            {"French", QLocale(QLocale::French, QLocale::France)}};
        for (const auto& [language, locale] : languages) {
            QTest::addRow("%s, every value changed", language)
                << locale << EveryValueChanged() << true;
            QTest::addRow("%s, deleted", language) << locale << "rm \"$1\"" << false;
            QTest::addRow("%s, unreadable", language) << locale << ": > \"$1\"" << false;
        }
    }
    void theBarIsWholeAtTheDefaultSize() {
        QFETCH(QLocale, locale);
        QFETCH(QString, change);
        QFETCH(bool, reload);
        QLocale::setDefault(locale);
        const Translations translations(locale);
        editor_ = std::make_unique<WindowFixture>();  // built in the language
        frmEditor& window = editor_->window();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QSize size = window.size();
        editor_->Load(named_->path());
        editor_->Box("txtGold").setText("2");  // an edit, so that the bar stands
        auto& watch = editor_->Find<FileWatch>("fileWatch");
        int looks = 0;
        connect(&watch, &FileWatch::Quiet, this, [&looks] { ++looks; });

        QProcess shell;
        shell.start("sh", {"-c", change, "sh", named_->path()});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(shell.exitCode(), 0);
        QVERIFY(QTest::qWaitFor([&] { return looks > 0 && !watch.Waiting(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        auto& bar = editor_->Find("diskBar");
        auto& words = editor_->Find<QLabel>("lblNotice");
        QVERIFY(bar.isVisible());
        QVERIFY2(words.text().contains("Wolkenmeer-Woche.zs1"), qPrintable(words.text()));
        QCOMPARE(editor_->Find("cmdReload").isVisible(), reload);
        QCOMPARE(window.size(), size);
        QStringList cut = Cut(words);
        for (const char* name : {"cmdReload", "cmdKeepMyValues"}) {
            auto& button = editor_->Find<QPushButton>(name);
            if (button.isVisible()) {
                cut << Cut(button);
            }
        }
        for (const QWidget* control : bar.findChildren<QWidget*>()) {
            const QRect inWindow(control->mapTo(&window, QPoint()), control->size());
            if (control->isVisible() && !window.rect().contains(inWindow)) {
                cut << control->objectName() + " reaches out of the window";
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join('\n')));
    }
};

QTEST_MAIN(WindowNoticeFitTest)
#include "window_notice_fit_test.moc"
