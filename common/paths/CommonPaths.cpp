/*
 * Splits and joins path strings and answers questions about the entries they name on disk. The
 * class has no state of its own, so each answer comes from the arguments and from what the file
 * system and environment hold at the time of the call. CPath is the base of CDir, RelaPath and
 * MakeDirectory, which pass -2 to get the folder part whether or not it exists. Details shown to
 * the user start from two helpers, folderSize for totals and attributesOf for attribute bits.
 * FileEdit hands its work to ShellFileOperation.
 */
#include "CommonPaths.h"

#include "FileTypeNames.h"
#include "Folders.h"
#include "OwnFileIcons.h"
#include "ShellFileOperation.h"
#include "VbRuntime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QRandomGenerator>

#include <optional>
#include <unistd.h>

namespace {

// QFileInfo::exists follows links and is false for one whose target is gone, so the link itself is
// tested too; otherwise a taken name would pass as free.
bool entryExists(const QString &path)
{
    QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Total size of every file below the folder; nothing when a folder inside
// cannot be read, as the total would then be wrong.
std::optional<qint64> folderSize(const QString &folder)
{
    QDir dir(folder);
    if (!dir.isReadable())
        return std::nullopt;
    qint64 total = 0;
    const auto entries =
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // Links are left out: one that points to a folder above would make the recursion endless,
        // and its target is not stored here.
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            auto inner = folderSize(entry.filePath());
            if (!inner)
                return std::nullopt;
            total += *inner;
        } else {
            total += entry.size();
        }
    }
    return total;
}

// No value means a missing path, while 0 means an entry that has none of the attributes.
// GetFileAttribute relies on the difference.
std::optional<qint32> attributesOf(const QString &path)
{
    // "name/" names the same folder as "name".
    QFileInfo info(Folders::normalForm(path));
    if (!info.exists())
        return std::nullopt;
    qint32 bits = 0;
    if (!info.isWritable())
        bits |= CommonPaths::FileAttributeReadOnly;
    if (info.fileName().startsWith(u'.'))
        bits |= CommonPaths::FileAttributeHidden;
    // Devices and sockets are neither folder nor regular file and get neither bit.
    if (info.isDir())
        bits |= CommonPaths::FileAttributeDirectory;
    else if (info.isFile())
        bits |= CommonPaths::FileAttributeArchive;
    return bits;
}

QString randomDigits()
{
    // A float holds every multiple of 1/2^24 below 1 exactly, so the quotient never rounds up to
    // 1. A text that does not start with "0." is dropped and a new number drawn, as mid(2) must
    // cut off just that prefix.
    for (;;) {
        // A single-precision number in [0, 1), written as its digits after "0.".
        float value = float(QRandomGenerator::global()->bounded(1 << 24)) / float(1 << 24);
        QString text = VbRuntime::numberText(value);
        if (text.startsWith(QStringLiteral("0.")))
            return text.mid(2);
    }
}

} // namespace

QString CommonPaths::AppPath(const QString &Path) const
{
    return Path.endsWith(u'/') ? Path.left(Path.size() - 1) : Path;
}

QString CommonPaths::AppPath2(const QString &Path) const
{
    return Path == QStringLiteral("/") ? Path : AppPath(Path);
}

QString CommonPaths::CRoot(const QString &Path, qint16 Flag) const
{
    if (Flag == 1 || !VbRuntime::Trim(Path).startsWith(u'/'))
        return QString();
    return QStringLiteral("/");
}

QString CommonPaths::CPath(const QString &Path, qint16 Flags) const
{
    const QString p = VbRuntime::Trim(Path);
    const qsizetype k = p.lastIndexOf(u'/');
    // For "/x" the last "/" is at 0 and left(0) would be empty, so the root is written out.
    const QString folder = k < 0 ? p : k == 0 ? QStringLiteral("/") : p.left(k);
    // An existing folder wins over every flag. A folder part without "/" ("docs" of "docs/a.txt")
    // is a bare name to PathExists, which also looks for it in the program folder and along PATH.
    if (k >= 0 && PathExists(folder))
        return folder;
    switch (Flags) {
    case -998:
        return QString();
    case -1:
        return Path;
    case 1:
        return GetSystemDirectory(Folders::Windows);
    case 2:
        return GetSystemDirectory(Folders::MyDocuments);
    case 3:
        return AppPath2(Folders::programFolder());
    case 4:
        return GetSystemDirectory(Folders::System);
    case 5:
        return GetSystemDirectory(Folders::ProgramFiles);
    case 6:
        return GetSystemDirectory(Folders::Desktop);
    default:
        return folder;
    }
}

QString CommonPaths::CFile(const QString &Path, qint16 Flag01) const
{
    const QString p = VbRuntime::Trim(Path);
    const QString name = p.mid(p.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Without a dot the flag plays no part. With one, the last dot decides: "a.tar.gz" splits into
    // "a.tar" and "gz", and ".profile" into "" and "profile".
    if (dot < 0)
        return name;
    if (Flag01 == 1)
        return name.left(dot);
    if (Flag01 == 2)
        return name.mid(dot + 1);
    return name;
}

QString CommonPaths::CFile2(const QString &Path) const
{
    const QString p = VbRuntime::Trim(Path);
    const QString root = p.startsWith(u'/') ? QStringLiteral("/") : QString();
    const QString rest = p.mid(root.size());
    // Two separators or more put the last one at index 1 or higher, so last - 1 below cannot
    // become -1, which would search from the end. For "/a/b/c/f" the rest is "a/b/c/f", last is 5,
    // before is 3, and "c/f" remains.
    if (rest.count(u'/') < 2)
        return p;
    const qsizetype last = rest.lastIndexOf(u'/');
    const qsizetype before = rest.lastIndexOf(u'/', last - 1);
    return root + QStringLiteral(".../") + rest.mid(before + 1);
}

QString CommonPaths::CDir(const QString &Path, bool Flag01) const
{
    // "/a/b/c.txt" gives the folder "/a/b" and so "b"; an item of the root gives "".
    const QString s = Flag01 ? Path : CPath(Path, -2);
    return s.mid(s.lastIndexOf(u'/') + 1);
}

QString CommonPaths::RelaPath(const QString &BasePath, const QString &ItemPath, const QString &Scs) const
{
    if (CRoot(BasePath, 0) != CRoot(ItemPath, 0))
        return QString();
    // AppPath turns "/" into "", so the root also ends up with one "/" here, not two.
    const QString base = AppPath(CPath(BasePath, -2)) + u'/';
    qsizetype common = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        // Only prefixes that end in "/" count, so "/a/b/" and "/a/bc" share just "/a/". For the
        // base file "/a/b/x.txt" and the item "/a/c/y.txt", common is 3, one "/" is left in "b/",
        // and the answer is "./../c/y.txt".
        if (base[i] == u'/' && QStringView(ItemPath).left(i + 1) == QStringView(base).left(i + 1))
            common = i + 1;
    }
    QString answer = QStringLiteral("./");
    answer += QStringLiteral("../").repeated(QStringView(base).mid(common).count(u'/'));
    answer += QStringView(ItemPath).mid(common);
    // "\" asks for the platform's own separator, which "/" already is.
    if (Scs.size() == 1 && Scs != QStringLiteral("/") && Scs != QStringLiteral("\\"))
        answer.replace(u'/', Scs[0]);
    return answer;
}

bool CommonPaths::PathExists(const QString &FullPath) const
{
    if (FullPath.isEmpty())
        return false;
    if (FullPath.contains(u'/'))
        return QFileInfo::exists(FullPath);
    QStringList places{Folders::programFolder(), QDir::currentPath(), Folders::systemFolder()};
    // An empty part of PATH would become "/" + name below and look in the root, so such parts are
    // skipped.
    places += qEnvironmentVariable("PATH").split(u':', Qt::SkipEmptyParts);
    for (const QString &place : places) {
        if (QFileInfo::exists(place + u'/' + FullPath))
            return true;
    }
    return false;
}

DocumentKind CommonPaths::FileTypeReturn(const QString &FileName) const
{
    const QString ext = CFile(FileName, 2).toUpper();
    if (ext.isEmpty())
        return DocumentKind::None;
    if (ext == u"TXT")
        return DocumentKind::Text;
    if (ext == u"HTM" || ext == u"HTML")
        return DocumentKind::Html;
    if (ext == u"C" || ext == u"H" || ext == u"CPP")
        return DocumentKind::CSource;
    if (ext == u"BAS" || ext == u"FRM" || ext == u"CLS" || ext == u"CTR")
        return DocumentKind::BasicSource;
    if (ext == u"AAT")
        return DocumentKind::AsciiArt;
    return DocumentKind::Other;
}

QString CommonPaths::GetSystemDirectory(qint32 DirectorFlag) const
{
    return AppPath2(Folders::specialFolder(DirectorFlag));
}

QString CommonPaths::GetLongPath(const QString &ShortPath) const
{
    return !ShortPath.isEmpty() && entryExists(ShortPath) ? ShortPath : QString();
}

QString CommonPaths::GetShortPath(const QString &LongPath) const
{
    return GetLongPath(LongPath);
}

bool CommonPaths::DLLCheckReturn(QString &sDllFileName) const
{
    if (sDllFileName.isEmpty())
        return false;
    // Works on a copy, so the caller's argument stays unchanged when nothing is found.
    QString name = sDllFileName;
    if (name.endsWith(QStringLiteral(".dll"), Qt::CaseInsensitive))
        name = name.left(name.size() - 4) + QStringLiteral(".so");
    QStringList candidates;
    if (name.contains(u'/'))
        candidates << name;
    else
        candidates << Folders::programFolder() + u'/' + name << Folders::systemFolder() + u'/' + name;
    for (const QString &candidate : candidates) {
        QFileInfo info(candidate);
        if (info.exists() && !info.isDir()) {
            sDllFileName = QDir::cleanPath(info.absoluteFilePath());
            return true;
        }
    }
    return false;
}

qint16 CommonPaths::MakeDirectory(const QString &FullPath) const
{
    const QString folder = CPath(FullPath, -2);
    // Tested before the absolute check, so a relative folder that already exists answers 1.
    if (QFileInfo(folder).isDir())
        return 1;
    if (!folder.startsWith(u'/'))
        return 0;
    return Folders::ensureFolder(folder) ? 1 : 0;
}

bool CommonPaths::DriveExists(const QString &dDrive) const
{
    return dDrive == QStringLiteral("/");
}

QString CommonPaths::SameFileName(const QString &FilePath, const QString &FileName,
                                  const QString &FileExt) const
{
    const QString stem = AppPath(FilePath) + u'/' + FileName;
    // Tries "a.txt", "a1.txt", "a2.txt" and so on. Nothing is created, so the name is free only as
    // of the test.
    for (qint64 n = 0;; ++n) {
        const QString candidate = stem + (n == 0 ? QString() : QString::number(n)) + FileExt;
        if (!entryExists(candidate))
            return candidate;
    }
}

QString CommonPaths::GetRandomFileName(const QString &FileSection, const QString &FileType,
                                       const QString &FileExe, const QString &folder) const
{
    // An empty folder must stay empty, as adding "/" would test the root instead of the current
    // folder. The answer is the name without this folder; the caller joins the two.
    const QString place = folder.isEmpty() ? QString() : AppPath(folder) + u'/';
    for (;;) {
        const QString name =
            FileSection + u'(' + FileType + u'_' + randomDigits() + QStringLiteral(").") + FileExe;
        if (!entryExists(place + name))
            return name;
    }
}

QString CommonPaths::GetFileSizeFormat(const QString &sFilePath) const
{
    QFileInfo info(sFilePath);
    if (sFilePath.isEmpty() || !info.exists())
        return QString();
    const std::optional<qint64> size = info.isDir() ? folderSize(sFilePath) : std::optional(info.size());
    if (!size)
        return QStringLiteral("?.?? MB  (?,??? byte)");
    // The units are decimal: 1,500,000 bytes gives "1.50 MB  (1,500,000 byte)".
    const bool kilo = *size < 1000000;
    const double scaled = double(*size) / (kilo ? 1000.0 : 1000000.0);
    return VbRuntime::Format(scaled, u"###,###,##0.00") +
           (kilo ? QStringLiteral(" KB  (") : QStringLiteral(" MB  (")) +
           VbRuntime::Format(*size, u"###,###,##0") + QStringLiteral(" byte)");
}

QString CommonPaths::GetFileType(const QString &sFilePath) const
{
    if (sFilePath.isEmpty() || !QFileInfo::exists(sFilePath))
        return QString();
    return FileTypeNames::japanese(QMimeDatabase().mimeTypeForFile(sFilePath)).left(80);
}

QPixmap CommonPaths::GetFileIcon(const QString &sFilePath, qint32 Icon) const
{
    // Pictures need the GUI application; a console tool gets no icon.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QPixmap();
    QFileInfo info(sFilePath);
    if (sFilePath.isEmpty() || !info.exists())
        return QPixmap();
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // The generic icon is the fallback for a theme without the exact one; the open folder below
    // falls back to the icon found here.
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (info.isDir() && (Icon & 2))
        icon = QIcon::fromTheme(QStringLiteral("folder-open"), icon);
    const int side = (Icon & 1) ? 16 : 32;
    if (icon.isNull())
        return info.isDir() ? OwnFileIcons::folder(side) : OwnFileIcons::file(side);
    return icon.pixmap(side, side);
}

QString CommonPaths::GetFileDateTimeFormat(const QString &sFilePath) const
{
    QFileInfo info(sFilePath);
    if (sFilePath.isEmpty() || !info.exists())
        return QString();
    return info.lastModified().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

bool CommonPaths::IsFileAttribute(const QString &sFilePath, qint32 FileAttribute) const
{
    if (sFilePath.isEmpty())
        return false;
    // A missing path counts as having no attributes, so every test on it is false.
    return (attributesOf(sFilePath).value_or(0) & FileAttribute) != 0;
}

QString CommonPaths::GetFileAttribute(const QString &sFilePath) const
{
    if (sFilePath.isEmpty())
        return QString();
    const std::optional<qint32> bits = attributesOf(sFilePath);
    if (!bits)
        return QString();
    if (*bits == 0)
        return QStringLiteral("Normal");
    // The text follows the order of this table. Each name ends in two characters that separate it
    // from the next.
    static const std::pair<qint32, const char *> names[] = {
        {FileAttributeReadOnly, "ReadOnly  "}, {FileAttributeHidden, "Hidden  "},
        {FileAttributeSystem, "System  "},     {FileAttributeDirectory, "Directory & "},
        {FileAttributeArchive, "Archive  "},
    };
    QString text;
    for (const auto &[bit, name] : names) {
        if (*bits & bit)
            text += QLatin1String(name);
    }
    // Removes the separator after the last name: "ReadOnly  Archive  " becomes "ReadOnly
    // Archive", and "Directory & " becomes "Directory ".
    text.chop(2);
    return text;
}

// A symbolic link is removed itself, and its target stays.
bool CommonPaths::KillFile(const QString &File) const
{
    if (File.isEmpty())
        return false;
    // unlink never expands patterns and refuses folders.
    return ::unlink(QFile::encodeName(File).constData()) == 0;
}

bool CommonPaths::FileEdit(quintptr hWnd, qint32 fEdit, const QString &FromPath, const QString &ToPath,
                           qint32 lFlags) const
{
    Q_UNUSED(hWnd);
    // splitList stops at the first empty name, so an empty FromPath gives an empty list and run
    // answers false. Only the low 16 bits of the flags are passed on.
    return ShellFileOperation::run(fEdit, ShellFileOperation::splitList(FromPath),
                                   ShellFileOperation::splitList(ToPath), lFlags & 0xFFFF);
}
