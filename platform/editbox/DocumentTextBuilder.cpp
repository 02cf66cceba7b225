#include "DocumentTextBuilder.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QtGui/private/qfragmentmap_p.h>
#include <QtGui/private/qtextdocument_p.h>
#include <QtGui/private/qtextformat_p.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// The engine keeps its text, and the nodes of its two trees, out of reach
// of other code. An explicit instantiation may name a private member, and
// hands out a pointer to it here.
template <typename Tag, typename Tag::Type Member> struct Reach
{
    friend typename Tag::Type member(Tag) { return Member; }
};

struct TextOf
{
    using Type = QString QTextDocumentPrivate::*;
    friend Type member(TextOf);
};
template struct Reach<TextOf, &QTextDocumentPrivate::text>;

struct PiecesOf
{
    using Type = QFragmentMapData<QTextFragmentData> QFragmentMap<QTextFragmentData>::*;
    friend Type member(PiecesOf);
};
template struct Reach<PiecesOf, &QFragmentMap<QTextFragmentData>::data>;

struct LinesOf
{
    using Type = QFragmentMapData<QTextBlockData> QFragmentMap<QTextBlockData>::*;
    friend Type member(LinesOf);
};
template struct Reach<LinesOf, &QFragmentMap<QTextBlockData>::data>;

// The engine's tree colours.
constexpr quint32 kRed = 0;
constexpr quint32 kBlack = 1;

bool endsLine(char16_t c)
{
    if (c <= u'\r')
        return c == u'\n' || c == u'\r';
    return c >= 0x2029 && (c == 0x2029 || c == 0xfdd0 || c == 0xfdd1);
}

// Lays a red-black tree over nodes 1..count, whose sizes and contents are
// already set, in their order: each node the middle of its range, every
// node black but those of the deepest level when it is not the root. A
// range split at its middle leaves every empty link at one of two depths,
// so every path meets the same number of black nodes.
template <class Node> class TreeLayer
{
public:
    static constexpr int kFields = Node::size_array_max;

    TreeLayer(Node *nodes, quint32 count) : m_nodes(nodes), m_deepest(0)
    {
        for (quint32 rest = count; rest > 1; rest >>= 1)
            ++m_deepest;
    }

    quint32 lay(quint32 first, quint32 last)
    {
        quint32 sums[kFields];
        return lay(first, last, 0, 0, sums);
    }

private:
    quint32 lay(quint32 first, quint32 last, quint32 parent, quint32 depth, quint32 *sums)
    {
        if (first > last) {
            std::fill(sums, sums + kFields, 0u);
            return 0;
        }
        const quint32 middle = first + (last - first) / 2;
        quint32 left[kFields];
        quint32 right[kFields];
        Node &node = m_nodes[middle];
        node.parent = parent;
        node.left = lay(first, middle - 1, middle, depth + 1, left);
        node.right = lay(middle + 1, last, middle, depth + 1, right);
        node.color = depth == m_deepest && depth > 0 ? kRed : kBlack;
        for (int field = 0; field < kFields; ++field) {
            node.size_left_array[field] = left[field];
            sums[field] = left[field] + node.size_array[field] + right[field];
        }
        return middle;
    }

    Node *m_nodes;
    quint32 m_deepest;
};

// Gives `map` room for exactly `count` nodes after its header and returns
// them; the caller fills them in and then calls finishMap().
template <class Node> Node *resizeMap(QFragmentMapData<Node> &map, quint32 count)
{
    auto *nodes = static_cast<Node *>(std::realloc(map.fragments, (size_t(count) + 1) * sizeof(Node)));
    Q_CHECK_PTR(nodes);
    map.fragments = nodes;
    return nodes;
}

template <class Node> void finishMap(QFragmentMapData<Node> &map, quint32 count)
{
    map.head->root = TreeLayer<Node>(map.fragments, count).lay(1, count);
    map.head->node_count = count;
    map.head->allocated = count + 1;
    map.head->freelist = count + 1;
}

template <class Node> void setSizes(Node &node, quint32 size)
{
    node.size_array[0] = size;
    // The other measures (laid-out lines, blocks) count one per node.
    for (int field = 1; field < Node::size_array_max; ++field)
        node.size_array[field] = 1;
}

} // namespace

DocumentTextBuilder::DocumentTextBuilder(QTextDocument *document)
    : m_document(document), m_inOneStep(canFill(document)), m_text(1, QChar::ParagraphSeparator)
{}

bool DocumentTextBuilder::canFill(const QTextDocument *document)
{
    // The private structures are those of the headers built against.
    static const bool sameEngine = std::strcmp(qVersion(), QT_VERSION_STR) == 0;
    return sameEngine && document->characterCount() == 1 && !document->isUndoRedoEnabled();
}

void DocumentTextBuilder::append(QStringView text)
{
    if (!m_inOneStep) {
        QTextCursor cursor(m_document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text.toString());
        return;
    }
    const qsizetype start = m_text.size();
    m_text.resize(start + text.size());
    QChar *out = m_text.data() + start;
    const QChar *in = text.data();
    const QChar *const end = in + text.size();
    quint32 open = m_openLength;
    while (in != end) {
        const char16_t c = (in++)->unicode();
        if (!endsLine(c)) {
            *out++ = QChar(c);
            ++open;
            continue;
        }
        if (c == u'\r' && in != end && in->unicode() == u'\n')
            ++in;
        *out++ = QChar::ParagraphSeparator;
        m_lineLengths.push_back(open);
        open = 0;
    }
    m_openLength = open;
    m_text.truncate(out - m_text.constData());
}

void DocumentTextBuilder::finish()
{
    if (!m_inOneStep)
        return;
    m_lineLengths.push_back(m_openLength);
    const int added = int(m_text.size() - 1);
    if (added <= 0)
        return;

    QTextDocumentPrivate *d = QTextDocumentPrivate::get(m_document);
    // The formats a cursor at the end would give inserted text and lines.
    int charFormat = 0;
    int blockFormat = 0;
    {
        const QTextCursor cursor(m_document);
        QTextCharFormat chars = cursor.charFormat();
        chars.clearProperty(QTextFormat::ObjectType);
        chars.clearProperty(QTextFormat::ObjectIndex);
        charFormat = d->formatCollection()->indexForFormat(chars);
        blockFormat = d->formatCollection()->indexForFormat(cursor.blockFormat());
    }
    QFragmentMapData<QTextFragmentData> &pieces = d->fragmentMap().*member(PiecesOf{});
    QFragmentMapData<QTextBlockData> &lines = d->blockMap().*member(LinesOf{});
    // The empty document's one separator and one line, kept as the last
    // separator and the first line.
    const QTextFragmentData endMark = *pieces.fragment(pieces.root());
    const QTextBlockData firstLine = *lines.fragment(lines.root());

    d->beginEditBlock();
    d->*member(TextOf{}) = std::move(m_text);
    // Recorded as the engine records an insertion, for the layout and for
    // anyone watching the document; the trees are then laid anew.
    d->insert(0, 1, added, charFormat);

    const auto lineCount = quint32(m_lineLengths.size());
    quint32 pieceCount = lineCount;
    for (const quint32 length : m_lineLengths)
        pieceCount += length > 0 ? 1 : 0;

    QTextFragmentData *piece = resizeMap(pieces, pieceCount) + 1;
    QTextBlockData *line = resizeMap(lines, lineCount) + 1;
    const int revision = m_document->revision();
    int at = 1;
    for (quint32 i = 0; i < lineCount; ++i, ++line) {
        const quint32 length = m_lineLengths[i];
        if (length > 0) {
            setSizes(*piece, length);
            piece->stringPosition = at;
            piece->format = charFormat;
            ++piece;
        }
        at += int(length);
        if (i + 1 < lineCount) {
            setSizes(*piece, 1);
            piece->stringPosition = at;
            piece->format = charFormat;
            ++at;
        } else {
            *piece = endMark;
        }
        ++piece;

        if (i == 0) {
            *line = firstLine;
        } else {
            line->initialize();
            line->format = blockFormat;
            line->revision = revision;
        }
        setSizes(*line, length + 1);
    }
    finishMap(pieces, pieceCount);
    finishMap(lines, lineCount);
    m_lineLengths.clear();
    d->endEditBlock();
}
