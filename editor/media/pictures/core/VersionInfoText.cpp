/*
 * Builds the text of the version window line by line: the launch count, the archivers, the other
 * libraries, then the sibling programs. Facts from the archive and sound back-ends come through
 * three stored hooks, called anew on every build(), so a hook has to be set before the text is
 * built to have an effect. Whatever is absent ends up as an empty optional, and presentOrMissing()
 * turns that into the wording of the line.
 */
#include "VersionInfoText.h"

#include "ClassIimgctl.h"
#include "CommonPaths.h"
#include "Folders.h"
#include "VersionRecord.h"

#include <array>

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Tab = QStringLiteral("\t");
const QString Missing = QStringLiteral("(未導入)");
const QString NotInstalled = QStringLiteral("(未ｲﾝｽﾄｰﾙ)");
const QString OwnCredit = QStringLiteral("Quorvel");
const QString OutsideCredit = QStringLiteral("(外部ﾗｲﾌﾞﾗﾘ)");

// The hook lives inside the function so that it is constructed on first use; a setter may then run
// during static initialisation of another source file. The two accessors below follow the same
// pattern.
std::function<QString(int)> &archiverVersion()
{
    static std::function<QString(int)> hook;
    return hook;
}

std::function<QString(int)> &archiverName()
{
    static std::function<QString(int)> hook;
    return hook;
}

std::function<std::optional<QString>()> &mp3Version()
{
    static std::function<std::optional<QString>()> hook;
    return hook;
}

QString rule()
{
    return QString(68, QLatin1Char('-'));
}

// Covers a file that was found but has no readable version: it shows "不明", which keeps it apart
// from a missing one.
QString fileVersion(const QString &path)
{
    const auto record = VersionRecord::read(path);
    const QString text = record ? record->fileVersionText() : QString();
    return text.isEmpty() ? QStringLiteral("不明") : text;
}

// Shown text and credit are separated by a tab to line up with the heading columns. The missing
// text replaces both, so an absent item carries no credit.
QString presentOrMissing(const std::optional<QString> &shown, const QString &credit, const QString &missing)
{
    return shown ? *shown + Tab + credit : missing;
}

} // namespace

// A later call replaces the earlier hook, and an empty function removes it, after which build()
// shows every archiver as missing.
void VersionInfoText::setArchiverVersionHook(std::function<QString(int)> hook)
{
    archiverVersion() = std::move(hook);
}

void VersionInfoText::setArchiverNameHook(std::function<QString(int)> hook)
{
    archiverName() = std::move(hook);
}

void VersionInfoText::setMp3VersionHook(std::function<std::optional<QString>()> hook)
{
    mp3Version() = std::move(hook);
}

QString VersionInfoText::defaultArchiverName(int library)
{
    static const std::array<const char *, 7> names{"UNLHA32.DLL", "UNZIP32.DLL", "CAB32.DLL", "UNRAR32.DLL",
                                                   "ZIP32J.DLL",  "Unrar.dll",   "zip32.dll"};
    // Library numbers start at 1 and the table at 0, so 3 gives "CAB32.DLL". The range is tested
    // before indexing; 0 or 8 gives an empty string.
    return library >= 1 && library <= 7 ? QString::fromLatin1(names[std::size_t(library - 1)]) : QString();
}

QString VersionInfoText::contactAddress()
{
    return QStringLiteral("contact@quorvel.invalid");
}

QString VersionInfoText::build(const QString &launchCount)
{
    QString text = rule() + CrLf;
    text += QStringLiteral("起動回数          ：") + launchCount + CrLf;
    text += rule() + CrLf;
    text += QStringLiteral("説明              ：ﾓｼﾞｭｰﾙ名") + Tab + QStringLiteral("Version") + Tab +
            QStringLiteral("著作者") + CrLf + CrLf;

    // The order here is the order of display, not of the library numbers: the ZIP libraries 2, 7
    // and 5 stand together. The number beside each label is what the hooks receive, so the two
    // must be moved as a pair.
    const std::array<std::pair<const char16_t *, int>, 7> archivers{{{u"LZH解凍.圧縮DLL   ", 1},
                                                                     {u"ZIP解凍DLL        ", 2},
                                                                     {u"ZIPImportDLL      ", 7},
                                                                     {u"ZIP圧縮DLL        ", 5},
                                                                     {u"CAB解凍.圧縮DLL   ", 3},
                                                                     {u"RARImportDLL      ", 6},
                                                                     {u"RAR解凍DLL        ", 4}}};
    for (const auto &[label, library] : archivers) {
        // An unset std::function must not be called, hence the test first. Without a name hook the
        // table's name is still shown, so the line names the library even when it is missing.
        const QString version = archiverVersion() ? archiverVersion()(library) : QString();
        const QString name = archiverName() ? archiverName()(library) : defaultArchiverName(library);
        // The hook reports a missing library as an empty string, which becomes nullopt here.
        text += QString::fromUtf16(label) + QStringLiteral("：") + name + Tab +
                presentOrMissing(version.isEmpty() ? std::nullopt : std::optional<QString>(version),
                                 OutsideCredit, Missing) +
                CrLf;
    }

    const CommonPaths paths;
    QString spilink = QStringLiteral("Spilink.dll");
    // Checked ahead of the lines that use the results; the same variable is passed to
    // fileVersion() afterwards.
    const bool spilinkFound = paths.DLLCheckReturn(spilink);
    QString rimcut = QStringLiteral("Rimcut.dll");
    const bool rimcutFound = paths.DLLCheckReturn(rimcut);
    // The picture conversion libraries are linked into the program, so they
    // are always there.
    text += QStringLiteral("ｲﾒｰｼﾞ操作DLL      ：imgctl.dll") + Tab +
            presentOrMissing(ClassIimgctl().GetVersion(), OutsideCredit, Missing) + CrLf;
    // An unset hook and a hook that returns nullopt both lead to the missing text.
    text += QStringLiteral("MP3 Operating DLL ：VBMP3.dll") + Tab +
            presentOrMissing(mp3Version() ? mp3Version()() : std::nullopt, OutsideCredit, Missing) + CrLf;
    // Only presence is shown for this one; its version is not read.
    text += QStringLiteral("ﾘｰｼﾞｮﾝ作成DLL     ：Rimcut.dll") + Tab +
            presentOrMissing(rimcutFound ? std::optional<QString>(QStringLiteral("Installed")) : std::nullopt,
                             OwnCredit, Missing) +
            CrLf;
    text += QStringLiteral("Susie Link DLL    ：Spilink.dll") + Tab +
            presentOrMissing(spilinkFound ? std::optional<QString>(fileVersion(spilink)) : std::nullopt,
                             OwnCredit, Missing) +
            CrLf;

    // Programs are looked for in the program folder under exactly these names. One that is there
    // without version data shows "不明" rather than the not-installed text.
    for (const char *program : {"Pastvox", "SDovrel", "Envox", "Delvox", "Kestrow"}) {
        const QString path = Folders::programFolder() + QLatin1Char('/') + QString::fromLatin1(program);
        text += QStringLiteral("AppendApplication ：") + paths.CFile(path, 0) + Tab +
                presentOrMissing(paths.PathExists(path) ? std::optional<QString>(fileVersion(path))
                                                        : std::nullopt,
                                 OwnCredit, NotInstalled) +
                CrLf;
    }

    // The closing rule has no line break after it, so the text ends without an empty line.
    text += rule() + CrLf + QStringLiteral("Susie Plug-in :") + CrLf +
            QStringLiteral("    ﾊﾞｰｼﾞｮﾝと作者は環境設定ｳｨﾝﾄﾞｳに記載されています") + CrLf + rule();
    return text;
}
