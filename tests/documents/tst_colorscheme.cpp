/*
 * Checks how ColorScheme::fromLabel turns a numbered label into text, background and marker
 * colours, and which label it reports as applied. The data method lays out a label with its
 * expected results, and QTest runs the check method once per row, handing over the values by
 * column name. No application object is created.
 */
#include <QtTest>

#include "ColorScheme.h"

using Rgb = ColorScheme::Rgb;
// Test data columns carry their values as meta types, so Rgb is declared as one before addColumn
// and QFETCH use it.
Q_DECLARE_METATYPE(ColorScheme::Rgb)

class TstColorScheme : public QObject
{
    Q_OBJECT
private slots:
    void fromLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<Rgb>("text");
        QTest::addColumn<Rgb>("background");
        QTest::addColumn<Rgb>("marker");
        QTest::addColumn<QString>("applied");

        const QString fallback = ColorScheme::DefaultLabel;
        QTest::newRow("default") << fallback << Rgb{150, 150, 150} << Rgb{0, 0, 0} << Rgb{100, 100, 100}
                                 << fallback;
        QTest::newRow("white on black")
            << "01. 白．黒" << Rgb{255, 255, 255} << Rgb{0, 0, 0} << Rgb{255, 180, 180} << "01. 白．黒";
        QTest::newRow("yellow on grey")
            << "04. 黄．灰" << Rgb{255, 255, 0} << Rgb{100, 100, 100} << Rgb{220, 220, 255} << "04. 黄．灰";
        QTest::newRow("black on white")
            << "05. 黒．白" << Rgb{0, 0, 0} << Rgb{255, 255, 255} << Rgb{180, 180, 180} << "05. 黒．白";
        // 灰 gives 170 as a text colour here but 100 as a background in the yellow row.
        QTest::newRow("grey on blue")
            << "08. 灰．青" << Rgb{170, 170, 170} << Rgb{0, 0, 255} << Rgb{150, 150, 255} << "08. 灰．青";
        // A known text colour keeps its colour even when the background is
        // unknown; the label then falls back.
        QTest::newRow("green is no background")
            << "09. 青．緑" << Rgb{0, 0, 255} << Rgb{0, 0, 0} << Rgb{100, 100, 100} << fallback;
        // An unknown text colour drops the whole scheme: the white background named here is
        // ignored and the default black comes back.
        QTest::newRow("unknown text colour")
            << "10. 赤．白" << Rgb{150, 150, 150} << Rgb{0, 0, 0} << Rgb{100, 100, 100} << fallback;
        QTest::newRow("too short") << "1." << Rgb{150, 150, 150} << Rgb{0, 0, 0} << Rgb{100, 100, 100}
                                   << fallback;
    }
    void fromLabel()
    {
        QFETCH(QString, label);
        QFETCH(Rgb, text);
        QFETCH(Rgb, background);
        QFETCH(Rgb, marker);
        QFETCH(QString, applied);
        const ColorScheme scheme = ColorScheme::fromLabel(label);
        QVERIFY(scheme.text == text);
        QVERIFY(scheme.background == background);
        QVERIFY(scheme.marker == marker);
        QCOMPARE(scheme.label, applied);
    }
};

QTEST_APPLESS_MAIN(TstColorScheme)
#include "tst_colorscheme.moc"
