/*
 * Decides whether the folders allow a start and builds the message texts. folderReasons tests the
 * three folders independently and appends one line for each that fails, so several reasons can
 * appear together; the other functions put their argument or the program title into fixed wording.
 */
#include "StartupChecks.h"

#include "AppVersion.h"

namespace {

bool isRoot(const QString &folder)
{
    // The comparison is exact: "//" or "/." does not count as the root.
    return folder == QLatin1String("/");
}

const QString NoFolder = QStringLiteral("・ｼｽﾃﾑﾃﾞｨﾚｸﾄﾘが取得できません(不明なｴﾗｰです)");

QString folderReason(const QString &folder, const QString &rootReason)
{
    if (folder.isEmpty())
        return QStringLiteral("\r\n") + NoFolder;
    if (isRoot(folder))
        return QStringLiteral("\r\n") + rootReason;
    return QString();
}

} // namespace

QString StartupChecks::folderReasons(const QString &programFolder, const QString &windowsFolder,
                                     const QString &systemFolder)
{
    QString text;
    // An empty program folder gets the root line too, while the other two folders report NoFolder
    // when empty. For "/", "" and "/usr" the text is the root line, then NoFolder, and nothing for
    // the third.
    if (programFolder.isEmpty() || isRoot(programFolder))
        text += QStringLiteral("\r\n・ﾙｰﾄでは起動できません");
    text +=
        folderReason(windowsFolder, QStringLiteral("・WINDOWSﾌｫﾙﾀﾞがﾙｰﾄに設定されている時は起動できません"));
    text +=
        folderReason(systemFolder, QStringLiteral("・SYSTEMﾌｫﾙﾀﾞがﾙｰﾄに設定されている時は起動できません"));
    return text;
}

QString StartupChecks::instanceLimitText(int limit)
{
    return QLatin1Char('"') + AppVersion::title() + QStringLiteral("\"は ") + QString::number(limit) +
           QStringLiteral("個以上起動できないように設定されています");
}

QString StartupChecks::missingFolderText(const QString &argument)
{
    return QStringLiteral("ﾌｫﾙﾀﾞ \"") + argument + QStringLiteral("\" は 存在しません");
}

QString StartupChecks::missingItemText(const QString &argument)
{
    return QLatin1Char('"') + argument + QStringLiteral("\" は 存在しません");
}

QString StartupChecks::brokenSettingsTitle()
{
    return QStringLiteral("起動ｴﾗｰ ") + AppVersion::title();
}

QString StartupChecks::brokenSettingsText()
{
    return QStringLiteral("INIのﾃﾞｰﾀが壊れています\r\nINIを削除してからこのﾌﾟﾛｸﾞﾗﾑを再起動して下さい");
}

QString StartupChecks::unwritableSettingsText(const QString &path)
{
    // All three possible causes are listed, since the function receives the path but not the
    // cause.
    return QStringLiteral("設定ﾌｧｲﾙ \"") + path + QStringLiteral("\" に書き込めません") +
           QStringLiteral("\r\n\r\n・読み取り専用になっている\r\n・ﾌｫﾙﾀﾞに書き込めない\r\n・ﾌｧｲﾙではない") +
           QStringLiteral("\r\n\r\n設定の変更は保存されません");
}

QString StartupChecks::folderAsDocumentText(const QString &path)
{
    return QStringLiteral("ﾌｧｲﾙ \"") + path + QStringLiteral("\" が見付かりません");
}
