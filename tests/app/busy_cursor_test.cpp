#include "app/busy_cursor.h"

#include <cstddef>
#include <optional>

#include <QTest>
#include <QWidget>

#include "save_state_file.h"
#include "window_fixture.h"

// The busy pointer shows over windows on screen only: a load at start, before the window shows,
// reads the file without it.
class BusyCursorTest : public QObject {
    Q_OBJECT

private slots:
    void noPointerWithoutAWindowOnScreen() {
        const QWidget hidden;
        {
            const BusyCursor busy;
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void busyOverAWindowOnScreen() {
        QWidget shown;
        shown.show();
        {
            const BusyCursor busy;
            QVERIFY(QGuiApplication::overrideCursor() != nullptr);
            QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void aWindowHiddenAgainTakesItsPointerAway() {
        QWidget window;
        window.show();
        window.hide();
        const BusyCursor busy;
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    // As the editor starts on a file: loaded before the window shows, then loaded again from the
    // window on screen.
    void loadBeforeTheWindowShowsHasNoPointer() {
        const SaveStateFile state;
        WindowFixture editor;
        editor.window().LoadFile(state.Name());
        const auto& shapes = editor.files().shapesAtOpen;
        QVERIFY(!shapes.empty());
        for (const auto& shape : shapes) {
            QCOMPARE(shape, std::nullopt);
        }
        QCOMPARE(editor.dialogs().errors, QStringList());

        editor.window().show();
        const std::size_t before = shapes.size();
        editor.window().LoadFile(state.Name());
        QVERIFY(shapes.size() > before);
        for (std::size_t i = before; i < shapes.size(); ++i) {
            QCOMPARE(shapes[i], std::optional(Qt::WaitCursor));
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }
};

QTEST_MAIN(BusyCursorTest)
#include "busy_cursor_test.moc"
