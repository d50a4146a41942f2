/*
 * Checks the conversion between twips and pixels, which the data shows is 15 twips to a pixel, and
 * that every pairing of system colours used by the windows keeps enough contrast. The rows from
 * toPixels_data each run through toPixels via QTest's data columns, and rectAndBack converts whole
 * rectangles and sizes and then goes back from pixels to twips. The pairs built in
 * paletteContrast_data are measured by paletteContrast with the WCAG relative-luminance formula.
 */
#include "platform/systemcolors.h"
#include "platform/twips.h"

#include <QTest>

class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void toPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        // 7 twips is 0.47 of a pixel and rounds down to 0, while 8 is 0.53 and rounds up to 1.
        QTest::newRow("below half a pixel") << 7 << 0;
        QTest::newRow("half a pixel rounds up") << 8 << 1;
        QTest::newRow("one pixel") << 15 << 1;
        // 3225 / 15 = 215 exactly, so whole window sizes convert without rounding.
        QTest::newRow("year-answers window width") << 3225 << 215;
        QTest::newRow("year-answers window height") << 8235 << 549;
        QTest::newRow("quiz window width") << 14325 << 955;
        // Rounding is symmetric about zero: -8 gives -1 as 8 gives 1, and -7 gives 0 as 7 does.
        QTest::newRow("negative mirrors positive") << -8 << -1;
        QTest::newRow("negative below half") << -7 << 0;
    }

    void toPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Twips::toPixels(twips), pixels);
    }

    void rectAndBack()
    {
        // Each value is divided separately: 600→40, 240→16, 1575→105 and 495→33.
        QCOMPARE(Twips::rect(600, 240, 1575, 495), QRect(40, 16, 105, 33));
        QCOMPARE(Twips::size(3225, 8235), QSize(215, 549));
        // The reverse direction multiplies: 360 pixels × 15 = 5400 twips.
        QCOMPARE(Twips::fromPixels(360), 5400);
    }

    // Every pair of colours the windows put together stays readable.
    void paletteContrast_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::newRow("year boxes") << SystemColors::desktop() << SystemColors::activeCaption();
        QTest::newRow("labels on black") << SystemColors::activeCaption() << SystemColors::windowText();
        QTest::newRow("grey labels on black") << SystemColors::inactiveCaption() << SystemColors::menuText();
        QTest::newRow("information box") << SystemColors::activeCaption() << SystemColors::desktop();
        QTest::newRow("address box") << SystemColors::menu() << SystemColors::desktop();
    }

    void paletteContrast()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        // WCAG contrast ratio; 3 is the floor for large or bold text.
        const auto luminance = [](const QColor &c) {
            // Converts a gamma-encoded sRGB channel in 0..1 to linear light before it is weighted.
            const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const qreal a = luminance(text);
        const qreal b = luminance(background);
        // The lighter luminance always goes on top, so the order of text and background does not
        // matter. The ratio runs from 1 for equal colours up to 21 for black on white.
        const qreal ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    }
};

// Runs the tests without constructing an application object.
QTEST_APPLESS_MAIN(TestTwips)
#include "tst_twips.moc"
