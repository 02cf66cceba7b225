/*
 * Turns the chosen items into one line of text, which becomes either the editor's second argument
 * or the single path that the clipboard tool reads.
 */
#include "SendToCommand.h"

#include "CommonText.h"
#include "VbRuntime.h"

namespace {
const QString kQuote = QStringLiteral("\"");
}

QStringList SendToCommand::selectedItems(const QStringList &arguments, const QString &fileManagerPaths)
{
    // A list of nothing but blanks or line ends counts as not given, and the arguments are used.
    if (fileManagerPaths.trimmed().isEmpty())
        return arguments;
    QStringList items;
    for (const QString &line : fileManagerPaths.split(QLatin1Char('\n'))) {
        // A line end after the last path leaves an empty piece: "/a\n/b\n" splits into "/a", "/b"
        // and "".
        if (!line.isEmpty())
            items.append(line);
    }
    return items;
}

QString SendToCommand::commandLine(const QStringList &items)
{
    return items.join(QLatin1Char(' '));
}

QStringList SendToCommand::editorArguments(const QString &switchText, const QStringList &items)
{
    const QString line = VbRuntime::Trim(commandLine(items));
    if (line.isEmpty())
        return {};
    // The switch "/DA " with the items "a" and "b" gives the two arguments "/DA" and "a b".
    return {switchText.trimmed(), line};
}

QString SendToCommand::clipboardToolPath(const QString &commandLine)
{
    const CommonText text;
    const QString trimmed = VbRuntime::Trim(commandLine);
    // Both delimiters present in one character: there is no text between
    // them, and no file either.
    if (trimmed == kQuote)
        return QString();
    return text.StringSurround(trimmed, false, kQuote, kQuote, 0, true);
}

QString SendToCommand::noItemsText()
{
    return QStringLiteral("ｺﾏﾝﾄﾞﾗｲﾝにｱｲﾃﾑを指定してください");
}
