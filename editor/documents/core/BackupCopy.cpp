#include "BackupCopy.h"

#include "CommonPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

bool BackupCopy::isSwitchedOff(const QString &userBackUp)
{
    const QString value = userBackUp.toUpper();
    return value.isEmpty() || value == QStringLiteral("(なし)") || value == QStringLiteral("(NULL)") ||
           value == QStringLiteral("NULL");
}

QString BackupCopy::copyName(const QString &backupFolder, const QString &documentPath, const QDateTime &when,
                             const QString &digits)
{
    const CommonPaths paths;
    const QString extension = paths.CFile(documentPath, 2);
    QString name = paths.AppPath(backupFolder) + QLatin1Char('/') + paths.CFile(documentPath, 1) +
                   QLatin1Char('[') + when.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QLatin1Char('_') +
                   digits + QLatin1Char(']');
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return name;
}

QString BackupCopy::freeCopyName(const QString &backupFolder, const QString &documentPath,
                                 const QDateTime &when)
{
    QString name;
    do {
        name = copyName(backupFolder, documentPath, when, randomDigits());
    } while (QFileInfo::exists(name) || QFileInfo(name).isSymLink());
    return name;
}

QString BackupCopy::randomDigits()
{
    // Seven digits, as many as a single-precision fraction shows; never 0.
    return QString::number(QRandomGenerator::global()->bounded(1, 10000000));
}

bool BackupCopy::copy(const QString &documentPath, const QString &copyPath)
{
    // QFile::copy never overwrites an entry and copies through a temporary
    // file, so a failure leaves neither a partial copy nor a damaged file.
    return QFile::copy(documentPath, copyPath);
}
