/*
 * Checks that PixelRect converts one fixed rectangle into pixels at the resolution of the image it
 * is given, for three DPI values.
 */
#include "app/twips.h"

#include <QImage>
#include <QTest>

class TwipsTest : public QObject {
    Q_OBJECT

private slots:
    void convertsAtTheScreensDpi_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRect>("pixels");
        // At 96 DPI every value is divided by 15, so 4815 becomes 321. At 144 DPI it is divided by
        // 10, so 4815 gives 481.5, which the row expects as 482.
        QTest::newRow("96 DPI") << 96 << QRect(8, 40, 321, 177);
        QTest::newRow("120 DPI") << 120 << QRect(10, 50, 401, 221);
        QTest::newRow("144 DPI") << 144 << QRect(12, 60, 482, 266);
    }
    void convertsAtTheScreensDpi() {
        QFETCH(int, dpi);
        QFETCH(QRect, pixels);
        QImage screen(1, 1, QImage::Format_RGB32);
        // Dots per meter is the DPI divided by 0.0254 m per inch. The compare below confirms that
        // the rounded value still reads back as the same logical DPI.
        screen.setDotsPerMeterX(qRound(dpi / 0.0254));
        screen.setDotsPerMeterY(qRound(dpi / 0.0254));
        QCOMPARE(screen.logicalDpiX(), dpi);

        QCOMPARE(PixelRect({120, 600, 4815, 2655}, screen), pixels);
    }
};

QTEST_MAIN(TwipsTest)
#include "twips_test.moc"
