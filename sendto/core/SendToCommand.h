#pragma once

#include <QString>
#include <QStringList>

// What the Send-To tools make of the items that the file manager or a
// terminal hands them. Nothing here starts a program or shows a window.
class SendToCommand
{
public:
    // The items chosen: the file manager's list of selected paths (one a
    // line, as its scripts receive them) when it is given, else the
    // program's arguments as they are.
    static QStringList selectedItems(const QStringList &arguments, const QString &fileManagerPaths);

    // The items as one command line: joined by single blanks, untrimmed.
    static QString commandLine(const QStringList &items);

    // The arguments that start the editor in the mode of switchText (four
    // characters such as "/DA "): the switch and the trimmed command line,
    // which the editor joins again with one blank. Empty when the trimmed
    // command line is empty: then nothing is to be started.
    static QStringList editorArguments(const QString &switchText, const QStringList &items);

    // The one file that the clipboard tool reads: the command line trimmed
    // and without one pair of enclosing double quotes. A lone double quote
    // names nothing and answers "".
    static QString clipboardToolPath(const QString &commandLine);

    // The message for a start without items.
    static QString noItemsText();
};
