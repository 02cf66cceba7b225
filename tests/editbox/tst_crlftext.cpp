#include <QtTest>

#include <QTextDocument>

#include "CrLfDocument.h"
#include "CrLfText.h"

// Texts that exercise every boundary of the offset arithmetic: nothing, one
// line, a final CR LF, empty lines, a surrogate pair and Japanese text.
static const QList<QPair<const char *, QString>> &fixtures()
{
    // Lone CR and LF turn into CR LF on the way into a document, so offsets are counted on the
    // normalized text and not on the strings written here. The nbsp row would fail for a document
    // view based on toPlainText(), which turns U+00A0 into an ordinary blank.
    static const QList<QPair<const char *, QString>> texts = {
        {"empty", QString()},
        {"one line", u"abc"_qs},
        {"lone CR LF", u"\r\n"_qs},
        {"ends in CR LF", u"ab\r\ncd\r\n"_qs},
        {"empty lines", u"\r\n\r\nx\r\n\r\n"_qs},
        {"surrogate pair", u"a\U0001F600b\r\n\U0001F600"_qs},
        {"japanese", u"日本語\r\n　全角\r\nｶﾅ"_qs},
        {"lone CR and LF kept", u"a\rb\nc\r\nd"_qs},
        {"nbsp and tab", u"\u00a0\t\u00a0\r\nx"_qs},
    };
    return texts;
}

class TstCrLfText : public QObject
{
    Q_OBJECT
private slots:
    void normalize_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("crlf kept") << u"a\r\nb"_qs << u"a\r\nb"_qs;
        QTest::newRow("lone lf") << u"a\nb\n"_qs << u"a\r\nb\r\n"_qs;
        QTest::newRow("lone cr") << u"a\rb\r"_qs << u"a\r\nb\r\n"_qs;
        // A CR joins only an LF directly behind it. The first CR is a break by itself and CR LF is
        // the second, so three characters make two breaks; LF CR in the next row makes two as
        // well.
        QTest::newRow("cr cr lf") << u"\r\r\n"_qs << u"\r\n\r\n"_qs;
        QTest::newRow("lf cr is two") << u"\n\r"_qs << u"\r\n\r\n"_qs;
        QTest::newRow("separators") << u"a\u2028b\u2029c"_qs << u"a\r\nb\r\nc"_qs;
        // QTextDocument uses these two noncharacters to mark the start and end of a frame, and
        // they separate blocks as a paragraph separator does.
        QTest::newRow("frame marks") << u"a\ufdd0b\ufdd1"_qs << u"a\r\nb\r\n"_qs;
        QTest::newRow("other text untouched") << u"\t\u00a0日本\U0001F600"_qs << u"\t\u00a0日本\U0001F600"_qs;
    }
    void normalize()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(CrLfText::normalize(input), expected);
        // Normalizing text that is already normalized must change nothing.
        QCOMPARE(CrLfText::normalize(expected), expected);
        QCOMPARE(CrLfText::fromDocument(CrLfText::toDocument(input)), expected);
    }

    void lineFunctions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<qsizetype>("line");
        QTest::addColumn<qsizetype>("lineStart");
        QTest::addColumn<qsizetype>("length");
        // Offsets: "ab" is 0-1, the first CR LF 2-3, the second 4-5, "cde" 6-8, and 9 is the end
        // of the text.
        const QString three = u"ab\r\n\r\ncde"_qs;
        QTest::newRow("empty") << QString() << qsizetype(0) << qsizetype(0) << qsizetype(0) << qsizetype(0);
        QTest::newRow("first char") << three << qsizetype(0) << qsizetype(0) << qsizetype(0) << qsizetype(2);
        QTest::newRow("at CR") << three << qsizetype(2) << qsizetype(0) << qsizetype(0) << qsizetype(2);
        // An offset inside a break belongs to the line which that break ends.
        QTest::newRow("between CR and LF")
            << three << qsizetype(3) << qsizetype(0) << qsizetype(0) << qsizetype(2);
        QTest::newRow("empty middle line")
            << three << qsizetype(4) << qsizetype(1) << qsizetype(4) << qsizetype(0);
        QTest::newRow("inside second CR LF")
            << three << qsizetype(5) << qsizetype(1) << qsizetype(4) << qsizetype(0);
        QTest::newRow("last line start")
            << three << qsizetype(6) << qsizetype(2) << qsizetype(6) << qsizetype(3);
        QTest::newRow("text end") << three << qsizetype(9) << qsizetype(2) << qsizetype(6) << qsizetype(3);
        // One past the end the line number still names the last line, but the length drops from 3
        // to 0.
        QTest::newRow("beyond end") << three << qsizetype(10) << qsizetype(2) << qsizetype(6) << qsizetype(0);
        // A final CR LF opens one more line, empty and starting at the end of the text.
        QTest::newRow("after final CR LF")
            << u"ab\r\n"_qs << qsizetype(4) << qsizetype(1) << qsizetype(4) << qsizetype(0);
        // Lengths are in UTF-16 units: the two characters take offsets 0-3, and offset 4 is the
        // CR.
        QTest::newRow("surrogates count two") << u"\U0001F600\U0001F600\r\nx"_qs << qsizetype(4)
                                              << qsizetype(0) << qsizetype(0) << qsizetype(4);
        QTest::newRow("japanese second line")
            << u"日本語\r\n　全角"_qs << qsizetype(6) << qsizetype(1) << qsizetype(5) << qsizetype(3);
    }
    void lineFunctions()
    {
        QFETCH(QString, text);
        QFETCH(qsizetype, offset);
        QFETCH(qsizetype, line);
        QFETCH(qsizetype, lineStart);
        QFETCH(qsizetype, length);
        QCOMPARE(CrLfText::lineFromChar(text, offset), line);
        QCOMPARE(CrLfText::lineIndex(text, line), lineStart);
        // lineLength takes an offset, not a line number, and leaves the CR LF out of its count.
        QCOMPARE(CrLfText::lineLength(text, offset), length);
    }

    void lineCountAndSplit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Even an empty text has one line, so the count doesn't drop to 0.
        QTest::newRow("empty") << QString() << QStringList{QString()};
        QTest::newRow("one line") << u"abc"_qs << QStringList{u"abc"_qs};
        QTest::newRow("final CR LF") << u"a\r\n"_qs << QStringList{u"a"_qs, QString()};
        QTest::newRow("three") << u"a\r\n\r\nb"_qs << QStringList{u"a"_qs, QString(), u"b"_qs};
        // These functions take the text as it stands: without normalize, a lone CR or LF is an
        // ordinary character of its line.
        QTest::newRow("lone breaks are text") << u"a\rb\nc"_qs << QStringList{u"a\rb\nc"_qs};
    }
    void lineCountAndSplit()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(CrLfText::splitLines(text), lines);
        QCOMPARE(CrLfText::lineCount(text), lines.size());
        // Valid lines run from 0 to the count less one; the number just past them and -1 both give
        // -1.
        QCOMPARE(CrLfText::lineIndex(text, lines.size()), qsizetype(-1));
        QCOMPARE(CrLfText::lineIndex(text, -1), qsizetype(-1));
    }

    void positionRounding_data()
    {
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<qsizetype>("down");
        QTest::addColumn<qsizetype>("up");
        // "ab" CR LF "cd": the break is offsets 2-3 and position 2.
        QTest::newRow("before CR") << qsizetype(2) << qsizetype(2) << qsizetype(2);
        // Offset 3 has no position of its own. Rounded down it is 2, in front of the break;
        // rounded up it is 3, the start of "cd".
        QTest::newRow("between CR and LF") << qsizetype(3) << qsizetype(2) << qsizetype(3);
        // Past one break the position is one less than the offset, so 4 gives 3 and 6 gives 5.
        QTest::newRow("after LF") << qsizetype(4) << qsizetype(3) << qsizetype(3);
        QTest::newRow("end") << qsizetype(6) << qsizetype(5) << qsizetype(5);
        // Offsets outside the text are brought to its nearer end: 99 gives 5 and, in the next row,
        // -3 gives 0.
        QTest::newRow("beyond end") << qsizetype(99) << qsizetype(5) << qsizetype(5);
        QTest::newRow("negative") << qsizetype(-3) << qsizetype(0) << qsizetype(0);
    }
    void positionRounding()
    {
        QFETCH(qsizetype, offset);
        QFETCH(qsizetype, down);
        QFETCH(qsizetype, up);
        const QString text = u"ab\r\ncd"_qs;
        QCOMPARE(CrLfText::positionOfOffset(text, offset), down);
        QCOMPARE(CrLfText::positionOfOffset(text, offset, true), up);

        QTextDocument doc;
        doc.setPlainText(CrLfText::toDocument(text));
        QCOMPARE(CrLfDocument::positionOfOffset(&doc, int(offset)), int(down));
        QCOMPARE(CrLfDocument::positionOfOffset(&doc, int(offset), true), int(up));
    }

    // The document view must answer exactly what the text functions answer,
    // for every offset and position of every fixture.
    void documentAgreesWithText_data()
    {
        QTest::addColumn<QString>("text");
        for (const auto &[name, text] : fixtures())
            QTest::newRow(name) << text;
    }
    void documentAgreesWithText()
    {
        QFETCH(QString, text);
        QTextDocument doc;
        doc.setPlainText(CrLfText::toDocument(text));
        // The document holds the normalized text, so the string functions have to be asked about
        // that. The original of "lone CR and LF kept" has fewer characters and would give other
        // offsets.
        const QString stored = CrLfText::normalize(text);
        QCOMPARE(CrLfDocument::text(&doc), stored);
        QCOMPARE(CrLfDocument::textLength(&doc), stored.size());
        QCOMPARE(CrLfDocument::lineCount(&doc), CrLfText::lineCount(stored));
        // The range goes one step outside the text at both ends, so the answers for offsets out of
        // range have to agree too.
        for (int offset = -1; offset <= stored.size() + 1; ++offset) {
            const QByteArray where = "offset " + QByteArray::number(offset);
            QVERIFY2(CrLfDocument::lineFromChar(&doc, offset) == CrLfText::lineFromChar(stored, offset),
                     where);
            QVERIFY2(CrLfDocument::lineLength(&doc, offset) == CrLfText::lineLength(stored, offset), where);
            for (bool up : {false, true}) {
                QVERIFY2(CrLfDocument::positionOfOffset(&doc, offset, up) ==
                             CrLfText::positionOfOffset(stored, offset, up),
                         where);
            }
        }
        // characterCount() includes the separator that ends the last block, so the highest
        // position in this loop is the end of the text.
        for (int position = 0; position < doc.characterCount(); ++position) {
            const int offset = CrLfDocument::offsetOfPosition(&doc, position);
            QCOMPARE(offset, CrLfText::offsetOfPosition(stored, position));
            // From position to offset and back must lead to the same place. The other direction
            // can't promise that, because an offset between CR and LF is rounded.
            QCOMPARE(CrLfDocument::positionOfOffset(&doc, offset), position);
        }
        const QStringList lines = CrLfText::splitLines(stored);
        // Line -1 and the line past the last are included. QStringList::value() gives an empty
        // string for them, so lineText must do the same.
        for (int line = -1; line <= lines.size(); ++line) {
            QCOMPARE(CrLfDocument::lineIndex(&doc, line), CrLfText::lineIndex(stored, line));
            QCOMPARE(CrLfDocument::lineText(&doc, line), lines.value(line));
        }
    }
};

QTEST_MAIN(TstCrLfText)
#include "tst_crlftext.moc"
