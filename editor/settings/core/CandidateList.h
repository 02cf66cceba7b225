#pragma once

#include <QString>

#include <vector>

// One of the three candidate lists of the completion pop-up as the settings
// dialog edits it: its rows in the order of the file, the selected row and
// whether the user changed it since it was loaded. No widget is involved;
// the candidate pages show what this holds.
class CandidateList
{
public:
    enum class Kind
    {
        Tags,       // SelectTAG.lib: name, explanation, default tag
        Attributes, // Option.lib: name, explanation, kind text
        Values      // Param.lib: value
    };

    // Row pictures, shared with the completion pop-up's icons.
    static constexpr int TagPicture = 1;
    static constexpr int AttributePicture = 2;
    static constexpr int KeywordPicture = 3;
    static constexpr int EventPicture = 4;
    static constexpr int ValuePicture = 5;

    struct Row
    {
        QString text;
        QString explain; // the tag's or attribute's explanation
        QString third;   // the default tag, or the attribute's kind text
        int picture = TagPicture;

        bool operator==(const Row &) const = default;
    };

    explicit CandidateList(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    // The list's file name in the DataFiles folder.
    static QString fileName(Kind kind);
    // The sections the list's file holds, first section first.
    static QStringList sections(Kind kind);

    // Fills the list from its file, from key "001" up to the first empty
    // name; a missing file leaves the list empty. Answers whether the file
    // was there. Either way the list counts as unchanged.
    bool load(const QString &path);

    const std::vector<Row> &rows() const { return m_rows; }
    int count() const { return int(m_rows.size()); }
    const Row &row(int index) const { return m_rows[size_t(index)]; }

    // The selected row, -1 for none.
    int selected() const { return m_selected; }
    void select(int index);

    // Set by every registration and deletion; the dialog's OK writes only a
    // changed list.
    bool changed() const { return m_changed; }
    void markChanged() { m_changed = true; }

    // The first row from the top whose text equals text without regard to
    // letter case; -1 when none does.
    int find(const QString &text) const;
    // Adds a row at the end and answers its index.
    int append(Row row);
    void replace(int index, Row row);
    void remove(int index);

    // The kind texts of the attribute list and the row an Option.lib name
    // gives ("!!" keyword without its prefix, "on" event handler, else
    // attribute).
    static QString attributeKindText();
    static QString keywordKindText();
    static QString eventKindText();
    static Row attributeRow(const QString &storedName, const QString &explain);
    // The picture of an attribute row with that kind text.
    static int attributePicture(const QString &kindText);

private:
    Kind m_kind;
    std::vector<Row> m_rows;
    int m_selected = -1;
    bool m_changed = false;
};
