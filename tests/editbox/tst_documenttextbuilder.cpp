/*
 * Fills one QTextDocument through DocumentTextBuilder and another through QTextCursor from the
 * same pieces, then compares the two. The builder's pieces go in with append and the document is
 * ready after finish. compareDocuments goes through both documents block by block and hands the
 * built one's internal trees to checkTree, which needs Qt's private header. Further tests apply
 * equal edits to both, watch the signals of a fill, and cover documents for which canFill says no.
 */
#include <QtTest>

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtGui/private/qtextdocument_p.h>

#include "DocumentTextBuilder.h"

#include <memory>

// A document filled in one step must be the document the text engine makes
// of the same text, and must stay sound through any edit that follows.
class TstDocumentTextBuilder : public QObject
{
    Q_OBJECT
private slots:
    void sameDocumentAsTheEngine_data();
    void sameDocumentAsTheEngine();
    void editsAfterwardsMatchTheEngine();
    void layoutAndWatchersHearOneInsertion();
    void onlyAnEmptyDocumentWithoutUndo();
    void otherDocumentsTakeThePiecesAtTheirEnd();

private:
    using Document = std::unique_ptr<QTextDocument>;
    static Document emptyDocument();
    static Document filledByEngine(const QStringList &pieces);
    static Document filledByBuilder(const QStringList &pieces);
    static void compareDocuments(const QTextDocument &built, const QTextDocument &expected);
    template <class Map> static void checkTree(const Map &map);
    static QStringList manyLines(int count, int pieces);
};

TstDocumentTextBuilder::Document TstDocumentTextBuilder::emptyDocument()
{
    Document document = std::make_unique<QTextDocument>();
    // The document owns its layout. QPlainTextEdit accepts only documents with this kind of
    // layout, which matters where one is shown in a box below.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    // A new QTextDocument keeps an undo history, and canFill refuses such a document.
    document->setUndoRedoEnabled(false);
    return document;
}

TstDocumentTextBuilder::Document TstDocumentTextBuilder::filledByEngine(const QStringList &pieces)
{
    Document document = emptyDocument();
    QTextCursor cursor(document.get());
    for (const QString &piece : pieces) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(piece);
    }
    return document;
}

TstDocumentTextBuilder::Document TstDocumentTextBuilder::filledByBuilder(const QStringList &pieces)
{
    Document document = emptyDocument();
    // On failure QVERIFY returns without a value, which a function returning a Document can't do,
    // so it gets a void lambda. A failure is recorded and the filling goes on.
    [&] { QVERIFY(DocumentTextBuilder::canFill(document.get())); }();
    DocumentTextBuilder builder(document.get());
    for (const QString &piece : pieces)
        builder.append(piece);
    builder.finish();
    return document;
}

// A failed check leaves just this function: the caller goes on, with the test already marked as
// failed.
void TstDocumentTextBuilder::compareDocuments(const QTextDocument &built, const QTextDocument &expected)
{
    // toRawText() keeps separators and U+00A0 as stored, so differences that toPlainText() would
    // even out still show.
    QCOMPARE(built.toRawText(), expected.toRawText());
    QCOMPARE(built.characterCount(), expected.characterCount());
    QCOMPARE(built.blockCount(), expected.blockCount());
    QCOMPARE(built.lineCount(), expected.lineCount());
    // Runs while either document has a block left, so a surplus block at the end of one fails the
    // check instead of going unseen.
    for (QTextBlock a = built.firstBlock(), b = expected.firstBlock(); a.isValid() || b.isValid();
         a = a.next(), b = b.next()) {
        QVERIFY(a.isValid() && b.isValid());
        QCOMPARE(a.position(), b.position());
        QCOMPARE(a.length(), b.length());
        QCOMPARE(a.text(), b.text());
        QCOMPARE(a.blockNumber(), b.blockNumber());
        QCOMPARE(a.firstLineNumber(), b.firstLineNumber());
        // The indexes point into each document's own list of formats. They can be compared because
        // both documents start out alike.
        QCOMPARE(a.blockFormatIndex(), b.blockFormatIndex());
        QCOMPARE(a.charFormatIndex(), b.charFormatIndex());
        QTextBlock::iterator x = a.begin();
        QTextBlock::iterator y = b.begin();
        for (; !x.atEnd() && !y.atEnd(); ++x, ++y) {
            QCOMPARE(x.fragment().position(), y.fragment().position());
            QCOMPARE(x.fragment().text(), y.fragment().text());
            QCOMPARE(x.fragment().charFormatIndex(), y.fragment().charFormatIndex());
        }
        // Both must end together, or one block has a run of text that the other lacks.
        QVERIFY(x.atEnd() && y.atEnd());
    }
    // Finding a block by position, number and line walks the trees down.
    for (int position = 0; position < expected.characterCount(); position += 7)
        QCOMPARE(built.findBlock(position).blockNumber(), expected.findBlock(position).blockNumber());
    // The checks so far use the public interface, where a bad link or colour inside the trees need
    // not show. The private maps of text fragments and blocks are therefore walked as well.
    const QTextDocumentPrivate *d = QTextDocumentPrivate::get(&built);
    checkTree(d->fragmentMap());
    checkTree(d->blockMap());
}

// Walks a tree of the engine from its root: links both ways, the red-black
// rules, and each node's record of the sizes to its left.
template <class Map> void TstDocumentTextBuilder::checkTree(const Map &map)
{
    // The walk takes 0 for red and anything else for black, so this has to agree with the engine's
    // own colour values.
    constexpr quint32 red = 0;
    // The number of sizes kept in a node, read from its type, so that one function serves both
    // maps. Inside decltype the call is not carried out, so no node 1 has to exist.
    constexpr int fields = std::remove_pointer_t<decltype(map.fragment(1))>::size_array_max;
    if (map.numNodes() == 0)
        return;
    // Climbs from the first node by its parent links; the root is the node whose parent is 0.
    quint32 root = map.firstNode();
    while (map.fragment(root)->parent)
        root = map.fragment(root)->parent;
    QVERIFY(map.fragment(root)->color != red);

    struct Walk
    {
        const Map &map;
        int nodes = 0;
        bool sound = true;
        // Returns the black height; sums the subtree's sizes into `sums`.
        int visit(quint32 node, quint32 parent, quint32 *sums)
        {
            // Zeroed before the test for a missing child, because the parent adds these sums in
            // either case.
            std::fill(sums, sums + fields, 0u);
            // Node 0 means no child and counts as a black leaf of height 1, so a single black root
            // has height 2.
            if (!node)
                return 1;
            const auto *f = map.fragment(node);
            ++nodes;
            quint32 left[fields];
            quint32 right[fields];
            const int leftHeight = visit(f->left, node, left);
            const int rightHeight = visit(f->right, node, right);
            const auto isRed = [&](quint32 child) { return child && map.fragment(child)->color == red; };
            // Three rules at once: the parent link matches the way down, both sides have the same
            // black height, and a red node has no red child.
            if (f->parent != parent || leftHeight != rightHeight ||
                (f->color == red && (isRed(f->left) || isRed(f->right))))
                sound = false;
            // A node records the total size of its left subtree. With 8 on the left, 4 in the node
            // and 2 on the right, the record must be 8, and 14 is passed up.
            for (int field = 0; field < fields; ++field) {
                if (f->size_left_array[field] != left[field])
                    sound = false;
                sums[field] = left[field] + f->size_array[field] + right[field];
            }
            return leftHeight + (f->color == red ? 0 : 1);
        }
    } walk{map};
    quint32 sums[fields];
    walk.visit(root, 0, sums);
    // The walk gathers its verdict in a flag because visit returns a number, so QVERIFY can't be
    // used inside it.
    QVERIFY(walk.sound);
    // A node that can't be reached from the root leaves this count short.
    QCOMPARE(walk.nodes, map.numNodes());
    QCOMPARE(int(sums[0]), map.length());
}

QStringList TstDocumentTextBuilder::manyLines(int count, int pieces)
{
    QStringList result;
    QString piece;
    for (int i = 0; i < count; ++i) {
        // Empty lines, long lines and every kind of line end.
        static const char16_t *const ends[] = {u"\r\n", u"\n", u"\r", u"\u2029"};
        piece += QString(i % 5 == 0 ? 0 : i % 37, QChar(u'a' + i % 26)) + QString::fromUtf16(ends[i % 4]);
        // 3000 lines in 3 pieces are cut after each 1000. The cut comes behind a whole line end,
        // so it doesn't part a CR LF. count must be at least pieces, or the divisor would be 0.
        if ((i + 1) % (count / pieces) == 0) {
            result << piece;
            piece.clear();
        }
    }
    // The tail follows the last cut, so with an even division the list has one piece more than
    // asked for, and its last line has no line end.
    result << piece + QStringLiteral("tail");
    return result;
}

void TstDocumentTextBuilder::sameDocumentAsTheEngine_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("nothing") << QStringList{QString()};
    QTest::newRow("one line") << QStringList{QStringLiteral("<p>abc</p>")};
    QTest::newRow("line feed at the end") << QStringList{QStringLiteral("a\n")};
    QTest::newRow("only empty lines") << QStringList{QStringLiteral("\n\n\n")};
    // The closing CR CR LF LF CR is four breaks, because only the second CR has an LF directly
    // behind it.
    QTest::newRow("every line end") << QStringList{
        QStringLiteral("a\r\nb\rc\nd\u2029e\ufdd0f\ufdd1g\r\r\n\n\r")};
    // U+2028 breaks a line inside a block without starting a new one, so this text has two blocks.
    QTest::newRow("line separator stays in its line") << QStringList{QStringLiteral("a\u2028b\nc")};
    // The engine sees one piece at a time, so the CR and the LF count as two breaks here, and the
    // builder must not join them.
    QTest::newRow("CR LF cut between pieces") << QStringList{QStringLiteral("a\r"), QStringLiteral("\nb")};
    // A piece goes on in the line the last one left open, so "b" and "c" form "bc"; the empty
    // piece changes nothing.
    QTest::newRow("pieces with empty ones between")
        << QStringList{QStringLiteral("a\nb"), QStringLiteral("c\n"), QString(), QStringLiteral("d")};
    QTest::newRow("three thousand lines") << manyLines(3000, 3);
}

void TstDocumentTextBuilder::sameDocumentAsTheEngine()
{
    QFETCH(QStringList, pieces);
    const Document built = filledByBuilder(pieces);
    const Document expected = filledByEngine(pieces);
    compareDocuments(*built, *expected);
}

void TstDocumentTextBuilder::editsAfterwardsMatchTheEngine()
{
    const QStringList pieces = manyLines(2000, 4);
    const Document built = filledByBuilder(pieces);
    const Document expected = filledByEngine(pieces);
    // The history starts after the filling, so undoing everything at the end leads back to the
    // filled text and not to an empty document.
    built->setUndoRedoEnabled(true);
    expected->setUndoRedoEnabled(true);

    // The same edits on both, everywhere in the text: typing (new lines
    // too), deleting across lines, undoing and redoing.
    QRandomGenerator random(20261217);
    for (int step = 0; step < 400; ++step) {
        // Kinds 0-3 type, 4-7 delete, 8 undoes and 9 redoes. The random values are drawn before
        // the loop over the two documents, so both get the same edit.
        const int kind = random.bounded(10);
        // Without the final separator, which a cursor can't pass, this is the last valid position.
        // bounded() leaves out its upper limit, hence the + 1 below.
        const int length = expected->characterCount() - 1;
        const int at = random.bounded(length + 1);
        // Cut so that at + span stays within the text; it may be 0, and then nothing is deleted.
        const int span = std::min(length - at, int(random.bounded(300)));
        const QString typed = random.bounded(3) == 0 ? QStringLiteral("x\ny") : QStringLiteral("typed");
        for (QTextDocument *document : {built.get(), expected.get()}) {
            QTextCursor cursor(document);
            cursor.setPosition(at);
            if (kind < 4) {
                cursor.insertText(typed);
            } else if (kind < 8) {
                cursor.setPosition(at + span, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            } else if (kind == 8) {
                document->undo();
            } else {
                document->redo();
            }
        }
        if (step % 50 == 0)
            compareDocuments(*built, *expected);
    }
    compareDocuments(*built, *expected);
    // The engine's history sets the number of steps for both. If the built document recorded its
    // edits differently, the last comparison shows it.
    while (expected->isUndoAvailable()) {
        expected->undo();
        built->undo();
    }
    compareDocuments(*built, *expected);
}

void TstDocumentTextBuilder::layoutAndWatchersHearOneInsertion()
{
    Document document = emptyDocument();
    QSignalSpy changes(document.get(), &QTextDocument::contentsChange);
    QSignalSpy counts(document.get(), &QTextDocument::blockCountChanged);
    DocumentTextBuilder builder(document.get());
    builder.append(QStringLiteral("one\ntwo\n\nfour"));
    builder.finish();

    QCOMPARE(changes.size(), 1);
    // Position 0, nothing removed, 13 added: 3 + 3 + 0 + 4 letters and three breaks of one
    // character each.
    QCOMPARE(changes.at(0), (QVariantList{0, 0, 13}));
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.at(0).at(0).toInt(), 4);
    // The plain-text layout counts a line per block and finds the last one.
    QCOMPARE(document->documentLayout()->documentSize().height(), 4.0);
    QCOMPARE(document->findBlockByLineNumber(3).text(), QStringLiteral("four"));

    QPlainTextEdit box;
    box.setDocument(document.get());
    box.moveCursor(QTextCursor::End);
    QCOMPARE(box.textCursor().blockNumber(), 3);
    QTest::keyClicks(&box, QStringLiteral("!"));
    QCOMPARE(document->lastBlock().text(), QStringLiteral("four!"));
    // Releases the document, which the unique_ptr owns, before the box is destroyed.
    box.setDocument(nullptr);
}

void TstDocumentTextBuilder::onlyAnEmptyDocumentWithoutUndo()
{
    Document document = emptyDocument();
    QVERIFY(DocumentTextBuilder::canFill(document.get()));
    document->setUndoRedoEnabled(true);
    QVERIFY(!DocumentTextBuilder::canFill(document.get()));
    // Off again, so that the text inserted next is the only reason left to refuse.
    document->setUndoRedoEnabled(false);
    QTextCursor(document.get()).insertText(QStringLiteral("x"));
    QVERIFY(!DocumentTextBuilder::canFill(document.get()));
}

void TstDocumentTextBuilder::otherDocumentsTakeThePiecesAtTheirEnd()
{
    const QStringList pieces = manyLines(300, 3);
    // Each pass has one reason for the refusal: text already present without a history, or a
    // history with no text.
    for (const bool undo : {false, true}) {
        // A document with text already, or one keeping its history.
        const QString start = undo ? QString() : QStringLiteral("start\r\n");
        Document built = emptyDocument();
        Document expected = filledByEngine({start});
        QTextCursor(built.get()).insertText(start);
        built->setUndoRedoEnabled(undo);
        expected->setUndoRedoEnabled(undo);
        // A refusal here does not rule the builder out: it still takes the pieces and adds them
        // behind the existing text.
        QVERIFY(!DocumentTextBuilder::canFill(built.get()));
        DocumentTextBuilder builder(built.get());
        for (const QString &piece : pieces) {
            builder.append(piece);
            QTextCursor cursor(expected.get());
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(piece);
        }
        builder.finish();
        compareDocuments(*built, *expected);
        // With a history the added pieces can be undone; without one there is nothing to undo.
        QCOMPARE(built->isUndoAvailable(), undo);
    }
}

QTEST_MAIN(TstDocumentTextBuilder)
#include "tst_documenttextbuilder.moc"
