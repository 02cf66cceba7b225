/*
 * Keeps the texts in one process-wide hash behind a read-write lock: lookups may run side by side,
 * while inserting and clearing wait for sole access.
 */
#include "StringResources.h"

#include <QHash>
#include <QReadWriteLock>

namespace {

struct Table
{
    QReadWriteLock lock;
    QHash<int, QString> texts;
};

Table &table()
{
    static Table t;
    return t;
}

} // namespace

void StringResources::insert(int id, const QString &text)
{
    QWriteLocker locker(&table().lock);
    table().texts.insert(id, text);
}

void StringResources::insert(std::initializer_list<std::pair<int, QString>> entries)
{
    // Held over the whole list, so that a reader sees none of the entries or all of them.
    QWriteLocker locker(&table().lock);
    for (const auto &[id, text] : entries)
        table().texts.insert(id, text);
}

QString StringResources::text(int id, bool *found)
{
    QReadLocker locker(&table().lock);
    const auto it = table().texts.constFind(id);
    const bool there = it != table().texts.cend();
    if (found)
        *found = there;
    return there ? *it : QString(QLatin1String(""));
}

void StringResources::clear()
{
    QWriteLocker locker(&table().lock);
    table().texts.clear();
}
