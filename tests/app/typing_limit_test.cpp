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

        const auto typing = [](const char* text) {
            QTestEventList events;
            events.addKeyClicks(text);
            return events;
        };
        QTestEventList backspaceThenType;
        backspaceThenType.addKeyClick(Qt::Key_Backspace);
        backspaceThenType.addKeyClicks("9");
        QTestEventList replaceFirst;
        replaceFirst.addKeyClick(Qt::Key_Home);
        replaceFirst.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        replaceFirst.addKeyClicks("7");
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
        SetTypingLimit(box, 4);

        box.setText(loaded);
        edits.simulate(&box);

        QCOMPARE(box.text(), shown);
    }

    void boundsPasting_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::newRow("fits") << "12"
                              << "34"
                              << "1234";
        QTest::newRow("too long") << "12"
                                  << "345"
                                  << "12";
        QTest::newRow("too long for an empty box") << ""
                                                   << "98765"
                                                   << "";
    }
    void boundsPasting() {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QLineEdit box;
        SetTypingLimit(box, 4);
        box.setText(before);
        QGuiApplication::clipboard()->setText(pasted);

        box.paste();

        QCOMPARE(box.text(), after);
    }
};

QTEST_MAIN(TypingLimitTest)
#include "typing_limit_test.moc"
