/*
 * Supplies the font picker's rows and sizes and finds the entries that match a preset font and
 * size.
 */
#include "FontChoice.h"

#include "FontSubstitutions.h"

QString FontChoice::defaultName()
{
    return QStringLiteral("ＭＳ ゴシック");
}

const QStringList &FontChoice::sizes()
{
    static const QStringList list{"8",  "9",  "10", "11", "12", "14", "16", "18",
                                  "20", "22", "24", "26", "28", "36", "48", "72"};
    return list;
}

int FontChoice::sizeIndex(int points)
{
    // The search relies on ascending sizes: 13 passes "12" at index 4, stops at "14" and returns
    // 4.
    int chosen = 0;
    for (int i = 1; i < sizes().size(); ++i) {
        if (points < sizes()[i].toInt())
            break;
        chosen = i;
    }
    return chosen;
}

QStringList FontChoice::rows(const QStringList &installed)
{
    QStringList list = FontSubstitutions::families();
    for (const QString &family : installed) {
        if (!list.contains(family))
            list << family;
    }
    return list;
}

int FontChoice::rowOf(const QStringList &rows, const QString &name)
{
    if (rows.isEmpty())
        return -1;
    // All rows are tried for the wanted name before any is tried for the default face.
    for (const QString &wanted : {name, defaultName()}) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].compare(wanted, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return 0;
}
