/*
 * Stateless conversions between texts typed into the settings dialog or stored in the settings
 * file and the values behind them. The number parsers trim blanks and give nothing, false or the
 * caller's default for text that is no number, while the repairers turn a typed text into the one
 * that is kept. The backup-folder methods share one test, isNoBackup, so that its several
 * spellings come out as the single text from noBackup.
 */
#include "SettingValues.h"

#include "CommonPaths.h"
#include "VbRuntime.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

std::optional<int> SettingValues::rectField(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text) {
        // toInt alone would also take a sign, so "+5" and "-5" are refused here.
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt fails on digits beyond the range of int; 15000 passes and 15001 does not.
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

QString SettingValues::backupFolderRepaired(const QString &typed)
{
    // Tested first, since a "/" added to a no-backup word would make isNoBackup take it for a
    // folder.
    if (isNoBackup(typed))
        return noBackup();
    return CommonPaths().AppPath(typed) + u'/';
}

QString SettingValues::userFilterRepaired(const QString &typed)
{
    return typed.isEmpty() ? QStringLiteral("*.txt;*.htm;*.html") : typed;
}

std::optional<QString> SettingValues::instanceLimit(const QString &typed)
{
    bool ok = false;
    // Read as 64 bits so that 5000000000 still becomes "99"; a number too long even for that gives
    // nothing.
    const qlonglong value = typed.trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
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
    return ok ? value != 0 : def;
}

bool SettingValues::notZero(const QString &text)
{
    // Compared untrimmed, so "", "00" and " 0" read as on.
    return text != u"0";
}

bool SettingValues::wordOn(const QString &text)
{
    return text.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

std::optional<bool> SettingValues::truth(const QString &text)
{
    return VbRuntime::CBool(text);
}

bool SettingValues::truthOn(const QString &text, bool def)
{
    return VbRuntime::toBool(text, def);
}

bool SettingValues::isNumeric(const QString &typed)
{
    bool ok = false;
    typed.trimmed().toDouble(&ok);
    return ok;
}

QString SettingValues::fontStyleText(bool bold, bool italic)
{
    // Neither style gives "(標準) " with the blank at its end, italic alone gives " Italic".
    const QString plain = !bold && !italic ? QStringLiteral("(標準)") : QString();
    return plain + (bold ? QStringLiteral("Bold") : QString()) + QLatin1Char(' ') +
           (italic ? QStringLiteral("Italic") : QString());
}

int SettingValues::fontDialogSize(double shown)
{
    return int(std::nearbyint(shown));
}

QString SettingValues::fontSizeText(double size)
{
    return QString::number(size, 'g', 6);
}

std::optional<QString> SettingValues::reactionSpeedText(int value)
{
    static const QStringList texts{
        QStringLiteral("最高の反応ｽﾋﾟｰﾄﾞ : 処理は高速だが CPへの負担は大"),
        QStringLiteral("標準の反応ｽﾋﾟｰﾄﾞ"),
        QStringLiteral("中間1の反応ｽﾋﾟｰﾄﾞ : 標準で負担がかかるならこのｽﾋﾟｰﾄﾞで"),
        QStringLiteral("中間2の反応ｽﾋﾟｰﾄﾞ"),
        QStringLiteral("最低の反応ｽﾋﾟｰﾄﾞ : 処理は低速だが CPへの負担は小"),
    };
    if (value < 1 || value > texts.size())
        return std::nullopt;
    return texts[value - 1];
}

int SettingValues::hintTimerInterval(double speed)
{
    // Step 5 gives 251 and -3 gives 1; 0.0 stands first so that a NaN also counts as 0.
    const double interval = 1 + 50 * std::max(0.0, speed);
    // Compared as doubles before the cast, because converting a double beyond int's range is
    // undefined.
    return interval < double(std::numeric_limits<int>::max()) ? int(interval)
                                                              : std::numeric_limits<int>::max();
}
