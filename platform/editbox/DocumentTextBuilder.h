#pragma once

#include <QString>
#include <QStringView>

#include <vector>

class QTextDocument;

// Puts a long plain text into an empty text document in one step.
//
// The text engine takes a text a line at a time and walks its two trees,
// the pieces of text and the lines, a dozen times for each line: 2.3 s for
// the 720,000 lines of a 50 MiB file, however the text is handed over. Here
// the text is gathered with its line breaks already in the engine's form,
// and both trees are then laid down whole and balanced, one pass each. The
// document comes out as the engine's own insertion leaves it: the same
// lines, characters and formats, and it reports the same single change.
//
// This reaches into the engine's private structures, so it is used only
// with the engine this program was built against (see canFill()).
class DocumentTextBuilder
{
public:
    // `document` must be empty and must not change until finish().
    explicit DocumentTextBuilder(QTextDocument *document);

    // Whether `document` can be filled this way: it is empty, and the text
    // engine running is the one whose structures this was built with.
    static bool canFill(const QTextDocument *document);

    // Appends text. A line feed, a carriage return, CR LF, the paragraph
    // separator and the two frame marks each end a line, as with
    // QTextCursor::insertText() given the same piece.
    void append(QStringView text);

    // Hands the gathered text to the document; the builder is spent.
    void finish();

private:
    QTextDocument *m_document;
    // Begins with the separator that ends the document (the engine's own
    // first character), then every line followed by its separator.
    QString m_text;
    std::vector<quint32> m_lineLengths;
    // The line still open at the end of the text so far.
    quint32 m_openLength = 0;
};
