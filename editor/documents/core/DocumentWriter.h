#pragma once

#include "LineEnds.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Writes the editing box's text to a document file in one step: the bytes
// go to a hidden temporary file in the same folder, which then replaces the
// document, so that a failed save leaves the old file as it was and a crash
// leaves at most the hidden file, which the next save of the document takes
// over.
class DocumentWriter
{
public:
    enum class Result
    {
        // The file now holds the text.
        Written,
        // The text holds a character that CP932 cannot hold; nothing written.
        NotEncodable,
        // The file could not be written (folder, permissions, disk).
        Failed,
    };

    struct Outcome
    {
        Result result = Result::Failed;
        // For NotEncodable: the first such character and its 1-based place
        // in the box's text.
        QString character;
        int line = 0;
        int column = 0;
    };

    // The box's text (CR LF) written as CP932 with the file's line ends,
    // followed by one more line end when `finalLineEnd` (the one that
    // reading the file dropped). Nothing else is added or dropped, whatever
    // kind the file had before.
    static Outcome write(const QString &path, const QString &boxText, const LineEnds &ends,
                         bool finalLineEnd);

    // What write() would refuse the text for: Written when every character
    // has a CP932 form, else NotEncodable with the first one that has none.
    static Outcome check(const QString &boxText);

    // For NotEncodable: the sentence that names the character, its line and
    // its column, for the messages that refuse the text.
    static QString describe(const Outcome &outcome);

    // The bytes that write() stores for the text, or nothing when the text
    // holds a character that CP932 cannot hold.
    static std::optional<QByteArray> fileBytes(const QString &boxText, const LineEnds &ends,
                                               bool finalLineEnd);

    // The hidden temporary file of a save of path: ".<name>.qvsave" beside it.
    static QString temporaryPath(const QString &path);

private:
    static bool replaceFile(const QString &path, const std::function<bool(int fd)> &writeBody);
    static bool writeEncoded(int fd, QStringView text, QStringView finalLineEnd);
};
