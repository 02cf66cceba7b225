/*
 * Turns what is typed or stored for a setting into a form the program can use, and refuses or
 * replaces what does not fit. The functions keep no state; an empty optional means the text was
 * refused.
 */
#include "SettingValues.h"

std::optional<int> SettingValues::rectField(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Checking the characters first refuses signs, points and inner blanks, so "+5" fails here
    // although toInt would take it.
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value > MaxRectTwips)
        return std::nullopt;
    return value;
}

QString SettingValues::noBackup()
{
    return QStringLiteral("(なし)");
}

bool SettingValues::isNoBackup(const QString &folder)
{
    const QString text = folder.trimmed();
    return text.isEmpty() || text == noBackup() ||
           text.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 ||
           text.compare(QLatin1String("(null)"), Qt::CaseInsensitive) == 0;
}

QString SettingValues::backupFolderShown(const QString &folder)
{
    return isNoBackup(folder) ? noBackup() : folder;
}

std::optional<QString> SettingValues::instanceLimit(const QString &typed)
{
    bool ok = false;
    const qlonglong value = typed.trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    // Caps the number: "250" gives "99", while "7" is returned as typed, without its outer blanks.
    if (value >= 100)
        return QStringLiteral("99");
    return typed.trimmed();
}

QString SettingValues::switchText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

bool SettingValues::switchOn(const QString &text, bool def)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Every nonzero number is on, so "2" is too; "True" is no number and gives def.
    return ok ? value != 0 : def;
}
