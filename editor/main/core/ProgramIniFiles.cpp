/*
 * Reads, writes and deletes settings files by path. Reading takes the program's own files by name
 * and others by path; writing always goes by path and may report a failure.
 */
#include "ProgramIniFiles.h"

#include "CommonSettings.h"
#include "Folders.h"
#include "ProfileCache.h"
#include "ProfileFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The name GetINI takes for the program's own settings file, or "" when the
// path names another file.
QString ownSettingsName(const QString &path)
{
    const QFileInfo info(path);
    // The match is exact: "a.b.ini" in the program folder gives "a.b", while "a.INI" gives
    // nothing.
    if (info.suffix() != QLatin1String("ini") || info.absolutePath() != Folders::programFolder())
        return QString();
    return info.completeBaseName();
}

} // namespace

QString ProgramIniFiles::read(const QString &path, const QString &section, const QString &key,
                              const QString &def)
{
    const CommonSettings settings;
    const QString own = ownSettingsName(path);
    if (!own.isEmpty())
        return settings.GetINI(own, section, key, def);
    return settings.GetINIex(2, path, section, key, def);
}

bool ProgramIniFiles::write(const QString &path, const QString &section, const QString &key,
                            const std::optional<QString> &value)
{
    if (CommonSettings().SetINIex(2, path, section, key, value) != 0)
        return true;
    // Text that cannot be written at all is no fault of the file, so it fails without a report; an
    // absent value needs no check.
    const bool textWritable = ProfileFile::isWritableText(section) && ProfileFile::isWritableText(key) &&
                              (!value || ProfileFile::isWritableText(*value));
    if (m_reporter && !m_reported && textWritable && !ownSettingsName(path).isEmpty()) {
        // Set before the call, so a failing write made by the reporter does not report again.
        m_reported = true;
        m_reporter(path);
    }
    return false;
}

bool ProgramIniFiles::removeFile(const QString &path)
{
    // A file already absent counts as removed.
    const bool removed = !QFile::exists(path) || QFile::remove(path);
    // Read at once after this, the file must be gone already.
    ProfileCache::instance().forget(path);
    return removed;
}
