#include "CommonSettings.h"

#include "Cp932Codec.h"
#include "Folders.h"
#include "ProfileFile.h"
#include "VbRuntime.h"

#include <QFileInfo>

#include <cstring>

namespace {

// The reading buffers hold 256 and 1024 bytes with their terminating NUL.
constexpr qsizetype kIniLimit = 255;
constexpr qsizetype kIniExLimit = 1023;

// The file name of GetINI: the program's own settings file.
constexpr int kOwnSettingsMode = 0;
// The full-path mode, as WIN.INI is read.
constexpr int kFullPathMode = 2;

QString cutAtNul(QString text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

// The folder and the name joined with one "/", also when the folder is the root.
QString joinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace

const QString &CommonSettings::iniPath(int Mode, const QString &siniPathName)
{
    if (Mode == 2)
        return siniPathName;
    static const QString none;
    if (Mode != 0 && Mode != 1)
        return none;
    // Lists are read key after key from one file: the last path made is
    // kept rather than built again for every key.
    struct Resolved
    {
        int mode = -1;
        QString name;
        QString folder;
        QString path;
    };
    thread_local Resolved last;
    const QString &folder = Folders::programFolder();
    // The caller passes the same strings key after key: shared data answers
    // without comparing the texts.
    const bool sameName = siniPathName.isSharedWith(last.name) && siniPathName.size() == last.name.size();
    const bool sameFolder = folder.isSharedWith(last.folder) && folder.size() == last.folder.size();
    if (last.mode != Mode || (!sameName && last.name != siniPathName) ||
        (!sameFolder && last.folder != folder)) {
        const QString path =
            joinPath(folder, Mode == 0 ? siniPathName + QStringLiteral(".ini") : siniPathName);
        last = Resolved{Mode, siniPathName, folder, path};
    }
    return last.path;
}

QString CommonSettings::readValue(const QString &path, const QString &sSection, const QString &sKey,
                                  const QString &Def, qsizetype maxBytes)
{
    // Lists are read key by key: the value is decoded straight from the
    // parsed file, with no copy of its bytes on the way.
    // The file read last is kept, so that a list read key by key does not
    // copy its path for every key.
    thread_local ProfileFile file{QString()};
    if (!path.isSharedWith(file.path()) || path.size() != file.path().size())
        file = ProfileFile(path);
    const auto bytes = file.valueView(sSection, sKey);
    if (!bytes)
        return cutAtNul(Cp932Codec::truncateText(Def, maxBytes));
    const QByteArrayView kept = bytes->first(Cp932Codec::truncatedSize(*bytes, maxBytes));
    // Hardly any value holds a NUL: the bytes are searched faster than the text.
    if (!std::memchr(kept.data(), '\0', size_t(kept.size())))
        return Cp932Codec::decode(kept);
    return cutAtNul(Cp932Codec::decode(kept));
}

int CommonSettings::writeValue(const QString &path, const QString &sSection,
                               const std::optional<QString> &sKey, const std::optional<QString> &sValue)
{
    ProfileFile file(path);
    bool ok = false;
    if (!sKey)
        ok = file.removeSection(sSection);
    else if (!sValue)
        ok = file.removeKey(sSection, *sKey);
    else
        ok = file.setValue(sSection, *sKey, *sValue);
    return ok ? 1 : 0;
}

QString CommonSettings::GetINI(const QString &siniName, const QString &sSection, const QString &sKey,
                               const QString &Def) const
{
    return readValue(iniPath(kOwnSettingsMode, siniName), sSection, sKey, Def, kIniLimit);
}

int CommonSettings::SetINI(const QString &siniName, const QString &sSection,
                           const std::optional<QString> &sKey, const std::optional<QString> &sValue) const
{
    return writeValue(iniPath(kOwnSettingsMode, siniName), sSection, sKey, sValue);
}

QString CommonSettings::GetINIex(int Mode, const QString &siniPathName, const QString &sSection,
                                 const QString &sKey, const QString &Def) const
{
    return readValue(iniPath(Mode, siniPathName), sSection, sKey, Def, kIniExLimit);
}

int CommonSettings::SetINIex(int Mode, const QString &siniPathName, const QString &sSection,
                             const std::optional<QString> &sKey, const std::optional<QString> &sValue) const
{
    return writeValue(iniPath(Mode, siniPathName), sSection, sKey, sValue);
}

QString CommonSettings::GetWindowsAppPathForWinINI(int AppFlag) const
{
    QString key;
    if (AppFlag == 1)
        key = QStringLiteral("PBrush");
    else if (AppFlag == 2)
        key = QStringLiteral("Wordpad.Document.1");
    else
        return QString();

    const QString winIni = joinPath(Folders::windowsFolder(), QStringLiteral("WIN.INI"));
    const QString entry = GetINIex(kFullPathMode, winIni, QStringLiteral("embedding"), key, QString());
    if (entry.isEmpty())
        return QString();
    const QStringList fields = entry.split(u',');
    if (fields.size() < 3)
        return QString();
    const QString program = VbRuntime::Trim(fields.at(2));
    // The long form of a path that exists; nothing for one that does not.
    const QFileInfo info(program);
    if (program.isEmpty() || !info.exists())
        return QString();
    return info.absoluteFilePath();
}
