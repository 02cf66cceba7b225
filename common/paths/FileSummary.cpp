/*
 * Builds the summary by asking CommonPaths for four texts about the path and joining them under
 * Japanese headings.
 */
#include "FileSummary.h"

#include "CommonPaths.h"

QString FileSummary::text(const QString &path)
{
    const CommonPaths paths;
    const QString crLf = QStringLiteral("\r\n");
    const QString indent = QStringLiteral("　　");
    // For a missing path all four answers are empty, so the headings remain with bare indents
    // below them.
    return crLf + QStringLiteral("・ﾌｧｲﾙｻｲｽﾞ") + crLf + indent + paths.GetFileSizeFormat(path) + crLf + crLf +
           QStringLiteral("・ﾌｧｲﾙﾀｲﾌﾟ") + crLf + indent + paths.GetFileType(path) + crLf + crLf +
           QStringLiteral("・属性") + crLf + indent + paths.GetFileAttribute(path) + crLf + crLf +
           QStringLiteral("・最終更新日") + crLf + indent + paths.GetFileDateTimeFormat(path);
}
