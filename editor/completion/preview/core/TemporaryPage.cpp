/*
 * Writes page text to disk, either to a file of the object's own, which it reuses and finally
 * deletes, or to a named file that stays.
 */
#include "TemporaryPage.h"

#include "Folders.h"
#include "PageText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

TemporaryPage::~TemporaryPage()
{
    remove();
}

bool TemporaryPage::write(const QString &text, const QString &folder)
{
    const QString where = folder.isEmpty() ? Folders::temporaryFolder() : folder;
    if (!Folders::ensureFolder(where, true))
        return false;
    // Later writes to the same folder reuse the file and its path. A different folder removes the
    // old file first, so one object owns one file at most.
    if (m_path.isEmpty() || !m_path.startsWith(where + QLatin1Char('/'))) {
        remove();
        QTemporaryFile file(where + QStringLiteral("/HTMLTempFile-XXXXXX.htm"));
        // QTemporaryFile only supplies a unique name here; its own removal is off because the file
        // must outlive this block.
        file.setAutoRemove(false);
        if (!file.open())
            return false;
        m_path = file.fileName();
    }
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = PageText::pageFileBytes(text);
    return file.write(bytes) == bytes.size() && file.flush();
}

bool TemporaryPage::writeFile(const QString &path, const QString &text)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // A reader never sees half a page: the file is replaced in one step.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = PageText::pageFileBytes(text);
    // After a short write, commit is not reached and the earlier file stays as it was.
    return file.write(bytes) == bytes.size() && file.commit();
}

void TemporaryPage::remove()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
    m_path.clear();
}
