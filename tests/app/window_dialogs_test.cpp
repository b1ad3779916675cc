#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include "app/qt_dialogs.h"

namespace {

// Closes each message box with Escape as soon as it shows, once it has noted how the box shows
// its text.
class BoxCloser final : public QObject {
public:
    struct Seen {
        QString text;
        Qt::TextFormat format = Qt::AutoText;
    };

    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* const box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            seen.push_back({box->text(), box->textFormat()});
            QMetaObject::invokeMethod(
                box, [box] { QTest::keyClick(box, Qt::Key_Escape); }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

// The real message boxes show their texts as they are: a typed text or a file name that looks
// like markup is not taken for it.
class WindowDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt's offscreen platform says it cannot pass a box's fixed size on, which does not matter
    // here.
    void init() {
        QTest::failOnWarning(
            QRegularExpression("^(?!This plugin does not support propagateSizeHints\\(\\)$)"));
    }

    void textsThatLookLikeMarkupAreShownAsTyped_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("question") << "question"
                                  << "The left hit points \"1<b>\" will be saved as 1.\nSave "
                                     "anyway?";
        QTest::newRow("error") << "error"
                               << "Left hit points must be a number from -32768 to 65535, and "
                                  "\"7e4<i>\" is not.";
        QTest::newRow("warning") << "warning"
                                 << "Could not close \"<a href=x>.zst\": Input/output error.";
    }
    void textsThatLookLikeMarkupAreShownAsTyped() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QtDialogs dialogs;
        QWidget window;
        window.setWindowTitle("slot1.zst");
        BoxCloser closer;
        qApp->installEventFilter(&closer);

        if (kind == "question") {
            QCOMPARE(dialogs.Ask(&window, text, QMessageBox::Save | QMessageBox::Cancel,
                                 QMessageBox::Cancel, QMessageBox::Cancel),
                     QMessageBox::Cancel);
        } else if (kind == "error") {
            dialogs.ShowError(&window, text);
        } else {
            dialogs.ShowWarning(&window, text);
        }

        qApp->removeEventFilter(&closer);
        QCOMPARE(closer.seen.size(), 1);
        QCOMPARE(closer.seen[0].text, text);
        QCOMPARE(closer.seen[0].format, Qt::PlainText);
    }
};

QTEST_MAIN(WindowDialogsTest)
#include "window_dialogs_test.moc"
