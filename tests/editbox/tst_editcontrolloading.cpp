#include <QtTest>

#include <QSignalSpy>

#include "EditControl.h"
#include "HeapTuning.h"
#include "TextDocumentLoader.h"

#include <QSemaphore>

#include <atomic>
#include <memory>

#include <malloc.h>

// A long text shown first and laid out in the background: what the box
// shows, refuses, keeps and hands over around the swap.
class TstEditControlLoading : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    // First, while the heap is a fresh process's.
    void loadLeavesTheHeapSettingAsItWas();
    void firstLinesAtOnceThenWholeText();
    void inputMeanwhileLandsAtTheCaret_data();
    void inputMeanwhileLandsAtTheCaret();
    void programCallsWaitForTheWholeText();
    void newTextCancelsTheLoad();
    void destroyingTheBoxCancelsTheLoad();
    void readOnlyStateSurvivesTheLoad();
    void wholeTextKeepsFontTabsAndScroll();
    void piecesReadMeanwhileBecomeTheText();
    void droppedPiecesAreForgotten();
    void headShowsBeforeTheRestIsRead_data();
    void headShowsBeforeTheRestIsRead();
    void typingLandsWhileTheRestIsRead();
    void failedReadBringsBackTheOwnText();
    void cancelStopsTheReadOfTheRest_data();
    void cancelStopsTheReadOfTheRest();

private:
    // Counts the paints of the widget it filters.
    class PaintCount : public QObject
    {
    public:
        int count = 0;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            return QObject::eventFilter(watched, event);
        }
    };

    static QString numberedLines(int count);
    // The text in runs of whole lines, each about `size` long.
    static QStringList runsOf(const QString &text, qsizetype size);
    // Shows the head of `text` as a file read so far would, with its first
    // run taken in, and hands the box a reader of the other runs.
    struct RestReader
    {
        QStringList runs;
        std::atomic<int> calls{0};
        std::atomic<bool> fails{false};
        // While set, the reader stops inside its second call until released.
        std::atomic<bool> stopsInside{false};
        std::atomic<bool> inside{false};
        QSemaphore gate;
    };
    void readInBackground(const QString &text, RestReader &reader);
    // Keeps the rest of the text out until release().
    static void holdLoader() { TextDocumentLoader::setPausedForTesting(true); }
    static void release() { TextDocumentLoader::setPausedForTesting(false); }

    std::unique_ptr<EditControl> m_box;
};

QString TstEditControlLoading::numberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("<p>line %1</p>").arg(i);
    return lines.join(QStringLiteral("\r\n"));
}

QStringList TstEditControlLoading::runsOf(const QString &text, qsizetype size)
{
    QStringList runs;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype lineEnd = text.indexOf(u'\n', from + size);
        const qsizetype end = lineEnd < 0 ? text.size() : lineEnd + 1;
        runs << text.sliced(from, end - from);
        from = end;
    }
    return runs;
}

void TstEditControlLoading::readInBackground(const QString &text, RestReader &reader)
{
    reader.runs = runsOf(text, 4000);
    m_box->beginPieces();
    m_box->addPiece(reader.runs.first());
    m_box->showPiecesHead(reader.runs.first());
    m_box->readRestInBackground([&reader](QString &piece) {
        const int call = ++reader.calls;
        if (call == 2 && reader.stopsInside) {
            reader.inside = true;
            reader.gate.acquire();
        }
        if (reader.fails && call == 3)
            return TextDocumentLoader::Step::Failed;
        if (call >= reader.runs.size())
            return TextDocumentLoader::Step::End;
        piece = reader.runs.at(call);
        return TextDocumentLoader::Step::Piece;
    });
}

void TstEditControlLoading::init()
{
    m_box = std::make_unique<EditControl>();
    m_box->resize(400, 300);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TstEditControlLoading::cleanup()
{
    release();
    m_box.reset();
}

void TstEditControlLoading::firstLinesAtOnceThenWholeText()
{
    const QString text = numberedLines(3000);
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    QSignalSpy changed(m_box.get(), &QPlainTextEdit::textChanged);
    holdLoader();
    m_box->setTextInBackground(text);
    QVERIFY(m_box->isLoading());
    QVERIFY(m_box->lineCount() > m_box->visibleLineCount());
    QVERIFY(m_box->lineCount() < 3000);
    QCOMPARE(m_box->lineText(0), QStringLiteral("<p>line 0</p>"));
    QVERIFY(m_box->QPlainTextEdit::isReadOnly());
    QVERIFY(!m_box->isReadOnly());
    changed.clear();
    release();
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(!m_box->isLoading());
    QCOMPARE(m_box->lineCount(), 3000);
    QCOMPARE(m_box->text(), text);
    QCOMPARE(m_box->selStart(), 0);
    QVERIFY(!m_box->isModified());
    QVERIFY(!m_box->QPlainTextEdit::isReadOnly());
    // The swap is no edit.
    QCOMPARE(changed.size(), 0);
}

void TstEditControlLoading::inputMeanwhileLandsAtTheCaret_data()
{
    QTest::addColumn<bool>("inPieces");
    QTest::addColumn<int>("clickedLine");
    // Typed as keys: '\r' is Return, '\b' Backspace, '\x1f' Ctrl+End.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("firstLineMeanwhile");
    // The whole text afterwards: the loaded one with its start replaced
    // and something appended.
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<QString>("by");
    QTest::addColumn<QString>("appended");
    QTest::addColumn<int>("caretAfter"); // -1: at the end

    const QString line0 = QStringLiteral("<p>line 0</p>");
    const QString typed = QStringLiteral("abc\rd");
    const QString typedText = QStringLiteral("abc\r\nd");
    QTest::newRow("typed keys") << false << -1 << typed << QStringLiteral("abc") << QString() << typedText
                                << QString() << 6;
    QTest::newRow("typed keys, text read in pieces")
        << true << -1 << typed << QStringLiteral("abc") << QString() << typedText << QString() << 6;
    QTest::newRow("a click, then a deleted line break")
        << false << 1 << QStringLiteral("\bx") << line0 + QStringLiteral("x<p>line 1</p>")
        << line0 + QStringLiteral("\r\n") << line0 + QStringLiteral("x") << QString() << 14;
    QTest::newRow("a moving key holds what follows")
        << true << -1 << QStringLiteral("ab\x1f\rc") << QStringLiteral("ab") + line0 << QString()
        << QStringLiteral("ab") << QStringLiteral("\r\nc") << -1;
}

// Keys that type, and clicks, work on the first lines at once; anything
// else waits with all that follows it. After the swap the whole text holds
// every change in its place, in order, with the caret where it was.
void TstEditControlLoading::inputMeanwhileLandsAtTheCaret()
{
    QFETCH(bool, inPieces);
    QFETCH(int, clickedLine);
    QFETCH(QString, keys);
    QFETCH(QString, firstLineMeanwhile);
    QFETCH(QString, replaced);
    QFETCH(QString, by);
    QFETCH(QString, appended);
    QFETCH(int, caretAfter);
    const QString text = numberedLines(2000);
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    holdLoader();
    if (inPieces) {
        m_box->beginPieces();
        m_box->addPiece(text);
        m_box->showPiecesHead(text.left(4000));
    }
    m_box->setTextInBackground(text);
    if (clickedLine >= 0) {
        const QRect line = m_box->lineRect(clickedLine);
        QTest::mouseClick(m_box->viewport(), Qt::LeftButton, {}, QPoint(line.left() + 1, line.center().y()));
        QCOMPARE(m_box->lineFromChar(), clickedLine);
    }
    for (QChar key : keys) {
        if (key == u'\r')
            QTest::keyClick(m_box.get(), Qt::Key_Return);
        else if (key == u'\b')
            QTest::keyClick(m_box.get(), Qt::Key_Backspace);
        else if (key == u'\x1f')
            QTest::keyClick(m_box.get(), Qt::Key_End, Qt::ControlModifier);
        else
            QTest::keyClicks(m_box.get(), QString(key));
    }
    QVERIFY(m_box->isLoading());
    QCOMPARE(m_box->lineText(0), firstLineMeanwhile);
    release();
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(text.startsWith(replaced));
    const QString expected = by + text.mid(replaced.size()) + appended;
    QCOMPARE(m_box->text(), expected);
    QCOMPARE(m_box->selStart(), caretAfter < 0 ? expected.size() : caretAfter);
    QCOMPARE(m_box->selLength(), 0);
    QVERIFY(m_box->isModified());
    // What was typed meanwhile is undone as any edit is.
    while (m_box->canUndo())
        m_box->document()->undo();
    QCOMPARE(m_box->text(), text);
}

void TstEditControlLoading::programCallsWaitForTheWholeText()
{
    const QString text = numberedLines(3000);
    m_box->setTextInBackground(text);
    QCOMPARE(m_box->textLength(), text.size());
    QVERIFY(!m_box->isLoading());

    m_box->setTextInBackground(text);
    m_box->select(m_box->lineIndex(0), 0);
    QVERIFY(!m_box->isLoading());
    m_box->setSelText(QStringLiteral("x"));
    QCOMPARE(m_box->text(), QStringLiteral("x") + text);
}

void TstEditControlLoading::newTextCancelsTheLoad()
{
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    holdLoader();
    m_box->setTextInBackground(numberedLines(2000));
    QTest::keyClicks(m_box.get(), QStringLiteral("lost with the old text"));
    release();
    m_box->setText(QStringLiteral("small"));
    QVERIFY(!m_box->isLoading());
    // The worker is joined by now: whatever it posted is already queued.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(loaded.size(), 0);
    QCOMPARE(m_box->text(), QStringLiteral("small"));
    QVERIFY(!m_box->QPlainTextEdit::isReadOnly());
}

void TstEditControlLoading::destroyingTheBoxCancelsTheLoad()
{
    QPointer<QTextDocument> document = m_box->document();
    m_box->setTextInBackground(numberedLines(20000));
    QVERIFY(m_box->isLoading());
    m_box.reset();
    QVERIFY(document.isNull());
    // Whatever the joined worker posted finds no box and no document.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void TstEditControlLoading::readOnlyStateSurvivesTheLoad()
{
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    holdLoader();
    m_box->setTextInBackground(numberedLines(2000));
    m_box->setReadOnly(true);
    QVERIFY(m_box->isReadOnly());
    release();
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(m_box->QPlainTextEdit::isReadOnly());
    m_box->setReadOnly(false);
    QVERIFY(!m_box->QPlainTextEdit::isReadOnly());
}

void TstEditControlLoading::wholeTextKeepsFontTabsAndScroll()
{
    QFont font(QStringLiteral("Monospace"));
    font.setPointSize(15);
    m_box->setFont(font);
    m_box->setTabStops(16);
    const QString text = numberedLines(3000);
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    holdLoader();
    m_box->setTextInBackground(text);
    QPointer<QTextDocument> shown = m_box->document();
    const qreal tabStop = shown->defaultTextOption().tabStopDistance();
    // Scroll bars are no input: the user may look further down meanwhile.
    m_box->verticalScrollBar()->setValue(10);
    QCOMPARE(m_box->firstVisibleLine(), 10);
    release();
    QTRY_COMPARE(loaded.size(), 1);
    QVERIFY(shown.isNull());
    QCOMPARE(m_box->firstVisibleLine(), 10);
    QCOMPARE(m_box->document()->defaultFont(), m_box->font());
    QCOMPARE(m_box->document()->defaultTextOption().tabStopDistance(), tabStop);
    // Laid out in that font, as a box given its text at once lays it out.
    EditControl direct;
    direct.setFont(font);
    direct.setText(numberedLines(2));
    QCOMPARE(m_box->lineHeight(), direct.lineHeight());

    // The whole text is a fresh start: nothing to undo until the first edit.
    QVERIFY(!m_box->canUndo());
    QTest::keyClicks(m_box.get(), QStringLiteral("x"));
    QCOMPARE(m_box->lineText(0), QStringLiteral("x<p>line 0</p>"));
    QVERIFY(m_box->canUndo());
    m_box->undo();
    QCOMPARE(m_box->text(), text);
}

void TstEditControlLoading::piecesReadMeanwhileBecomeTheText()
{
    m_box->setText(QStringLiteral("shown while the file is read"));
    const QString text = numberedLines(3000);
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    m_box->beginPieces();
    // Runs of whole lines, here with line feeds where the text has CR LF.
    const QStringList lines =
        QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    QString run;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        run += lines[i];
        if (i + 1 < lines.size())
            run += u'\n';
        if (run.size() > 5000 || i + 1 == lines.size()) {
            m_box->addPiece(run);
            run.clear();
        }
    }
    QCOMPARE(m_box->text(), QStringLiteral("shown while the file is read"));
    QVERIFY(!m_box->isLoading());
    m_box->setTextInBackground(text);
    QVERIFY(m_box->isLoading());
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(m_box->lineCount(), 3000);
    QCOMPARE(m_box->text(), text);
}

void TstEditControlLoading::droppedPiecesAreForgotten()
{
    const QString text = numberedLines(3000);
    m_box->beginPieces();
    m_box->addPiece(QStringLiteral("from a file that was no text\n"));
    m_box->dropPieces();
    m_box->setTextInBackground(text);
    QCOMPARE(m_box->text(), text);

    // A text short enough to be set at once forgets them too.
    m_box->beginPieces();
    m_box->addPiece(QStringLiteral("from a file that came out short\n"));
    m_box->setText(QStringLiteral("short"));
    m_box->setTextInBackground(text);
    QCOMPARE(m_box->text(), text);
}

void TstEditControlLoading::headShowsBeforeTheRestIsRead_data()
{
    QTest::addColumn<bool>("taken");
    QTest::newRow("the text is taken") << true;
    QTest::newRow("the read comes to nothing") << false;
}

void TstEditControlLoading::headShowsBeforeTheRestIsRead()
{
    QFETCH(bool, taken);
    m_box->setText(QStringLiteral("the box's own text"));
    m_box->setSelStart(4);
    const QString text = numberedLines(3000);
    // What is read so far ends inside a line.
    const qsizetype read = text.indexOf(QStringLiteral("<p>line 200</p>")) + 5;
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    QSignalSpy changed(m_box.get(), &QPlainTextEdit::textChanged);
    PaintCount paints;
    m_box->viewport()->installEventFilter(&paints);
    m_box->beginPieces();
    m_box->addPiece(text.left(text.lastIndexOf(u'\n', read) + 1));
    m_box->showPiecesHead(text.left(read));
    // On screen before the window's events run again: the rest is read first.
    QVERIFY(paints.count > 0);
    QCOMPARE(m_box->lineText(0), QStringLiteral("<p>line 0</p>"));
    QVERIFY(m_box->lineCount() > m_box->visibleLineCount());
    QVERIFY(m_box->lineCount() <= 201);
    QVERIFY(m_box->QPlainTextEdit::isReadOnly());
    QCOMPARE(changed.size(), 0);
    if (taken) {
        m_box->addPiece(text.mid(text.lastIndexOf(u'\n', read) + 1));
        m_box->setTextInBackground(text);
        QTRY_COMPARE(loaded.size(), 1);
        QCOMPARE(m_box->text(), text);
        QVERIFY(!m_box->isModified());
    } else {
        m_box->dropPieces();
        QCOMPARE(m_box->text(), QStringLiteral("the box's own text"));
        QVERIFY(!m_box->QPlainTextEdit::isReadOnly());
        QCOMPARE(changed.size(), 0);
        // The own text is a working box's again.
        m_box->setSelStart(0);
        QTest::keyClicks(m_box.get(), QStringLiteral("x"));
        QCOMPARE(m_box->text(), QStringLiteral("xthe box's own text"));
    }
    QVERIFY(!m_box->isLoading());
}

// The window's thread takes a key while the worker is inside a read of the
// rest: it lands on the head at once, and the whole text starts with it.
void TstEditControlLoading::typingLandsWhileTheRestIsRead()
{
    m_box->setText(QStringLiteral("the box's own text"));
    const QString text = numberedLines(5000);
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    QSignalSpy dropped(m_box.get(), &EditControl::textDropped);
    RestReader reader;
    reader.stopsInside = true;
    readInBackground(text, reader);
    QTRY_VERIFY(reader.inside);
    QVERIFY(m_box->isLoading());
    QTest::keyClicks(m_box.get(), QStringLiteral("q"));
    QCOMPARE(m_box->lineText(0), QStringLiteral("q<p>line 0</p>"));
    QCOMPARE(reader.calls.load(), 2);
    reader.gate.release();
    QTRY_COMPARE(loaded.size(), 1);
    QCOMPARE(dropped.size(), 0);
    QCOMPARE(reader.calls.load(), reader.runs.size());
    QCOMPARE(m_box->text(), QStringLiteral("q") + text);
    QCOMPARE(m_box->selStart(), 1);
    QVERIFY(m_box->isModified());
    QVERIFY(!m_box->QPlainTextEdit::isReadOnly());
}

void TstEditControlLoading::failedReadBringsBackTheOwnText()
{
    m_box->setText(QStringLiteral("the box's own text"));
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    QSignalSpy dropped(m_box.get(), &EditControl::textDropped);
    RestReader reader;
    reader.fails = true;
    readInBackground(numberedLines(5000), reader);
    QTest::keyClicks(m_box.get(), QStringLiteral("lost with the file"));
    QTRY_COMPARE(dropped.size(), 1);
    QCOMPARE(loaded.size(), 0);
    QVERIFY(!m_box->isLoading());
    QCOMPARE(m_box->text(), QStringLiteral("the box's own text"));
    QVERIFY(!m_box->isModified());
    QVERIFY(!m_box->QPlainTextEdit::isReadOnly());
    QTest::keyClicks(m_box.get(), QStringLiteral("x"));
    QCOMPARE(m_box->text(), QStringLiteral("xthe box's own text"));
}

void TstEditControlLoading::cancelStopsTheReadOfTheRest_data()
{
    QTest::addColumn<bool>("destroyed");
    QTest::newRow("the box goes") << true;
    QTest::newRow("another text comes") << false;
}

// The worker waits for the rest when the load is cancelled: it is woken,
// reads no further and is joined, and nothing of the load follows.
void TstEditControlLoading::cancelStopsTheReadOfTheRest()
{
    QFETCH(bool, destroyed);
    m_box->setText(QStringLiteral("the box's own text"));
    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    QSignalSpy dropped(m_box.get(), &EditControl::textDropped);
    RestReader reader;
    holdLoader();
    readInBackground(numberedLines(5000), reader);
    QVERIFY(m_box->isLoading());
    if (destroyed) {
        QPointer<QTextDocument> head = m_box->document();
        m_box.reset();
        QVERIFY(head.isNull());
    } else {
        m_box->setText(QStringLiteral("another"));
        QVERIFY(!m_box->isLoading());
        QCOMPARE(m_box->text(), QStringLiteral("another"));
    }
    QCOMPARE(reader.calls.load(), 0);
    release();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(reader.calls.load(), 0);
    QCOMPARE(loaded.size(), 0);
    QCOMPARE(dropped.size(), 0);
}

// A load maps its big blocks apart from the heap only while it lasts: the
// work after it gets the program's own heap setting back.
void TstEditControlLoading::loadLeavesTheHeapSettingAsItWas()
{
    HeapTuning::apply();
    // Whether a block that no free space of the heap can hold, yet below
    // the program's threshold, gets a mapping of its own.
    const auto mappedApart = [] {
        const std::size_t bytes = mallinfo2().fordblks + 2 * BigBlocksApart::Threshold;
        if (bytes >= HeapTuning::MmapThreshold)
            return false;
        const std::size_t without = mallinfo2().hblks;
        const QByteArray block(qsizetype(bytes), 'x');
        return mallinfo2().hblks > without;
    };
    QVERIFY(mallinfo2().fordblks + 2 * BigBlocksApart::Threshold < HeapTuning::MmapThreshold);
    QVERIFY(!mappedApart());

    QSignalSpy loaded(m_box.get(), &EditControl::textLoaded);
    holdLoader();
    m_box->setTextInBackground(numberedLines(3000));
    QVERIFY(mappedApart());
    release();
    QTRY_COMPARE(loaded.size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!mappedApart());
}

QTEST_MAIN(TstEditControlLoading)
#include "tst_editcontrolloading.moc"
