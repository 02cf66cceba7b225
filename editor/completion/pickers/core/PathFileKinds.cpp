/*
 * Decides which files of a folder the path picker shows for a chosen kind. A kind is an index into
 * one table that pairs the list entry with its wildcards; files() filters the folder through
 * matches(), which splits the kind's pattern and tries each wildcard.
 */
#include "PathFileKinds.h"

#include "VbRuntime.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace {

struct Kind
{
    const char16_t *entry;
    const char *pattern;
};

// The order is fixed by HomePageKind (6) and AllFilesKind (7), which are positions in this table.
constexpr Kind Kinds[] = {
    {u"ｲﾒｰｼﾞﾌｧｲﾙ", "*.BMP;*.JPG;*.JPEG;*.JPE;*.GIF;*.ICO;*.PNG"},
    {u"ｵｰﾃﾞｨｵﾌｧｲﾙ", "*.MID;*.WAV;*.MP3;*.AVI;*.MPG;*.MPEG;*.MPEG2;*.RAM;*.RMN;*.RA;*.RMJ;*.MOV"},
    {u"HTMLﾌｧｲﾙ", "*.HTM;*.HTML;*.MHT;*.TXT"},
    {u"ﾌﾗｯｼｭﾌｧｲﾙ", "*.SWF"},
    {u"JAVAｱﾌﾟﾚｯﾄ", "*.CLASS"},
    {u"圧縮ﾌｧｲﾙ", "*.LZH;*.ZIP;*.CAB;*.TAR;*.RAR;*.GCA"},
    {u"ﾎｰﾑﾍﾟｰｼﾞでよく使われそうなﾌｧｲﾙ",
     "*.HTM;*.HTML;*.BMP;*.JPG;*.JPEG;*.JPE;*.PNG;*.GIF;*.MID;*.WAV;*.MP3;*.CSS;*.LZH;*.ZIP"},
    {u"すべてのﾌｧｲﾙ", "*.*"},
};
constexpr int KindCount = int(std::size(Kinds));

bool wildcardMatch(const QString &wildcard, const QString &name)
{
    // "*.*" lists every file, as the file list box did, dot or not.
    if (wildcard == u"*.*")
        return true;
    // The expression covers the whole name, so "*.HTM" does not match "a.html"; that needs its own
    // wildcard.
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(wildcard),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(name).hasMatch();
}

} // namespace

const QStringList &PathFileKinds::entries()
{
    static const QStringList list = [] {
        QStringList names;
        for (const Kind &kind : Kinds)
            names << QString::fromUtf16(kind.entry);
        return names;
    }();
    return list;
}

QString PathFileKinds::pattern(int kind)
{
    if (kind < 0 || kind >= KindCount)
        kind = AllFilesKind;
    return QString::fromLatin1(Kinds[kind].pattern);
}

bool PathFileKinds::matches(int kind, const QString &fileName)
{
    const QStringList wildcards = pattern(kind).split(u';', Qt::SkipEmptyParts);
    return std::any_of(wildcards.begin(), wildcards.end(),
                       [&fileName](const QString &wildcard) { return wildcardMatch(wildcard, fileName); });
}

QStringList PathFileKinds::files(const QString &folder, int kind)
{
    QStringList names;
    // An empty path would make QDir list the current directory.
    if (folder.isEmpty())
        return names;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::NoDotAndDotDot)) {
        if (matches(kind, name))
            names << name;
    }
    // Names that differ only in letter case compare equal when folded. The exact comparison then
    // settles their order, with "A.txt" before "a.txt", as std::sort does not keep equal items in
    // place.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = QString::compare(a, b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    return names;
}

QString PathFileKinds::sizeText(qint64 bytes)
{
    return VbRuntime::Format(double(bytes) / 1000.0, u"###,###,###,##0.00") + QStringLiteral("KB");
}
