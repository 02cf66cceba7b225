/*
 * Walks the numbered keys from 0 upwards and lets the first empty value end the list, so a gap in
 * the numbering hides everything behind it.
 */
#include "AsciiArtList.h"

#include "NumberedListFile.h"

QStringList AsciiArtList::read(const QString &path)
{
    const NumberedListFile file(path);
    QStringList entries;
    if (!file.exists())
        return entries;
    const QString section = QStringLiteral("AA_CHAR");
    const QString prefix = QStringLiteral("AA");
    for (qint64 n = 0;; ++n) {
        QString value = file.value(section, NumberedListFile::key(n, 4, prefix));
        if (value.isEmpty())
            break;
        entries << std::move(value);
    }
    return entries;
}
