#pragma once

#include <QString>

#include <optional>

// The fifteen formats of new documents (0 to 14) and their templates
// DataFiles/NewData<n>.fmtdat in the program folder.
class NewDocuments
{
public:
    static constexpr int FormatCount = 15;
    // The clip-file format, which never takes its template.
    static constexpr int ClipFormat = 10;
    // The format whose extension the user types.
    static constexpr int UserFormat = 11;

    // What the new-document chooser shows of a format.
    struct Row
    {
        QString name;
        QString extension;
        QString comment;
    };

    // The chooser's row of a format 0 to 14.
    static Row row(int format);

    // The extension of a new document's name (".htm"; "" for none). Nothing
    // for the user-defined format, whose extension is asked for.
    static std::optional<QString> extensionOf(int format);
    // The user's answer made an extension: one "." put in front when it does
    // not begin with one; nothing for an empty answer.
    static std::optional<QString> userExtension(const QString &answer);

    // The template file of a format.
    static QString templatePath(int format);
    // The template's text (its one trailing CR LF dropped); "" when it is
    // not asked for, for the clip format, and when it is missing or cannot
    // be read as text.
    static QString templateText(int format, bool tempOpenFlag);

    // The first of folder/無題ext, folder/無題1ext, ... that does not exist.
    static QString untitledName(const QString &folder, const QString &extension);

    // The status message of a new document: "新規作成 (.htm)", or
    // "新規作成 (白紙)" without extension.
    static QString statusMessage(const QString &extension);
};
