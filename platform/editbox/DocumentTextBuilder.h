#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class QTextDocument;

// Appends a plain text, perhaps long, to a text document; into an empty
// document it goes in one step.
//
// The text engine takes a text a line at a time and walks its two trees,
// the pieces of text and the lines, a dozen times for each line: 2.3 s for
// the 720,000 lines of a 50 MiB file, however the text is handed over. Here
// the text is gathered with its line breaks already in the engine's form,
// and both trees are then laid down whole and balanced, one pass each. The
// document comes out as the engine's own insertion leaves it: the same
// lines, characters and formats, and it reports the same single change.
//
// That reaches into the engine's private structures, so it is done only
// where canFill() says so; anywhere else each piece goes in at the end of
// the document through a text cursor, as it comes.
class DocumentTextBuilder
{
public:
    // `document` must not change but through the builder until finish().
    explicit DocumentTextBuilder(QTextDocument *document);

    // Whether `document` can be filled in one step: it is empty, keeps no
    // undo history, and the text engine running is the one whose
    // structures this was built with.
    static bool canFill(const QTextDocument *document);

    // Appends text. A line feed, a carriage return, CR LF, the paragraph
    // separator and the two frame marks each end a line, as with
    // QTextCursor::insertText() given the same piece.
    void append(QStringView text);

    // Hands the gathered text to the document; the builder is spent.
    void finish();

private:
    QTextDocument *m_document;
    bool m_inOneStep;
    // Begins with the separator that ends the document (the engine's own
    // first character), then every line followed by its separator.
    QString m_text;
    std::vector<quint32> m_lineLengths;
    // The line still open at the end of the text so far.
    quint32 m_openLength = 0;
};
