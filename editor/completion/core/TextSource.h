#pragma once

#include <QString>
#include <QStringView>

// Read access to an editing box's text in edit-control offsets (CR LF counts
// two), a piece at a time, so that scans around the caret never build the
// whole text of a large document.
class TextSource
{
public:
    virtual ~TextSource();

    // Number of offsets in the text.
    virtual int length() const = 0;
    // The characters from `offset` (clamped into the text), at most `count`
    // of them; shorter at the end of the text.
    virtual QString chunk(int offset, int count) const = 0;

    // The character at the offset; a null QChar outside the text.
    QChar at(int offset) const;
};

// A TextSource over a text held in memory; the text must outlive it.
class StringTextSource : public TextSource
{
public:
    explicit StringTextSource(QStringView text) : m_text(text) {}

    int length() const override { return int(m_text.size()); }
    QString chunk(int offset, int count) const override;

private:
    QStringView m_text;
};
