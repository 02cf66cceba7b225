#pragma once

#include <QDateTime>
#include <QString>

// The editor's error log Quorvo.log beside the program: one line per event,
// CP932, each ended by CR LF. Nothing in the program reads it; it is for the
// user, and it grows without limit.
class ErrorLog
{
public:
    // The log file's full path.
    static QString logPath();

    // Appends "date time message" and, when the path is not empty,
    // ' "path"'. False when the line could not be written; no other file is
    // touched then.
    static bool WriteErrorLog(const QString &message, const QString &path);

    // The line that WriteErrorLog writes at the given moment, without its CR LF.
    static QString formatLine(const QDateTime &when, const QString &message, const QString &path);

    // The line's CP932 bytes. A character that CP932 cannot hold (a file
    // name may have one) is written as "\u" and four hexadecimal digits, so
    // that the line stays readable and nothing is lost.
    static QByteArray encodeLine(const QString &line);
};
