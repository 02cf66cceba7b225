#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The texts of the date and time insertion menu, and of the status bar's
// clock. The menu writes the time "H:mm:ss" and the date "yyyy/MM/dd", as a
// Japanese desktop writes them.
class DateTimeText
{
public:
    // The text item index (0 to 8) inserts at the moment now; "" for any
    // other index.
    static QString insertion(int index, const QDateTime &now);

    // The time, the date and both together as the platform writes them; a
    // moment at midnight is written as its date alone.
    static QString timeText(const QTime &time);
    static QString dateText(const QDate &date);
    static QString nowText(const QDateTime &now);

    // The clock: the locale's short time form, with the seconds after the
    // minutes where that form leaves them out ("20:09:29" in Japan,
    // "8:09:29 PM" in the United States).
    static QString clockText(const QTime &time, const QLocale &locale);
};
