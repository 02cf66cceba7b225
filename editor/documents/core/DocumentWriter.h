#pragma once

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

    // The box's text (CR LF) written as CP932 with the line-end kind's line
    // ends. A "CR+LF" document gets one CR LF after the text, which its
    // reading drops again; a "CR" or "LF" document is written with its own
    // line ends only, so that every kind reads back as it was saved.
    static Outcome write(const QString &path, const QString &boxText, const QString &kind);

    // The bytes that write() stores for the text, or nothing when the text
    // holds a character that CP932 cannot hold.
    static std::optional<QByteArray> fileBytes(const QString &boxText, const QString &kind);

    // The hidden temporary file of a save of path: ".<name>.qvsave" beside it.
    static QString temporaryPath(const QString &path);

private:
    static bool replaceFile(const QString &path, const std::function<bool(int fd)> &writeBody);
    static bool writeEncoded(int fd, QStringView text, bool finalCrLf);
};
