// The document object: line-end kinds by their status-bar text and back, and
// one change notice per real change.

#include "DocumentState.h"

#include <QSignalSpy>
#include <QTest>

class TstDocumentState : public QObject
{
    Q_OBJECT

private slots:
    void lineEnds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("crlf") << "CR+LF" << int(LineEnd::CrLf) << "CR+LF";
        QTest::newRow("cr") << "CR" << int(LineEnd::Cr) << "CR";
        QTest::newRow("lf") << "LF" << int(LineEnd::Lf) << "LF";
        QTest::newRow("mixed is saved as crlf") << "(不明)" << int(LineEnd::CrLf) << "CR+LF";
        QTest::newRow("empty") << "" << int(LineEnd::CrLf) << "CR+LF";
    }
    void lineEnds()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QCOMPARE(int(DocumentState::lineEndFromText(text)), kind);
        QCOMPARE(DocumentState::lineEndText(LineEnd(kind)), shown);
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
