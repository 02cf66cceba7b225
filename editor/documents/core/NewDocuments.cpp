/*
 * Answers questions about new documents from one constant table indexed by the format number, and
 * reads template files chosen by the same number. A name is built in steps: the extension comes
 * from the table or, for the user-defined format, from the typed answer, and then goes into the
 * search for an unused file name. No state is kept between calls.
 */
#include "NewDocuments.h"

#include "CommonPaths.h"
#include "CommonText.h"
#include "Folders.h"

#include <array>

namespace {

struct Format
{
    // `shownExtension` is display text and may be a word in brackets; `extension` goes into the
    // file name, with its dot.
    const char16_t *name;
    const char16_t *shownExtension;
    const char16_t *comment;
    const char16_t *extension;
};

// A row's position is its format number, which ClipFormat, UserFormat and the template file names
// also rely on, so rows can't be reordered freely. A missing row would still compile and leave
// null pointers at the end.
constexpr std::array<Format, NewDocuments::FormatCount> kFormats{{
    {u"白紙", u"(なし)", u"ｻｲｽﾞ 0 の 空ﾌｧｲﾙ", u""},
    {u"ﾃｷｽﾄ型", u"txt", u"ﾃｷｽﾄﾌｧｲﾙ", u".txt"},
    {u"HTML型", u"htm", u"基本設定", u".htm"},
    {u"HTML型", u"htm", u"詳細設定済み", u".htm"},
    {u"CSS型", u"css", u"ｶｽｹｰﾄﾞ ｽﾀｲﾙ ｼｰﾄ", u".css"},
    {u"Cｿｰｽ型", u"c", u"C言語ｿｰｽﾌｧｲﾙ", u".c"},
    {u"Cﾍｯﾀﾞｰ型", u"h", u"C言語ﾍｯﾀﾞｰﾌｧｲﾙ", u".h"},
    {u"ﾊﾞｯﾁ型", u"bat", u"DOSﾊﾞｯﾁﾌｧｲﾙ", u".bat"},
    {u"INI型", u"ini", u"設定ﾌｧｲﾙ", u".ini"},
    {u"JAVA型", u"java", u"JAVAｿｰｽﾌｧｲﾙ", u".java"},
    {u"クリップファイル型", u"clped", u"クリップファイル", u".clped"},
    {u"ﾕｰｻﾞｰ定義型", u"(指定)", u"ﾕｰｻﾞｰが拡張子を定義します", u""},
    {u"VBScript型", u"vbs", u"VBScript ﾌｧｲﾙ", u".vbs"},
    {u"ReadMe型", u"txt", u"ReadMeﾌｧｲﾙ", u".txt"},
    {u"AsciiArt下書き型", u"aat", u"AsciiArt下書きﾌｧｲﾙ", u".aat"},
}};

} // namespace

NewDocuments::Row NewDocuments::row(int format)
{
    if (format < 0 || format >= FormatCount)
        return {};
    const Format &f = kFormats[std::size_t(format)];
    return {QString::fromUtf16(f.name), QString::fromUtf16(f.shownExtension), QString::fromUtf16(f.comment)};
}

std::optional<QString> NewDocuments::extensionOf(int format)
{
    // Tested before the table is read: that row's extension is empty too and would pass for a
    // format without extension.
    if (format == UserFormat)
        return std::nullopt;
    if (format < 0 || format >= FormatCount)
        return QString();
    return QString::fromUtf16(kFormats[std::size_t(format)].extension);
}

std::optional<QString> NewDocuments::userExtension(const QString &answer)
{
    if (answer.isEmpty())
        return std::nullopt;
    return answer.startsWith(QLatin1Char('.')) ? answer : QLatin1Char('.') + answer;
}

QString NewDocuments::templatePath(int format)
{
    return Folders::programFolder() + QStringLiteral("/DataFiles/NewData") + QString::number(format) +
           QStringLiteral(".fmtdat");
}

QString NewDocuments::templateText(int format, bool tempOpenFlag)
{
    QString text;
    // The conditions run left to right, so the file is read only when a template is wanted; a
    // failed read ends in an empty text whatever it left behind.
    if (tempOpenFlag && format != ClipFormat && !CommonText().ReadTextFile(templatePath(format), text))
        text.clear();
    return text;
}

QString NewDocuments::untitledName(const QString &folder, const QString &extension)
{
    return CommonPaths().SameFileName(folder, QStringLiteral("無題"), extension);
}

QString NewDocuments::statusMessage(const QString &extension)
{
    return extension.isEmpty() ? QStringLiteral("新規作成 (白紙)")
                               : QStringLiteral("新規作成 (") + extension + QLatin1Char(')');
}
