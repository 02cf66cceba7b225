#pragma once

#include <QString>

#include <optional>

class Documents;

// Turns a plain text into HTML text: the characters that HTML reads as markup
// become character references and every line break gets a <BR>, optionally
// inside a page skeleton with a title.
class TextToHtml
{
public:
    // The text of a source file with one trailing line break dropped; nothing
    // when the file cannot be read or is not text (a NUL byte or bytes that
    // are not UTF-8).
    static std::optional<QString> readSource(const QString &path);
    // "&" first so that the references made later are not escaped again,
    // line breaks last so that the inserted <BR> keeps its angle brackets.
    static QString convert(const QString &text, bool keepBlanks);
    // The converted text inside <HTML>, <HEAD>, <TITLE> and <BODY>; the title
    // goes in as typed.
    static QString page(const QString &converted, const QString &title);

    struct Request
    {
        QString source;
        // File name of the new document in the working folder.
        QString name;
        bool skeleton = true;
        bool keepBlanks = true;
        QString title;
    };
    // Puts the converted source into the box as a new, unsaved document.
    // False, after telling the user, when the source cannot be read or the
    // box refuses the text; the document is then left as it was.
    static bool open(Documents &documents, const Request &request);
};
