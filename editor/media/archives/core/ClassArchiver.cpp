/*
 * Lists, extracts, packs and converts archives; the task calls answer true or false and leave the
 * user's text in m_errorMessage. Extraction, packing and conversion first check their paths and
 * the presence flags copied in the constructor, then hand the work to a back-end and turn its
 * Outcome into a message. Those three also record a command line that nothing here runs. A listing
 * is a walk with state: OpenArchive() creates the reader, repeated GetArchive() calls step it and
 * fill the current-entry fields, and CloseArchive() drops it before another can be opened.
 */
#include "ClassArchiver.h"

#include "ArchiveExtractor.h"
#include "CabWriter.h"
#include "CommonPaths.h"
#include "Folders.h"
#include "LzhWriter.h"
#include "PackList.h"
#include "SelfExtractor.h"
#include "ZipWriter.h"

#include <QFileInfo>
#include <QObject>
#include <QVariant>

#include <archive.h>

#include <algorithm>
#include <array>

using ArchiveTypes::Outcome;

namespace {

// Library presence by number 1 to 7 (index 0 unused).
std::array<bool, 8> &presence()
{
    // One table for the whole process, returned by reference so that setLibraryPresent() can write
    // into it. Each number counts as present until it is switched off.
    static std::array<bool, 8> present = {false, true, true, true, true, true, true, true};
    return present;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString folderArgument(const QString &folder)
{
    return CommonPaths().AppPath(folder) + QLatin1Char('/');
}

// Disables the caller's window while a command runs.
class WindowLock
{
public:
    // A null window is accepted and leaves both ends of the lock without effect.
    explicit WindowLock(QObject *window) : m_window(window)
    {
        if (m_window)
            m_window->setProperty("enabled", false);
    }
    // Runs on every way out of the enclosing block, so the window is usable again before the
    // caller goes on to build its message.
    ~WindowLock()
    {
        if (m_window)
            m_window->setProperty("enabled", true);
    }

private:
    QObject *m_window;
};

// Whether the archive's path names the packed file or folder itself. (A
// folder's walk leaves the archive's path out of what it packs.)
bool isTheItem(const QString &archivePath, const QString &item)
{
    // canonicalFilePath() is empty for a path that does not exist, hence the exists() test first.
    // Comparing canonical paths also catches the same item reached through a symbolic link or a
    // ".." part.
    const QFileInfo archive(archivePath);
    return archive.exists() && archive.canonicalFilePath() == QFileInfo(item).canonicalFilePath();
}

} // namespace

// Presence is copied here once: a later setLibraryPresent() does not change what this object packs
// or extracts, though GetVersion() asks the shared table each time. Packing ZIP needs numbers 7
// and 5 together, and reading RAR needs 6 and 4.
ClassArchiver::ClassArchiver()
    : m_lzhDllExists(libraryPresent(1)), m_unzipDllExists(libraryPresent(2)),
      m_zipDllExists(libraryPresent(7) && libraryPresent(5)), m_cabDllExists(libraryPresent(3)),
      m_rarDllExists(libraryPresent(6) && libraryPresent(4))
{}

ClassArchiver::~ClassArchiver()
{
    CloseArchive(nullptr);
}

// Numbers outside 1 to 7 are ignored, which keeps the index inside the table.
void ClassArchiver::setLibraryPresent(qint32 Dll, bool present)
{
    if (Dll >= 1 && Dll <= 7)
        presence()[std::size_t(Dll)] = present;
}

bool ClassArchiver::libraryPresent(qint32 Dll)
{
    return Dll >= 1 && Dll <= 7 && presence()[std::size_t(Dll)];
}

QString ClassArchiver::destinationName(const QString &archivePath)
{
    return ArchiveExtractor::destinationName(archivePath);
}

QString ClassArchiver::selfExtractorExtension()
{
    return QStringLiteral("run");
}

QString ClassArchiver::stubPath()
{
    return Folders::programFolder() + QStringLiteral("/QvSfxStub");
}

// Answers for reading an archive. ZIP therefore looks at the unzip flag here, while Archive()
// tests m_zipDllExists for writing one.
bool ClassArchiver::kindPresent(qint32 kind) const
{
    switch (kind) {
    case ArchiveTypes::Lzh:
        return m_lzhDllExists;
    case ArchiveTypes::Zip:
        return m_unzipDllExists;
    case ArchiveTypes::Cab:
        return m_cabDllExists;
    case ArchiveTypes::Rar:
        return m_rarDllExists;
    default:
        return false;
    }
}

// A ZIP kind names the library that unpacks. The packing side has no kind of its own, so Archive()
// passes 0 to reach the default branch.
QString ClassArchiver::missingLibraryText(qint32 kind) const
{
    static const QString missing = QStringLiteral("が見つかりません");
    switch (kind) {
    case ArchiveTypes::Lzh:
        return GetDllName(1) + missing;
    case ArchiveTypes::Zip:
        return GetDllName(2) + missing;
    case ArchiveTypes::Cab:
        return GetDllName(3) + missing;
    case ArchiveTypes::Rar:
        return GetDllName(6) + QStringLiteral("と") + GetDllName(4) + missing;
    default:
        // ZIP packing.
        return GetDllName(7) + QStringLiteral("か") + GetDllName(5) + missing;
    }
}

// Answers the kind number, or 0 when the file is no supported archive or its library is marked
// absent. Success clears m_errorMessage, so callers set their own text after this call, not before
// it.
qint32 ClassArchiver::IsArchive(const QString &ArchiveFile, bool ExistsCheck, qint32 ArchiveCheck)
{
    Q_UNUSED(ArchiveCheck);
    if (ExistsCheck && !CommonPaths().PathExists(ArchiveFile)) {
        m_errorMessage = QStringLiteral("圧縮ﾌｧｲﾙが見つかりません");
        return 0;
    }
    // With no kind readable, the answer would be 0 whatever the file holds, so it is not opened at
    // all.
    if (!m_lzhDllExists && !m_unzipDllExists && !m_cabDllExists && !m_rarDllExists)
        return 0;
    const int kind = ArchiveReader::probeKind(ArchiveFile);
    if (kind == ArchiveTypes::None || !kindPresent(kind))
        return 0;
    m_errorMessage.clear();
    return kind;
}

bool ClassArchiver::Dearchive(QObject *hWnd, const QString &ArchiveFile, const QString &ToDir, qint32 ArcType,
                              const QString &Pattern)
{
    const QString pattern = Pattern.isEmpty() ? QStringLiteral("*.*") : Pattern;
    // "*.*" becomes an empty name list, while another pattern becomes a list of one. The original
    // pattern still travels along for the recorded command line.
    const QStringList names = pattern == QLatin1String("*.*") ? QStringList() : QStringList{pattern};
    return extract(hWnd, ArchiveFile, ToDir, ArcType, names, pattern);
}

bool ClassArchiver::Dearchive(QObject *hWnd, const QString &ArchiveFile, const QString &ToDir, qint32 ArcType,
                              const QStringList &names)
{
    // An empty list is what the pattern overload passes for "*.*", so an empty selection has to be
    // stopped here before it reaches extract() with that meaning.
    if (names.isEmpty()) {
        m_errorMessage = QStringLiteral("ﾌｧｲﾙが選択されていません");
        return false;
    }
    // The separator closes one quotation and opens the next. For a.txt and b.txt, the outer quotes
    // added in extract() complete it to "a.txt" "b.txt".
    return extract(hWnd, ArchiveFile, ToDir, ArcType, names, names.join(QStringLiteral("\" \"")));
}

// Shared end of both Dearchive() overloads: `names` steers the extraction, and `patternText`
// appears only in m_lastCommand.
bool ClassArchiver::extract(QObject *hWnd, const QString &ArchiveFile, const QString &ToDir, qint32 ArcType,
                            const QStringList &names, const QString &patternText)
{
    const CommonPaths paths;
    if (!paths.PathExists(ArchiveFile)) {
        m_errorMessage = QStringLiteral("圧縮ﾌｧｲﾙが見つかりません");
        return false;
    }
    const qint32 kind = IsArchive(ArchiveFile, false, 1);
    // A type from 1 to 4 is a demand that the file must meet: 2 with an LZH file, whose kind is 1,
    // fails. Another value, such as 0, accepts whichever kind was found.
    if (ArcType >= 1 && ArcType <= 4) {
        if (kind != ArcType) {
            m_errorMessage = missingLibraryText(ArcType);
            return false;
        }
    } else if (kind == 0) {
        m_errorMessage = QStringLiteral("対応していない形式です");
        return false;
    }
    if (ToDir.trimmed().isEmpty()) {
        m_errorMessage = QStringLiteral("解凍先のﾌｫﾙﾀﾞが指定されていません");
        return false;
    }
    // The archive gets a folder of its own below ToDir, named by destinationName().
    const QString destination = paths.AppPath(ToDir) + QLatin1Char('/') + destinationName(ArchiveFile);
    // The path ends in a made-up file name, as Archive() likewise passes a path that ends in a
    // file. An answer other than 1 counts as failure.
    if (paths.MakeDirectory(destination + QStringLiteral("/dummy.file")) != 1) {
        m_errorMessage = QStringLiteral("ﾌｫﾙﾀﾞの作成に失敗しました");
        return false;
    }
    // Indexed by kind in the order of ArchiveTypes::Kind. The checks above leave only 1 to 4 here,
    // and a new kind would need its own element.
    static const QString switches[] = {QString(), QStringLiteral("x -r1 "), QStringLiteral("-x -o -q "),
                                       QStringLiteral("-x -o -q "), QStringLiteral("-x ")};
    m_lastCommand = switches[kind] + quoted(ArchiveFile) + QLatin1Char(' ') +
                    quoted(folderArgument(destination)) + QLatin1Char(' ') + quoted(patternText);
    Outcome outcome;
    {
        // The lock is confined to this block, so the window is enabled again before the outcome is
        // examined.
        WindowLock lock(hWnd);
        ArchiveExtractor extractor;
        extractor.setProgress(m_progress);
        extractor.setKind(kind);
        outcome = extractor.extract(ArchiveFile, destination, QSet<QString>(names.begin(), names.end()));
    }
    if (!outcome.ok()) {
        m_errorMessage = outcome.message(QStringLiteral("解凍に失敗しました"));
        return false;
    }
    m_errorMessage.clear();
    return true;
}

bool ClassArchiver::Archive(QObject *hWnd, const QString &Path, const QString &ToDir,
                            const QString &ToArchiveFileName, qint32 ArcType, const QString &Pattern)
{
    const CommonPaths paths;
    if (!paths.PathExists(Path)) {
        m_errorMessage = QStringLiteral("ﾊﾟｽが見つかりません");
        return false;
    }
    const bool folder = paths.IsFileAttribute(Path, CommonPaths::FileAttributeDirectory);
    // The folder being packed, or the one derived from a single file's path; it goes only into the
    // recorded command line.
    const QString base = folder ? folderArgument(Path) : folderArgument(paths.CPath(Path, -2));
    const QString pattern = Pattern.isEmpty() ? QStringLiteral("*.*") : Pattern;
    QString switchText;
    if (ArcType == ArchiveTypes::Zip) {
        if (!m_zipDllExists) {
            m_errorMessage = missingLibraryText(0);
            return false;
        }
        switchText = QStringLiteral("-r ");
    } else if (ArcType == ArchiveTypes::Cab) {
        if (!m_cabDllExists) {
            m_errorMessage = missingLibraryText(ArchiveTypes::Cab);
            return false;
        }
        switchText = QStringLiteral("-a -r ");
    } else if (ArcType == ArchiveTypes::Rar) {
        // RAR can be read but has no writer here, so it is refused whatever libraries are present.
        m_errorMessage = QStringLiteral("RARへの書庫変換は対応していません");
        return false;
    } else {
        // Types other than ZIP, CAB and RAR are treated as LZH, both here and where the writer is
        // chosen.
        if (!m_lzhDllExists) {
            m_errorMessage = missingLibraryText(ArchiveTypes::Lzh);
            return false;
        }
        switchText = QStringLiteral("a -d1 ");
    }
    if (ToDir.trimmed().isEmpty()) {
        m_errorMessage = QStringLiteral("圧縮先のﾌｫﾙﾀﾞが指定されていません");
        return false;
    }
    const QString extension = QLatin1Char('.') + DefExt(ArcType);
    QString name = ToArchiveFileName;
    if (name.isEmpty()) {
        // The item's own name keeps its extension, even the kind's own: "a.lzh"
        // becomes "a.lzh.lzh", never the item itself.
        name = paths.CFile(Path, 0);
        if (name.isEmpty())
            name = paths.CRoot(Path, 1);
        name += extension;
    } else if (!name.endsWith(extension, Qt::CaseInsensitive)) {
        // Only a missing extension is added, compared without regard to case. For LZH, "out.LZH"
        // stays as it is, "out" becomes "out.lzh" and "out.zip" becomes "out.zip.lzh".
        name += extension;
    }
    const QString archivePath = paths.AppPath(ToDir) + QLatin1Char('/') + name;
    // The archive would take the place of the very item it packs.
    if (isTheItem(archivePath, Path)) {
        m_errorMessage =
            QStringLiteral("圧縮するｱｲﾃﾑと同じ名前の書庫は作成できません\r\n%1").arg(archivePath);
        return false;
    }
    // Comes after the name check, so a refused request creates no folder.
    if (paths.MakeDirectory(archivePath) != 1) {
        m_errorMessage = QStringLiteral("ﾌｫﾙﾀﾞの作成に失敗しました");
        return false;
    }
    m_lastCommand = switchText + quoted(archivePath) + QLatin1Char(' ') + quoted(base) + QLatin1Char(' ') +
                    quoted(folder ? pattern : paths.CFile(Path, 0));
    Outcome outcome;
    {
        WindowLock lock(hWnd);
        QList<PackItem> items;
        // The pattern selects within a folder; a single file is collected with "*.*" instead.
        // archivePath is passed so that an archive placed inside the packed folder is not packed
        // into itself.
        outcome = PackList::collect(Path, folder ? pattern : QStringLiteral("*.*"), archivePath, items);
        // An archive without entries is no archive to most readers (a
        // cabinet keeps files only): refused before anything is written.
        const bool empty = std::none_of(items.begin(), items.end(), [ArcType](const PackItem &item) {
            // For a cabinet only files count, so a list holding one folder is empty for CAB but
            // not for ZIP or LZH. An empty list is empty for all of them.
            return !item.folder || ArcType != ArchiveTypes::Cab;
        });
        // Testing ok() first keeps an error from collect(), which may also leave no items, from
        // being replaced by the refusal.
        if (outcome.ok() && empty)
            outcome = Outcome::failure(ArchiveTypes::Refused, QStringLiteral("圧縮するﾌｧｲﾙがありません"));
        if (outcome.ok()) {
            if (ArcType == ArchiveTypes::Zip)
                outcome = ZipWriter::write(archivePath, items, m_progress);
            else if (ArcType == ArchiveTypes::Cab)
                outcome = CabWriter::write(archivePath, items, m_progress);
            else
                outcome = LzhWriter::write(archivePath, items, m_progress);
        }
    }
    if (!outcome.ok()) {
        m_errorMessage =
            outcome.message(DefExt(ArcType).toUpper() + QStringLiteral("書庫の変換に失敗しました"));
        return false;
    }
    m_errorMessage.clear();
    return true;
}

// Only LZH and CAB archives pass the kind checks. The result goes to ToPath, or to a folder
// derived from the archive's own path when that is empty.
bool ClassArchiver::ChangeZArchive(QObject *hWnd, const QString &ArchiveFile, const QString &ToPath,
                                   const QString &programName)
{
    Q_UNUSED(hWnd);
    const CommonPaths paths;
    const qint32 kind = IsArchive(ArchiveFile, false, 1);
    if (kind == ArchiveTypes::Zip) {
        m_errorMessage = QStringLiteral("ZIP書庫は自己解凍型書庫に変換できません");
        return false;
    }
    if (kind == ArchiveTypes::Rar) {
        m_errorMessage = QStringLiteral("RAR書庫は自己解凍型書庫に変換できません");
        return false;
    }
    if (kind == ArchiveTypes::None) {
        m_errorMessage = QStringLiteral("ﾌｧｲﾙ形式が異常な為,自己解凍型書庫に変換できません");
        return false;
    }
    const QString output = folderArgument(ToPath.isEmpty() ? paths.CPath(ArchiveFile, -2) : ToPath);
    if (paths.MakeDirectory(output + QStringLiteral("Dummy.file")) != 1) {
        m_errorMessage = QStringLiteral("ﾌｫﾙﾀﾞの作成に失敗しました");
        return false;
    }
    m_lastCommand = (kind == ArchiveTypes::Lzh ? QStringLiteral("s -d1 -gw -m ") : QStringLiteral("-f  ")) +
                    quoted(ArchiveFile) + QLatin1Char(' ') + quoted(output);
    // A given programName is used exactly as it stands, without an added extension. Otherwise the
    // name is destinationName() with ".run" behind it.
    const QString program = output + (programName.isEmpty() ? destinationName(ArchiveFile) +
                                                                  QLatin1Char('.') + selfExtractorExtension()
                                                            : programName);
    ArchiveSlice slice;
    // Taking the slice instead of the plain file means that a source which is itself
    // self-extracting contributes only its inner archive, not its program code and trailer.
    Outcome outcome = ArchiveSlice::of(ArchiveFile, slice)
                          ? SelfExtractor::write(stubPath(), slice, program)
                          : Outcome::failure(ArchiveTypes::CannotRead, ArchiveFile);
    if (!outcome.ok()) {
        m_errorMessage = outcome.message(QStringLiteral("自己解凍型書庫の変換に失敗しました"));
        return false;
    }
    m_errorMessage.clear();
    return true;
}

void ClassArchiver::clearEntry()
{
    m_originalSize = 0;
    m_compressedSize = 0;
    m_archiveRatio = 0;
    m_archiveFileName.clear();
}

bool ClassArchiver::OpenArchive(QObject *hWnd, const QString &ArchiveFile)
{
    Q_UNUSED(hWnd);
    // One walk at a time: the open reader keeps its position, and the caller must close it before
    // opening another file.
    if (m_open) {
        m_errorMessage = QStringLiteral("ﾌｧｲﾙは既に開かれています");
        return false;
    }
    const qint32 kind = IsArchive(ArchiveFile, false, 1);
    QString failure = kind == 0 ? QStringLiteral("対応した書庫ではありません") : QString();
    if (kind != 0) {
        auto reader = std::make_unique<ArchiveReader>();
        // A listing shows names and sizes only.
        reader->setRecordedTypes(false);
        if (reader->open(ArchiveFile)) {
            // The reader moves into m_open only after it has opened, so a non-null m_open always
            // stands for a usable walk. Resetting m_findCount lets the next GetArchive() choose
            // the pattern anew.
            m_open = std::move(reader);
            m_openArcType = kind;
            m_findCount = 0;
            m_walkBroken = false;
            m_errorMessage.clear();
            return true;
        }
    }
    m_openArcType = 0;
    m_findCount = 0;
    m_errorMessage = failure;
    return false;
}

bool ClassArchiver::GetArchive(QObject *hWnd, const QString &Pattern)
{
    Q_UNUSED(hWnd);
    if (!m_open) {
        m_errorMessage = QStringLiteral("ﾌｧｲﾙは開かれていません");
        return false;
    }
    // m_errorMessage is left alone here, so it is not overwritten by a repeated call after the
    // walk broke.
    if (m_walkBroken)
        return false;
    // The pattern of the first call names one entry exactly ("*.*" all).
    const QString pattern = Pattern.isEmpty() ? QStringLiteral("*.*") : Pattern;
    // The pattern is fixed once an entry has been found; later calls may pass another one without
    // effect until the archive is reopened.
    if (m_findCount == 0)
        m_walkPattern = pattern;
    ArchiveReader::Entry entry;
    for (;;) {
        const ArchiveReader::Step step = m_open->next(entry);
        if (step == ArchiveReader::Found) {
            // Comparison is by the whole decoded name, with case and folders: "a.txt" does not
            // match "dir/a.txt". Wildcards other than "*.*" are not expanded.
            if (m_walkPattern != QLatin1String("*.*") && entry.name != m_walkPattern)
                continue;
            ++m_findCount;
            // This is 0 when the archive does not record the size. The compressed size and the
            // ratio are set to 0 for every entry.
            m_originalSize = entry.size;
            m_compressedSize = 0;
            m_archiveRatio = 0;
            m_archiveFileName = entry.name;
            m_errorMessage.clear();
            return true;
        }
        // Both endings drop the previous entry's values, so a caller cannot mistake them for a new
        // find.
        clearEntry();
        if (step == ArchiveReader::End) {
            m_errorMessage = QStringLiteral("取得が終了しました");
            return false;
        }
        // A broken header ends the walk for good: asking again would meet it again.
        m_walkBroken = true;
        m_errorMessage = Outcome::failure(ArchiveTypes::HeaderBroken, m_open->errorString())
                             .message(QStringLiteral("取得が終了しました"));
        return false;
    }
}

// The state is reset even when nothing was open; only the answer and the message differ. A
// successful close leaves m_errorMessage as it was.
bool ClassArchiver::CloseArchive(QObject *hWnd)
{
    Q_UNUSED(hWnd);
    const bool wasOpen = m_open != nullptr;
    m_open.reset();
    m_openArcType = 0;
    m_findCount = 0;
    m_walkBroken = false;
    clearEntry();
    if (!wasOpen) {
        m_errorMessage = QStringLiteral("ﾌｧｲﾙは開かれていません");
        return false;
    }
    return true;
}

QString ClassArchiver::DefExt(qint32 ArcType) const
{
    static const QString extensions[] = {QString(), QStringLiteral("lzh"), QStringLiteral("zip"),
                                         QStringLiteral("cab"), QStringLiteral("rar")};
    // The range test guards the array index; a type outside 1 to 4 gives an empty string.
    return ArcType >= 1 && ArcType <= 4 ? extensions[ArcType] : QString();
}

QString ClassArchiver::GetErrorMessage(qint32 ErrCode) const
{
    return ArchiveTypes::codeText(ErrCode);
}

QString ClassArchiver::GetVersion(qint32 Dll) const
{
    if (Dll >= 1 && Dll <= 5) {
        if (!libraryPresent(Dll))
            return QString();
        // Every back-end rests on libarchive: its major and minor version.
        const int number = archive_version_number();
        // libarchive packs its version as major * 1000000 + minor * 1000 + revision. For 3007002
        // this gives 3 * 100 + 7 = 307, shown as "3.07"; the revision is dropped.
        const int hundredths = (number / 1000000) * 100 + (number / 1000) % 1000;
        return QString::number(hundredths / 100.0, 'f', 2);
    }
    // These two numbers report only that they are present, without a version.
    if (Dll == 6 || Dll == 7)
        return libraryPresent(Dll) ? QStringLiteral("Installed") : QString();
    return QString();
}

QString ClassArchiver::GetDllName(qint32 Dll) const
{
    // The order follows the library numbers used by setLibraryPresent(), with index 0 as a filler.
    static const QString names[] = {QString(),
                                    QStringLiteral("UNLHA32.DLL"),
                                    QStringLiteral("UNZIP32.DLL"),
                                    QStringLiteral("CAB32.DLL"),
                                    QStringLiteral("UNRAR32.DLL"),
                                    QStringLiteral("ZIP32J.DLL"),
                                    QStringLiteral("Unrar.dll"),
                                    QStringLiteral("zip32.dll")};
    return Dll >= 1 && Dll <= 7 ? names[Dll] : QString();
}
