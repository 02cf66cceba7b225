// The document object: line-end kinds as the status bar shows them, and one
// change notice per real change.

#include "DocumentState.h"

#include <QSignalSpy>
#include <QTest>

class TstDocumentState : public QObject
{
    Q_OBJECT

private slots:
    void lineEnds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("crlf") << int(LineEnd::CrLf) << "CR+LF";
        QTest::newRow("cr") << int(LineEnd::Cr) << "CR";
        QTest::newRow("lf") << int(LineEnd::Lf) << "LF";
        QTest::newRow("mixed") << int(LineEnd::Mixed) << "(不明)";
    }
    void lineEnds()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QCOMPARE(LineEnds::text(LineEnd(kind)), shown);
    }

    // Choosing a kind forgets a mixed file's own line ends, and the change
    // is noticed even when only those differ.
    void mixedLineEndsAreState()
    {
        DocumentState doc;
        QSignalSpy spy(&doc, &DocumentState::changed);
        doc.setLineEnds(LineEnds(LineEnd::Mixed, QStringLiteral("\r\n")));
        doc.setLineEnds(LineEnds(LineEnd::Mixed, QStringLiteral("\n\r")));
        QCOMPARE(spy.count(), 2);
        doc.setLineEnd(LineEnd::Lf);
        QCOMPARE(doc.lineEnds(), LineEnds(LineEnd::Lf));
        QCOMPARE(doc.lineEnds().after(1), QStringLiteral("\n"));
    }

    void changeNoticesOnlyForChanges()
    {
        DocumentState doc;
        QSignalSpy spy(&doc, &DocumentState::changed);
        doc.setPath("/a.htm");
        doc.setPath("/a.htm");
        doc.setLineEnd(LineEnd::Lf);
        doc.setReadOnly(false);
        doc.setModified(true);
        QCOMPARE(spy.count(), 3);
        QCOMPARE(doc.path(), QStringLiteral("/a.htm"));
        QCOMPARE(doc.lineEnd(), LineEnd::Lf);
        QVERIFY(doc.isModified());
    }
};

QTEST_MAIN(TstDocumentState)
#include "tst_documentstate.moc"
