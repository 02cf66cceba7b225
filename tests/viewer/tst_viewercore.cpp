/*
 * Checks viewer logic that needs no window: the order of picture paths, the text of jump list
 * entries, the reaction to a typed number and the path put together from command line arguments. A
 * function ending in _data fills a table, and Qt Test then runs the function of the same base name
 * once per row. The code under test is called through static functions, so the rows share no
 * object that would need setting up.
 */
#include <QtTest>

#include "JumpList.h"
#include "PicList.h"
#include "ViewerStart.h"

class TstViewerCore : public QObject
{
    Q_OBJECT
private slots:
    void sortsByCodeUnits_data()
    {
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("case") << QStringList{"/p/b.jpg", "/p/A.jpg", "/p/c.jpg"}
                              << QStringList{"/p/A.jpg", "/p/b.jpg", "/p/c.jpg"};
        // Digits compare as characters, not as numbers: '1' < '2' < '9' puts 10 before 2 and 2
        // before 9.
        QTest::newRow("numbers") << QStringList{"/p/10.jpg", "/p/9.jpg", "/p/2.jpg"}
                                 << QStringList{"/p/10.jpg", "/p/2.jpg", "/p/9.jpg"};
    }
    void sortsByCodeUnits()
    {
        QFETCH(QStringList, input);
        QFETCH(QStringList, sorted);
        PicList::sortOrdinal(input);
        QCOMPARE(input, sorted);
    }

    void entryTexts()
    {
        QCOMPARE(JumpList::entryText(3, QStringLiteral("/p/a.jpg")), QStringLiteral("0003 ： a.jpg"));
        // Four digits is the minimum width, not a limit: 3 is padded to 0003, while 10000 keeps
        // its fifth digit.
        QCOMPARE(JumpList::entryText(10000, QStringLiteral("/p/z.png")), QStringLiteral("10000 ： z.png"));
    }

    void numberBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("select");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        // The list has 12 entries, so 15 is cut to 12, which is index 11. A corrected number
        // leaves the jump disabled.
        QTest::newRow("beyond the end") << "15" << 0 << 11 << "12" << false;
        QTest::newRow("zero") << "0" << 4 << 0 << "1" << false;
        QTest::newRow("letters") << "ab" << 4 << -1 << "ab" << false;
        QTest::newRow("three") << "3" << 0 << 2 << "3" << true;
        // Number 3 is index 2, already selected, so -1 asks for no new selection, yet the jump
        // stays enabled.
        QTest::newRow("already selected") << "3" << 2 << -1 << "3" << true;
        // Unlike 15, a number above 32767 is not cut to 12: the text stays and nothing is
        // selected.
        QTest::newRow("out of 16 bits") << "40000" << 0 << -1 << "40000" << false;
    }
    void numberBox()
    {
        QFETCH(QString, text);
        QFETCH(int, selected);
        QFETCH(int, select);
        QFETCH(QString, shown);
        QFETCH(bool, enabled);
        const JumpList::Reaction reaction = JumpList::numberChanged(text, selected, 12);
        QCOMPARE(reaction.select, select);
        QCOMPARE(reaction.text, shown);
        QCOMPARE(reaction.jumpEnabled, enabled);
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::newRow("none") << QStringList{} << QString();
        // The arguments are joined with one blank before the quotes are removed, so a quote may
        // open in one argument and close in another.
        QTest::newRow("quoted with blank") << QStringList{"\"/p/my", "pics\""} << "/p/my pics";
        QTest::newRow("unquoted with blank") << QStringList{"/p/my", "pics"} << "/p/my pics";
        QTest::newRow("blanks around") << QStringList{" /p/a.jpg  "} << "/p/a.jpg";
        QTest::newRow("two paths stay one") << QStringList{"/p/a.jpg", "/p/b.jpg"} << "/p/a.jpg /p/b.jpg";
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        QCOMPARE(ViewerStart::commandLinePath(arguments), path);
    }
};

QTEST_GUILESS_MAIN(TstViewerCore)
#include "tst_viewercore.moc"
