#include "FolderFilters.h"

QString FolderFilters::defaultUserExt()
{
    return QStringLiteral("*.txt;*.htm;*.html;*.jpg;*.gif;*.bmp");
}

QStringList FolderFilters::entries(const QString &userExt, bool archivesOffered)
{
    QStringList list = {
        QStringLiteral("ﾕｰｻﾞｰ定義 (") + userExt + QLatin1Char(')'),
        QStringLiteral("ﾃｷｽﾄ 文書 (*.txt)"),
        QStringLiteral("HTML 文書 (*.htm;*.html)"),
        QStringLiteral("ｽﾀｲﾙｼｰﾄ (*.css)"),
        QStringLiteral("JAVAｿｰｽﾌｧｲﾙ (*.java)"),
        QStringLiteral("Cﾌｧｲﾙ (*.c;*.h)"),
        QStringLiteral("Visual Basicﾌｧｲﾙ (*.vbs;*.bas;*.cls;*.frm;*.ctl)"),
        QStringLiteral("設定ﾌｧｲﾙ (*.ini)"),
        QStringLiteral("Dosﾊﾞｯﾁﾌｧｲﾙ (*.bat)"),
        QStringLiteral("クリップファイル (*.ced;*.clped)"),
        QStringLiteral("AsciiArt下書きﾌｧｲﾙ (*.aat)"),
        QStringLiteral("対応ｲﾒｰｼﾞﾌｧｲﾙ (*.bmp;*.gif;*.jpg;*.ico)"),
    };
    if (archivesOffered)
        list.append(QStringLiteral("対応書庫ﾌｧｲﾙ (*.lzh;*.zip;*.cab;*.rar)"));
    list.append(QStringLiteral("すべてのﾌｧｲﾙ (*.*)"));
    return list;
}

QStringList FolderFilters::patterns(const QString &entry)
{
    const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
    const qsizetype close = entry.lastIndexOf(QLatin1Char(')'));
    QStringList result;
    if (open >= 0 && close > open) {
        const QStringList parts = entry.mid(open + 1, close - open - 1).split(QLatin1Char(';'));
        for (const QString &part : parts) {
            const QString pattern = part.trimmed();
            if (pattern.isEmpty())
                continue;
            // A file name on Linux need not have a dot; "*.*" still means all.
            result.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        }
    }
    if (result.isEmpty())
        result.append(QStringLiteral("*"));
    return result;
}

int FolderFilters::startIndex(bool extIndexOn, int extIndexNo, int entryCount)
{
    if (!extIndexOn || extIndexNo < 1 || extIndexNo > entryCount)
        return 0;
    return extIndexNo - 1;
}
