#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// File helpers for the test suites.
namespace TestFiles {

// Writes bytes to folder/name; the path, or "" when the file could not be written.
inline QString write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

// The arguments that the test helper program recorded in file, each ended by NUL.
inline QStringList recordedArguments(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList arguments;
    const QList<QByteArray> parts = f.readAll().split('\0');
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        arguments.append(QString::fromUtf8(parts[i]));
    return arguments;
}

} // namespace TestFiles
