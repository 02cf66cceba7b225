#pragma once

#include <QDateTime>
#include <QString>

// The texts of the date and time insertion menu. The time is written
// "H:mm:ss" and the date "yyyy/MM/dd", as a Japanese desktop writes them.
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
};
