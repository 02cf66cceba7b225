#include "TagAnalysis.h"

#include "NumberedListFile.h"

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// One blank-separated part of a tag. `equal` is the offset of the "=" that
// joins a name to its value, -1 for a word without value.
struct Word
{
    QString text;
    qsizetype equal = -1;
};

// Reads the tag's inside word by word. Every loop moves forward by at least
// one character, so a scan ends on any input, including a quote, tag or
// comment that is never closed.
class WordReader
{
public:
    explicit WordReader(QStringView text) : m_text(text) {}

    bool atEnd()
    {
        skipSpace();
        return m_pos >= m_text.size();
    }

    // A plain word: everything up to the next blank.
    QString plain()
    {
        skipSpace();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !isSpace(m_text[m_pos]))
            ++m_pos;
        return m_text.sliced(start, m_pos - start).toString();
    }

    // An attribute word: blanks around its first "=" are dropped and a
    // quoted part, which may hold blanks, is copied unchanged.
    Word attribute()
    {
        skipSpace();
        Word word;
        for (;;) {
            readRun(word);
            if (word.equal >= 0 || word.text.isEmpty())
                break;
            const qsizetype next = nextNonSpace(m_pos);
            if (next >= m_text.size() || m_text[next] != u'=')
                break;
            m_pos = next;
        }
        return word;
    }

    // True once a quote that opens a quoted part was found without its
    // closing quote.
    bool sawOpenQuote() const { return m_openQuote; }

private:
    void skipSpace() { m_pos = nextNonSpace(m_pos); }

    qsizetype nextNonSpace(qsizetype from) const
    {
        while (from < m_text.size() && isSpace(m_text[from]))
            ++from;
        return from;
    }

    void readRun(Word &word)
    {
        // A quote opens a quoted part only at the start of a word or value.
        bool partStart = true;
        while (m_pos < m_text.size() && !isSpace(m_text[m_pos])) {
            const QChar c = m_text[m_pos];
            if (isQuote(c) && partStart && readQuoted(word)) {
                partStart = false;
                continue;
            }
            word.text += c;
            ++m_pos;
            partStart = c == u'=';
            if (c == u'=' && word.equal < 0) {
                word.equal = word.text.size() - 1;
                m_pos = nextNonSpace(m_pos);
            }
        }
    }

    // A quoted part whose closing quote exists; a single-quoted one is
    // written with double quotes when it holds none itself.
    bool readQuoted(Word &word)
    {
        const QChar quote = m_text[m_pos];
        const qsizetype close = m_text.indexOf(quote, m_pos + 1);
        if (close < 0) {
            m_openQuote = true;
            return false;
        }
        const QStringView body = m_text.sliced(m_pos + 1, close - m_pos - 1);
        const QChar written = (quote == u'\'' && !body.contains(u'"')) ? QChar(u'"') : quote;
        word.text += written;
        word.text += body;
        word.text += written;
        m_pos = close + 1;
        return true;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    bool m_openQuote = false;
};

QStringView stripBrackets(QStringView tag)
{
    tag = tag.trimmed();
    if (tag.startsWith(u'<'))
        tag = tag.sliced(1);
    if (tag.endsWith(u'>'))
        tag.chop(1);
    return tag;
}

} // namespace

bool TagAnalysis::analyse(QStringView tag, bool keepBaseline)
{
    m_nodes.clear();
    m_counter = 0;
    WordReader reader(stripBrackets(tag));
    m_name = reader.plain();
    const bool ok = !m_name.isEmpty() && !m_name.startsWith(u'/');
    if (ok) {
        // A comment's text is prose: its words are kept as they stand.
        const bool comment = m_name.startsWith(QStringLiteral("!--"));
        while (!reader.atEnd()) {
            if (comment) {
                const QString word = reader.plain();
                addNode(word, word, Keyword);
                continue;
            }
            const Word word = reader.attribute();
            if (word.equal > 0) {
                const QString name = word.text.left(word.equal);
                addNode(name, word.text, name.startsWith(QStringLiteral("on")) ? Event : Attribute);
            } else {
                addNode(word.text, word.text, Keyword);
            }
        }
    } else {
        m_name.clear();
    }
    m_openQuote = reader.sawOpenQuote();
    if (!keepBaseline)
        m_baseline = inside();
    return ok;
}

void TagAnalysis::addNode(const QString &name, const QString &text, Kind kind)
{
    Node node;
    node.name = name;
    node.text = text;
    node.kind = kind;
    node.key = name + NodeKeySuffix(m_counter++) + (kind == Keyword ? QString() : QStringLiteral("*"));
    m_nodes.push_back(node);
}

QString TagAnalysis::inside() const
{
    QString text = m_name;
    for (const Node &node : m_nodes) {
        if (node.text.isEmpty())
            continue;
        text += u' ';
        text += node.text;
    }
    return text;
}

bool TagAnalysis::editText(int index, const QString &newText)
{
    if (index < 0 || index >= int(m_nodes.size()))
        return false;
    Node &node = m_nodes[size_t(index)];
    if (node.hasValue()) {
        QString left, right;
        SplitAtEqualSign(newText, left, right);
        node.text = node.name + u'=' + quoted(right);
    } else {
        node.text = newText;
        node.name = newText.section(u'=', 0, 0);
    }
    return true;
}

bool TagAnalysis::remove(int index)
{
    if (index < 0 || index >= int(m_nodes.size()))
        return false;
    m_nodes.erase(m_nodes.begin() + index);
    return true;
}

int TagAnalysis::add(const QString &name, const QString &value, int listKind)
{
    if (name.isEmpty())
        return -1;
    const bool event = name.size() >= 2 && name.startsWith(QStringLiteral("on"));
    Kind kind = Keyword;
    if (listKind == Attribute || listKind == Event)
        kind = Kind(listKind);
    else if (listKind != Keyword && (!value.isEmpty() || event))
        kind = event ? Event : Attribute;
    addNode(name, kind == Keyword ? name : name + u'=' + quoted(value), kind);
    return int(m_nodes.size()) - 1;
}

bool TagAnalysis::hasAttribute(const QString &name) const
{
    for (const Node &node : m_nodes) {
        if (node.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString TagAnalysis::NodeKeySuffix(qint64 n)
{
    return u'_' + QStringLiteral("%1").arg(n, 4, 10, QChar(u'0'));
}

bool TagAnalysis::SplitAtEqualSign(const QString &text, QString &left, QString &right)
{
    const qsizetype equal = text.indexOf(u'=');
    left = equal < 0 ? QString() : text.left(equal);
    right = equal < 0 ? text : text.mid(equal + 1);
    return true;
}

QString TagAnalysis::quoted(const QString &value)
{
    const QString trimmed = value.trimmed();
    if (trimmed.size() >= 2 && trimmed.startsWith(u'"') && trimmed.endsWith(u'"'))
        return trimmed;
    return u'"' + trimmed + u'"';
}

TagAnalysis::Listing TagAnalysis::lookUp(const QString &selectTagPath, const QString &name)
{
    Listing listing;
    const NumberedListFile file(selectTagPath);
    for (qint64 k = 1;; ++k) {
        const QString key = NumberedListFile::key(k, 3);
        const QString entry = file.value(QStringLiteral("NAME"), key);
        if (entry.isEmpty())
            break;
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            listing.found = true;
            listing.explain = file.value(QStringLiteral("EXPLAIN"), key);
            listing.defaultTag = file.value(QStringLiteral("DEFTAG"), key);
            break;
        }
    }
    return listing;
}

QString TagAnalysis::title(const QString &name, const QString &explain)
{
    QString text = QStringLiteral("解析 ") + name;
    if (!explain.isEmpty())
        text += QStringLiteral(" / ") + explain;
    return text;
}
