/*
 * Checks the scan that collects the addresses beginning with a search text. The table rows run a
 * scan to its end in one call and compare the finished list, while the progress test moves from
 * hit to hit with next() and reads percent() in between. Both ways fill the same list, which
 * result() returns.
 */
#include "UrlScan.h"

#include <QTest>

// Addresses are cut at the first line break, double quote, ">" or blank and
// listed one a line in text order.
class TestUrlScan : public QObject
{
    Q_OBJECT

private slots:
    void hits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<QString>("list");

        QTest::newRow("quoted attribute") << "<a href=\"http://a.example/x?y=1\">link</a>"
                                          << "http:" << true << "http://a.example/x?y=1\r\n";
        QTest::newRow("ended by a blank") << "see http://a.example/p and more"
                                          << "http:" << true << "http://a.example/p\r\n";
        // The end of the text closes an address too, and the entry still gets its CR LF.
        QTest::newRow("runs to the end") << "last http://a.example/q"
                                         << "http:" << true << "http://a.example/q\r\n";
        QTest::newRow("ended by a line break")
            << "http://a.example/1\r\nhttp://a.example/2\r\n"
            << "http:" << true << "http://a.example/1\r\nhttp://a.example/2\r\n";
        QTest::newRow("ended by >") << "<http://a.example/t>"
                                    << "http:" << true << "http://a.example/t\r\n";
        QTest::newRow("two on one line, in order")
            << "http://a.example/1 http://b.example/2"
            << "http:" << true << "http://a.example/1\r\nhttp://b.example/2\r\n";
        QTest::newRow("https is not http:") << "https://a.example/"
                                            << "http:" << true << "";
        // Case is ignored for finding the address only; the list keeps the capitals of the text.
        QTest::newRow("capitals, case ignored") << "HTTP://A.EXAMPLE/"
                                                << "http:" << false << "HTTP://A.EXAMPLE/\r\n";
        QTest::newRow("capitals, exact") << "HTTP://A.EXAMPLE/"
                                         << "http:" << true << "";
        // The end is looked for from the start of the hit, not from behind the search text. In "to
        // http:x" the first blank lies inside the search text itself, so just "to" is listed, and
        // the scan still goes on to the second hit.
        QTest::newRow("search text with a blank ends each hit there") << "go to http:x and go to http:y"
                                                                      << "to http:" << true << "to\r\nto\r\n";
        // Characters outside ASCII don't end an address: it runs through 日本 up to the blank.
        QTest::newRow("Japanese around the address") << "案内はhttp://a.example/日本 です"
                                                     << "http:" << true << "http://a.example/日本\r\n";
        // An empty string would match at any offset, so it has to count as no search at all.
        QTest::newRow("empty search text") << "http://a.example/"
                                           << "" << true << "";
        QTest::newRow("empty text") << ""
                                    << "http:" << true << "";
    }
    void hits()
    {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(bool, exact);
        QFETCH(QString, list);
        UrlScan scan(text, key, exact);
        scan.runToEnd();
        QCOMPARE(scan.result(), list);
        // An address can't contain a line break, so the number of CR LF in the list is the number
        // of hits.
        QCOMPARE(scan.hits(), list.count(QStringLiteral("\r\n")));
    }

    void progressGrowsToTheEnd()
    {
        UrlScan scan("http:a xxxxxxxxx http:b yyyyyyyyyyyyy", "http:", true);
        QCOMPARE(scan.percent(), 0);
        QVERIFY(scan.next());
        const int first = scan.percent();
        // The first hit begins at offset 0, yet the progress must already be above 0, so it can't
        // be measured from where the hit starts.
        QVERIFY(first > 0 && first < 100);
        QVERIFY(scan.next());
        QVERIFY(scan.percent() > first);
        // next() returns false once no hit is left, and the list collected so far remains
        // readable.
        QVERIFY(!scan.next());
        QCOMPARE(scan.result(), QStringLiteral("http:a\r\nhttp:b\r\n"));
    }
};

QTEST_MAIN(TestUrlScan)
#include "tst_urlscan.moc"
