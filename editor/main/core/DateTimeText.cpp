/*
 * Formats a moment as text for insertion and for a clock. The insertion forms start from two fixed
 * patterns, so the shorter and Japanese variants are made by cutting or replacing characters of
 * those results. The clock follows the locale's own pattern instead. No state is kept between
 * calls.
 */
#include "DateTimeText.h"

namespace {

// The text with its first separator replaced by first and the next one by
// second ("9:05:07" becomes "9時05分07").
QString withUnits(QString text, QChar separator, QChar first, QChar second)
{
    for (const QChar unit : {first, second}) {
        // A replaced separator no longer matches, so the second pass finds the next one.
        const qsizetype at = text.indexOf(separator);
        if (at >= 0)
            text.replace(at, 1, unit);
    }
    return text;
}

QString japaneseTime(const QTime &time)
{
    return withUnits(DateTimeText::timeText(time), u':', u'時', u'分');
}

} // namespace

QString DateTimeText::timeText(const QTime &time)
{
    return time.toString(QStringLiteral("H:mm:ss"));
}

QString DateTimeText::dateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

QString DateTimeText::nowText(const QDateTime &now)
{
    // Only exact midnight matches: half a second later the text ends in "0:00:00".
    if (now.time() == QTime(0, 0))
        return dateText(now.date());
    return dateText(now.date()) + QLatin1Char(' ') + timeText(now.time());
}

QString DateTimeText::clockText(const QTime &time, const QLocale &locale)
{
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1Char('s'))) {
        const qsizetype minutes = format.indexOf(QStringLiteral("mm"));
        // The separator before "mm" is reused, so "h:mm AP" becomes "h:mm:ss AP"; without a
        // character there, the format stays unchanged.
        if (minutes > 0)
            format.insert(minutes + 2, format.at(minutes - 1) + QStringLiteral("ss"));
    }
    return locale.toString(time, format);
}

QString DateTimeText::insertion(int index, const QDateTime &now)
{
    switch (index) {
    case 0:
        // Drops the two second digits: "9時05分07" becomes "9時05分".
        return japaneseTime(now.time()).chopped(2);
    case 1:
        return japaneseTime(now.time()) + QChar(u'秒');
    case 2:
        return timeText(now.time()).chopped(3);
    case 3:
    case 7:
        return timeText(now.time());
    case 4:
        return withUnits(dateText(now.date()), u'/', u'年', u'月') + QChar(u'日');
    case 5:
    case 8:
        return dateText(now.date());
    case 6:
        return nowText(now);
    default:
        return QString();
    }
}
