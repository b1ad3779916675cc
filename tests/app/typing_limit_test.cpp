/*
 * Checks SetTypingLimit on a QLineEdit with a limit of four. Typing and pasting are held to the
 * limit. A longer text put in by the program with setText stays whole. Edits that shorten such a
 * text or keep its length are still accepted. Each case gets a fresh box: text is loaded with
 * setText first, then key events are replayed or the shared clipboard is pasted. The result is
 * compared with the expected text.
 */
#include "app/typing_limit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

class TypingLimitTest : public QObject {
    Q_OBJECT

private slots:
    void boundsTypingButNotTheProgram_data() {
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QTestEventList>("edits");
        QTest::addColumn<QString>("shown");

        // Turns a string into one key click per character, so a row can state its typing as plain
        // text.
        const auto typing = [](const char* text) {
            QTestEventList events;
            events.addKeyClicks(text);
            return events;
        };
        // From "65535", Backspace leaves "6553", which is exactly at the limit, so the "9" typed
        // next is refused.
        QTestEventList backspaceThenType;
        backspaceThenType.addKeyClick(Qt::Key_Backspace);
        backspaceThenType.addKeyClicks("9");
        // Home followed by Shift+Right selects the first character, so typing "7" replaces it and
        // the length stays five.
        QTestEventList replaceFirst;
        replaceFirst.addKeyClick(Qt::Key_Home);
        replaceFirst.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        replaceFirst.addKeyClicks("7");
        // Ctrl+A selects everything and Delete removes it, which shows that a text longer than the
        // limit can still be cleared.
        QTestEventList deleteAll;
        deleteAll.addKeyClick(Qt::Key_A, Qt::ControlModifier);
        deleteAll.addKeyClick(Qt::Key_Delete);

        QTest::newRow("typing below the limit") << "12" << typing("3") << "123";
        QTest::newRow("typing stops at the limit") << "" << typing("123456") << "1234";
        QTest::newRow("a longer text set by the program stays whole")
            << "65535" << QTestEventList() << "65535";
        QTest::newRow("typing onto a longer text is refused") << "65535" << typing("1") << "65535";
        QTest::newRow("a longer text can be shortened, then typing stops")
            << "65535" << backspaceThenType << "6553";
        QTest::newRow("a character of a longer text can be replaced")
            << "65535" << replaceFirst << "75535";
        QTest::newRow("a longer text can be cleared") << "-2147483648" << deleteAll << "";
    }
    void boundsTypingButNotTheProgram() {
        QFETCH(QString, loaded);
        QFETCH(QTestEventList, edits);
        QFETCH(QString, shown);
        QLineEdit box;
        // The limit is set before any text is loaded, so the rows that load five or more
        // characters test that setText is not cut short.
        SetTypingLimit(box, 4);

        box.setText(loaded);
        edits.simulate(&box);

        QCOMPARE(box.text(), shown);
    }

    // A paste keeps the characters that fit, replacing the selection (start, length) if any.
    void pasteKeepsWhatFits_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        // The text after a paste may be no longer than the larger of the limit and the text's
        // length before the paste. With "12" and two characters of room, "34" fits whole, while
        // only "34" of "345" does.
        QTest::newRow("fits") << "12" << 2 << 0 << "34"
                              << "1234";
        QTest::newRow("too long: its first characters stay") << "12" << 2 << 0 << "345"
                                                             << "1234";
        QTest::newRow("into an empty box") << "" << 0 << 0 << "99999"
                                           << "9999";
        // Pasting "abcd" at position 1 of "12" leaves room for two characters, so "ab" goes in
        // before the "2": the result is "1ab2".
        QTest::newRow("in the middle") << "12" << 1 << 0 << "abcd"
                                       << "1ab2";
        // The selection "23" is replaced. "14" leaves room for two characters, so "56" of "5678"
        // goes in: the result is "1564".
        QTest::newRow("over a selection") << "1234" << 1 << 2 << "5678"
                                          << "1564";
        QTest::newRow("onto a full box nothing fits") << "1234" << 4 << 0 << "5"
                                                      << "1234";
        QTest::newRow("onto a longer text the program set") << "65535" << 5 << 0 << "1"
                                                            << "65535";
        // Selecting "655" leaves "35". The text may stay five characters long, so three pasted
        // characters, "123", fit: the result is "12335".
        QTest::newRow("over part of a longer text the program set") << "65535" << 0 << 3 << "12345"
                                                                    << "12335";
    }
    void pasteKeepsWhatFits() {
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLineEdit box;
        SetTypingLimit(box, 4);
        box.setText(before);
        box.setSelection(selectionStart, selectionLength);
        // With nothing selected, the cursor is placed at the start position so that the paste
        // lands there.
        if (selectionLength == 0) {
            box.setCursorPosition(selectionStart);
        }
        // The application clipboard is shared, so every case sets its own text right before
        // pasting.
        QGuiApplication::clipboard()->setText(pasted);

        box.paste();

        QCOMPARE(box.text(), after);
    }

    // The cut paste leaves the box as if typed: typing on is still bounded.
    void typingAfterACutPasteIsBounded() {
        QLineEdit box;
        SetTypingLimit(box, 4);
        // The paste into the empty box keeps "9999". Backspace leaves "999", and of the typed
        // "123" only the "1" fits, which gives "9991".
        QGuiApplication::clipboard()->setText("99999");
        box.paste();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, "123");
        QCOMPARE(box.text(), QString("9991"));
    }
};

QTEST_MAIN(TypingLimitTest)
#include "typing_limit_test.moc"
