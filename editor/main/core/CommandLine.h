#pragma once

#include <QString>
#include <QStringList>

// The editor's command line: one text, classified into a stand-alone switch
// or a start mode. Nothing here touches a window or a file except the
// existence test that tells an absolute path from an invalid switch.
class CommandLine
{
public:
    // Switches recognised as the first four characters of the untrimmed line.
    enum class StandAlone
    {
        None,
        SL,
        CI,
        CL,
        DA,
        AC
    };

    // Start modes chosen for every line that is not a stand-alone switch.
    enum StartMode
    {
        Empty = 0,
        Document = 100,
        NewPage = 200,
        RecentPage = 300,
        Invalid = -1
    };

    // The program's arguments joined by single blanks, neither trimmed nor
    // quoted: the one text that the start-up works on.
    static QString fromArguments(const QStringList &arguments);

    // The stand-alone switch that the line begins with, letter case included.
    static StandAlone standAloneSwitch(const QString &commLine);

    // The argument of a stand-alone switch: the rest of the line, trimmed and
    // with one pair of enclosing double quotes removed.
    static QString switchArgument(const QString &commLine);

    // Blanks at both ends removed, then one pair of double quotes when the
    // text both begins and ends with one.
    static QString unquote(const QString &text);

    // True when the (trimmed, unquoted) argument asks for the usage box.
    static bool isUsageRequest(const QString &argument);

    // The start mode of a trimmed, unquoted argument. A text that begins with
    // "/" is a document path when it reads as an absolute path: its first
    // folder name holds no blank and another "/" follows, or the path exists.
    static StartMode startMode(const QString &argument);

    // The text of the usage box, lines joined with CR LF.
    static QString usageText();

    // Text and title of the warning for an invalid switch.
    static QString invalidSwitchText(const QString &argument);
    static QString invalidSwitchTitle();
};
