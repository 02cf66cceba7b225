/*
 * Turns a folder, or the folder of a given file, into a sorted list of full paths with one index
 * for the current picture. load() empties the old list before it checks anything, so a failed load
 * leaves no files, while folder() already names the new folder. setIndex() accepts values outside
 * the list; wrapIndex() has to run before current() gives a path for them.
 */
#include "PicList.h"

#include "CommonPaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

void PicList::clear()
{
    m_files.clear();
    m_index = -1;
}

void PicList::sortOrdinal(QStringList &paths)
{
    std::sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) { return a < b; });
}

bool PicList::load(const QString &sDir, QString &errMsg, const Sorter &sort)
{
    const CommonPaths paths;
    clear();
    QString select;
    const QFileInfo info(sDir);
    if (info.isDir()) {
        m_folder = paths.AppPath2(sDir);
    } else {
        m_folder = paths.CPath(sDir, -2);
        select = paths.CFile(sDir, 0);
    }
    const QDir dir(m_folder);
    if (!dir.exists() || !dir.isReadable()) {
        errMsg = sDir + QStringLiteral(" 読み込み時にｴﾗｰが発生しました");
        return false;
    }
    // Names only: hidden files (a leading dot) are left out, as a file
    // manager leaves them out.
    const QStringList names = dir.entryList(QDir::Files, QDir::Unsorted);
    if (names.isEmpty()) {
        errMsg = m_folder + QStringLiteral(" にﾌｧｲﾙが見つかりません");
        return false;
    }
    // Exactly 32767 files still pass, as their indexes 0 to 32766 fit into 16 bits.
    if (names.size() > MaxFiles) {
        errMsg = sDir + QStringLiteral(" 読み込み時にｴﾗｰが発生しました");
        return false;
    }
    const QString base = paths.AppPath(m_folder) + QLatin1Char('/');
    m_files.reserve(names.size());
    for (const QString &name : names)
        m_files.append(base + name);
    // A missing sorter, or one that returns false, falls back to the plain ordinal sort.
    if (!sort || !sort(m_files))
        sortOrdinal(m_files);
    // The first file stays current when the wanted name is not in the list, as with a hidden file.
    m_index = 0;
    if (!select.isEmpty()) {
        for (int i = 0; i < m_files.size(); ++i) {
            if (paths.CFile(m_files[i], 0) == select) {
                m_index = i;
                break;
            }
        }
    }
    errMsg.clear();
    return true;
}

void PicList::wrapIndex()
{
    if (m_files.isEmpty())
        return;
    // With 5 files, index 5 becomes 0 and index -1 becomes 4.
    if (m_index > m_files.size() - 1)
        m_index = 0;
    else if (m_index < 0)
        m_index = int(m_files.size()) - 1;
}

QString PicList::current() const
{
    return m_index >= 0 && m_index < m_files.size() ? m_files[m_index] : QString();
}

QString PicList::itemLine(int width, int height, bool shown) const
{
    const QString head = QString::number(m_index + 1) + QLatin1Char('/') + QString::number(m_files.size()) +
                         QStringLiteral(" ： ") + current();
    if (!shown)
        return head + QStringLiteral(" - 未対応形式");
    return head + QStringLiteral(" - ") + QString::number(width) + QStringLiteral("Pixel x ") +
           QString::number(height) + QStringLiteral("Pixel");
}
