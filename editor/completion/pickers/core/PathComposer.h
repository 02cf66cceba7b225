#pragma once

#include <QString>

// Composes the reference to a chosen file that the path picker hands back:
// the absolute path, the path relative to the document, the bare name, or an
// "http://" or "file://" address, written with "/" or "\" as separator.
class PathComposer
{
public:
    // The picker's option numbers of the forms and the separators.
    enum Form
    {
        NoForm = -1,
        Absolute = 0,
        Relative = 1,
        NameOnly = 4,
        Http = 5,
        FileUrl = 6,
    };
    enum Separator
    {
        Backslash = 2,
        Slash = 3,
    };

    struct Input
    {
        Form form = Absolute;
        Separator separator = Slash;
        QString folder;   // the listed folder, as the folder tree reports it
        QString name;     // the chosen file's name; "" when none is chosen
        QString basePath; // the document the result is written into
        QString fullPath; // the chosen file's full path; "" while none is loaded
    };

    // The composed result; "" when nothing can be composed (no file chosen, or
    // no relative path between the two). NoForm answers `current` unchanged.
    static QString compose(const Input &input, const QString &current = QString());

    // True for the forms that are addresses: they are always written with "/".
    static bool locksSeparator(Form form) { return form == Http || form == FileUrl; }

    // The base field's text for a document that is not on disk (new or
    // unsaved): the notice with the document's file name in double quotes.
    static QString newDocumentText(const QString &documentPath);

    // The full path of a name in a folder ("/" for the root).
    static QString join(const QString &folder, const QString &name);
};
