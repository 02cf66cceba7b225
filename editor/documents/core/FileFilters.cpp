/*
 * Builds the filter lists for the file dialogs. The open list is put together on each call,
 * because it depends on the user's patterns and on archive support. The save list comes from one
 * fixed table, which also supplies the entry count and the index lookup, so all three stay in
 * step.
 */
#include "FileFilters.h"

#include <QStringList>

#include <array>

namespace {

struct SaveEntry
{
    const char16_t *description;
    const char16_t *extension;
};

// The order matters: an entry's position plus one is its filter index, so "txt" is 1 and "lst" is
// 14. Extensions must be in lower case here, because the lookup lowers only its argument. A
// further entry needs a larger array size.
constexpr std::array<SaveEntry, 14> kSaveEntries{{
    {u"ﾃｷｽﾄ 文書 (*.txt)", u"txt"},
    {u"HTM 文書 (*.htm)", u"htm"},
    {u"HTML 文書 (*.html)", u"html"},
    {u"ｽﾀｲﾙｼｰﾄ (*.css)", u"css"},
    {u"JAVAｿｰｽﾌｧｲﾙ (*.java)", u"java"},
    {u"Cｿｰｽﾌｧｲﾙ (*.c)", u"c"},
    {u"Cﾍｯﾀﾞﾌｧｲﾙ (*.h)", u"h"},
    {u"VBScriptﾌｧｲﾙ (*.vbs)", u"vbs"},
    {u"設定ﾌｧｲﾙ (*.ini)", u"ini"},
    {u"Dosﾊﾞｯﾁﾌｧｲﾙ (*.bat)", u"bat"},
    {u"クリップファイル (*.clped)", u"clped"},
    {u"クリップファイル (*.ced)", u"ced"},
    {u"AsciiArt下書きﾌｧｲﾙ (*.aat)", u"aat"},
    {u"URLﾘｽﾄﾌｧｲﾙ (*.lst)", u"lst"},
}};

// Already a joined pair of description and pattern, so it is added to the save list as a single
// part.
const QString kAllFiles = QStringLiteral("すべてのﾌｧｲﾙ (*.*)|*.*");

} // namespace

QList<FileFilters::Kind> FileFilters::openKinds(const QString &userExt, bool archives)
{
    // The user's patterns serve as both filter and label: "*.log" is shown in brackets after the
    // label text.
    QList<Kind> kinds{
        {QStringLiteral("ﾕｰｻﾞｰ定義 (") + userExt + QLatin1Char(')'), userExt},
        {QStringLiteral("ﾃｷｽﾄ 文書 (*.txt)"), QStringLiteral("*.txt")},
        {QStringLiteral("HTML 文書 (*.htm;*.html)"), QStringLiteral("*.htm;*.html")},
        {QStringLiteral("ｽﾀｲﾙｼｰﾄ (*.css)"), QStringLiteral("*.css")},
        {QStringLiteral("JAVAｿｰｽﾌｧｲﾙ (*.java)"), QStringLiteral("*.java")},
        {QStringLiteral("Cﾌｧｲﾙ (*.c;*.h)"), QStringLiteral("*.c;*.h;*.cpp")},
        {QStringLiteral("Visual Basicﾌｧｲﾙ (*.vbs;*.bas;*.cls;*.frm;*.ctl)"),
         QStringLiteral("*.vbs;*.bas;*.cls;*.frm;*.ctl")},
        {QStringLiteral("設定ﾌｧｲﾙ (*.ini)"), QStringLiteral("*.ini")},
        {QStringLiteral("Dosﾊﾞｯﾁﾌｧｲﾙ (*.bat)"), QStringLiteral("*.bat")},
        {QStringLiteral("クリップファイル (*.ced;*.clped)"), QStringLiteral("*.ced;*.clped")},
        {QStringLiteral("AsciiArt下書きﾌｧｲﾙ (*.aat)"), QStringLiteral("*.aat")},
        {QStringLiteral("対応ｲﾒｰｼﾞﾌｧｲﾙ (*.bmp;*.gif;*.jpg;*.ico)"),
         QStringLiteral("*.bmp;*.gif;*.jpg;*.ico")},
    };
    // Archives go in before the last entry, which moves all files from index 13 to 14.
    if (archives)
        kinds.append({QStringLiteral("対応書庫ﾌｧｲﾙ (*.lzh;*.zip;*.cab;*.rar)"),
                      QStringLiteral("*.lzh;*.zip;*.cab;*.rar")});
    kinds.append({QStringLiteral("すべてのﾌｧｲﾙ (*.*)"), QStringLiteral("*.*")});
    return kinds;
}

QString FileFilters::OpenFilterString(const QString &userExt, bool archives)
{
    QStringList parts;
    for (const Kind &kind : openKinds(userExt, archives))
        parts << kind.description << kind.patterns;
    // Descriptions and patterns alternate, so 13 kinds become 26 parts.
    return parts.join(QLatin1Char('|'));
}

QString FileFilters::SaveFilterString()
{
    QStringList parts;
    for (const SaveEntry &entry : kSaveEntries) {
        const QString extension = QString::fromUtf16(entry.extension);
        parts << QString::fromUtf16(entry.description) << QStringLiteral("*.") + extension;
    }
    parts << kAllFiles;
    return parts.join(QLatin1Char('|'));
}

int FileFilters::saveFilterCount()
{
    // The extra one is the all-files entry, which is not in the table: 14 + 1 = 15.
    return int(kSaveEntries.size()) + 1;
}

int FileFilters::saveFilterIndex(const QString &extension)
{
    const QString lower = extension.toLower();
    // The whole extension must match: "HTM" is lowered to "htm", found at i = 1 and answered as 2,
    // while "html" gives 3. An empty or unlisted extension falls through to 15.
    for (std::size_t i = 0; i < kSaveEntries.size(); ++i) {
        if (lower == QString::fromUtf16(kSaveEntries[i].extension))
            return int(i) + 1;
    }
    return saveFilterCount();
}
