#include "TextSlots.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

QString TextSlots::path(const QString &documentPath, int n) const
{
    return m_folder + QLatin1Char('/') + QFileInfo(documentPath).fileName() + QStringLiteral(".s0") +
           QString::number(n);
}

bool TextSlots::save(const QString &documentPath, int n, const QString &text) const
{
    if (n < 0 || n >= count() || !QDir().mkpath(m_folder))
        return false;
    QSaveFile file(path(documentPath, n));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QString> TextSlots::load(const QString &documentPath, int n) const
{
    if (n < 0 || n >= count())
        return std::nullopt;
    QFile file(path(documentPath, n));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

QString TextSlots::caption(const QString &documentPath, int n) const
{
    const QFileInfo info(path(documentPath, n));
    if (!info.exists())
        return QString::number(n) + QStringLiteral(": ------------");
    return QString::number(n) + QStringLiteral(": [") +
           QLocale::system().toString(info.lastModified(), QLocale::ShortFormat) + QLatin1Char(']');
}

int TextSlots::defaultSlot(const QString &stored)
{
    bool number = false;
    const int n = stored.trimmed().toInt(&number);
    return (number && n >= 0 && n < count()) ? n : 0;
}
