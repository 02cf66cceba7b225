#include "ErrorLog.h"

#include "Cp932Codec.h"
#include "DocumentSettings.h"
#include "Folders.h"

#include <QFile>

QString ErrorLog::logPath()
{
    QString folder = Folders::programFolder();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + DocumentSettings::programName() + QStringLiteral(".log");
}

QString ErrorLog::formatLine(const QDateTime &when, const QString &message, const QString &path)
{
    // The short date and time forms of a Japanese desktop, whatever the
    // user's locale, so that one log reads the same on every machine.
    QString line = when.toString(QStringLiteral("yyyy/MM/dd H:mm:ss")) + QLatin1Char(' ') + message;
    if (!path.isEmpty())
        line += QStringLiteral(" \"") + path + QLatin1Char('"');
    return line;
}

QByteArray ErrorLog::encodeLine(const QString &line)
{
    bool ok = false;
    QByteArray bytes = Cp932Codec::encode(line, &ok);
    if (ok)
        return bytes;
    bytes.clear();
    for (const QChar c : line) {
        if (Cp932Codec::canEncode(QStringView(&c, 1)))
            bytes += Cp932Codec::encode(QStringView(&c, 1));
        else
            bytes += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
    }
    return bytes;
}

bool ErrorLog::WriteErrorLog(const QString &message, const QString &path)
{
    QFile file(logPath());
    // Unbuffered, so the whole line goes out in one append: editors that
    // log at the same moment never interleave within a line.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = encodeLine(formatLine(QDateTime::currentDateTime(), message, path)) + "\r\n";
    const bool written = file.write(bytes) == bytes.size();
    file.close();
    return written;
}
