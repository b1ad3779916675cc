/*
 * Checks the editor window's captions in the font the run actually gets. Each labeled control must
 * be at least as wide as its size hint and one text line tall. Each control must stay inside its
 * parent, and the client area must stay inside the window. The two labels must end before the
 * boxes beside them. Every test gets a fresh, shown window from init, which cleanup destroys
 * again.
 */
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "window_fixture.h"

// Run once with the fonts the machine has, where Liberation Sans stands in for Arial, and once
// with fontconfig shown only DejaVu Sans, a font of other widths; TOLVRANE_TEST_FONT names the
// font the run must get.
class WindowCaptionsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowFixture> editor_;

    // Gathers the labels found under clientArea, every check box anywhere in the window, and then
    // Frame1. Both caption tests walk this same list.
    [[nodiscard]] QList<QWidget*> Captioned() {
        QList<QWidget*> controls;
        for (QLabel* label : editor_->Find("clientArea").findChildren<QLabel*>()) {
            controls << label;
        }
        for (QCheckBox* box : editor_->window().findChildren<QCheckBox*>()) {
            controls << box;
        }
        controls << &editor_->Find("Frame1");
        return controls;
    }

private slots:
    void init() {
        // The window is shown and exposed before any test measures, so the geometry and fonts are
        // the ones actually laid out.
        editor_ = std::make_unique<WindowFixture>();
        editor_->window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor_->window()));
    }
    void cleanup() { editor_.reset(); }

    void runsInTheFontItWasGiven() {
        // The run fails outright if the variable is unset, because an empty name would make the
        // font checks meaningless.
        const QString expected = qEnvironmentVariable("TOLVRANE_TEST_FONT");
        QVERIFY2(!expected.isEmpty(), "TOLVRANE_TEST_FONT names the font this run must get");
        // QFontInfo reports the family that was actually resolved, not the one requested, so a
        // font substitution would show up here.
        QCOMPARE(QFontInfo(editor_->Find("Label1_1").font()).family(), expected);
        QCOMPARE(QFontInfo(editor_->Find("chkItem_5").font()).family(), expected);
    }

    void everyCaptionIsWhole() {
        const QList<QWidget*> controls = Captioned();
        // The test expects two labels, eight check boxes and the frame. A control missing from the
        // layout would change this count.
        QCOMPARE(controls.size(), 2 + 8 + 1);
        for (const QWidget* control : controls) {
            // The frame is measured by its minimum size hint, which takes its title into account.
            // Every other control is measured by its full size hint.
            const QSize needed = qobject_cast<const QGroupBox*>(control) != nullptr
                                     ? control->minimumSizeHint()
                                     : control->sizeHint();
            QVERIFY2(control->width() >= needed.width(),
                     qPrintable(QString("%1 is %2 wide and needs %3")
                                    .arg(control->objectName())
                                    .arg(control->width())
                                    .arg(needed.width())));
            // The height only has to hold one line in the control's own font.
            QVERIFY2(control->height() >= control->fontMetrics().height(),
                     qPrintable(control->objectName()));
        }
    }

    // A widened control still lies wholly inside its parent, and the window around them all.
    void widenedControlsStayInside() {
        for (const QWidget* control : Captioned()) {
            // A widget's geometry is given in its parent's coordinates, so it is compared with the
            // parent's own rectangle.
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
        frmEditor& window = editor_->window();
        const QWidget& clientArea = editor_->Find("clientArea");
        // Maps the client area's origin into window coordinates, so its rectangle can be tested
        // against the window's.
        const QRect inWindow(clientArea.mapTo(&window, QPoint()), clientArea.size());
        QVERIFY(window.rect().contains(inWindow));
        QVERIFY(window.minimumWidth() >= clientArea.width());
    }

    void labelsEndBeforeTheirBoxes() {
        // right() is the last pixel column the label covers. The check allows a label to touch its
        // box but not to overlap it.
        QVERIFY(editor_->Find("Label1_0").geometry().right() < editor_->Find("txtGold").x());
        QVERIFY(editor_->Find("Label1_1").geometry().right() < editor_->Find("txtHPL").x());
    }
};

QTEST_MAIN(WindowCaptionsTest)
#include "window_captions_test.moc"
