#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Takes one HTML tag apart into its name and its attributes, lets them be
// edited and puts the tag back together. Blanks, tabs and line breaks
// between the parts are normalised to single blanks and a single-quoted
// value is written with double quotes, but the inside of a quoted value is
// never touched: the tag that comes back means what the user wrote.
class TagAnalysis
{
public:
    // The same codes mark the attribute candidates of the add panel.
    enum Kind
    {
        Attribute = 50, // name=value
        Event = 60,     // name=value whose name begins with "on"
        Keyword = 90,   // a word without value
    };

    struct Node
    {
        QString key;  // name + suffix, with "*" behind when it has a value
        QString name; // the attribute name as written ("_" and "-" included)
        QString text; // name=value, or the keyword
        Kind kind = Keyword;
        bool hasValue() const { return kind != Keyword; }
    };

    // Analyses "<...>" (the brackets may be missing). False for a closing
    // tag or a tag without name; the nodes are then empty. Unless
    // `keepBaseline`, the result becomes the state that isChanged compares to.
    bool analyse(QStringView tag, bool keepBaseline = false);

    QString name() const { return m_name; }
    // True when a quoted value is never closed inside the tag: the tag's
    // real end then lies beyond its ">", and putting it back together from
    // its parts would join attributes into the open value.
    bool hasOpenQuote() const { return m_openQuote; }
    const std::vector<Node> &nodes() const { return m_nodes; }
    // The tag's inside as it would be written back: the name and every
    // node's text, one blank apart.
    QString inside() const;
    // True when the inside differs from the one of the last analysis.
    bool isChanged() const { return inside() != m_baseline; }

    // A node's new text from an in-place edit: a node with value keeps its
    // name and takes the part after the first "=" as its value, quoted; a
    // keyword takes the text as typed. False for a bad index.
    bool editText(int index, const QString &newText);
    bool remove(int index);
    // Adds an attribute from the add panel. `listKind` is the kind of the
    // name's candidate row, 0 when the name is not a candidate. Returns the
    // new node's index, -1 when the name is empty.
    int add(const QString &name, const QString &value, int listKind);
    // True when an attribute of that name exists, letter case ignored.
    bool hasAttribute(const QString &name) const;

    // "_" and n with at least four digits.
    static QString NodeKeySuffix(qint64 n);
    // left := text before the first "=", right := text after it; without
    // "=", left := "" and right := the whole text.
    static bool SplitAtEqualSign(const QString &text, QString &left, QString &right);
    // The value trimmed of blanks and put in double quotes unless it
    // already stands in them.
    static QString quoted(const QString &value);

    // The entry of a tag name in SelectTAG.lib, letter case ignored.
    struct Listing
    {
        bool found = false;
        QString explain;
        QString defaultTag;
    };
    static Listing lookUp(const QString &selectTagPath, const QString &name);
    // The window title for an analysed tag.
    static QString title(const QString &name, const QString &explain);

private:
    void addNode(const QString &name, const QString &text, Kind kind);

    QString m_name;
    std::vector<Node> m_nodes;
    QString m_baseline;
    qint64 m_counter = 0;
    bool m_openQuote = false;
};
