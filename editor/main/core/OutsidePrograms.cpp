/*
 * Judges the stored entry of an outside program and builds the menu caption, folder and message
 * texts around it; each function works from its arguments alone.
 */
#include "OutsidePrograms.h"

#include <QFileInfo>

namespace {

const QString NotRegistered = QStringLiteral("(なし)");

} // namespace

bool OutsidePrograms::isRegistered(const QString &value)
{
    return !value.isEmpty() && value != NotRegistered;
}

QString OutsidePrograms::label(const QString &value)
{
    return isRegistered(value) ? value : QStringLiteral("(未登録)");
}

QString OutsidePrograms::folderOf(const QString &documentPath)
{
    // "/a/b.txt" gives "/a/"; a bare name has no slash and gives "./", the current folder.
    const qsizetype slash = documentPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QStringLiteral("./") : documentPath.left(slash + 1);
}

QString OutsidePrograms::notRegisteredText(int n)
{
    return QStringLiteral("外部ﾂｰﾙ(%1)は 登録されていません").arg(n);
}

QString OutsidePrograms::startFailureText(const QString &value)
{
    return QLatin1Char('"') + value +
           QStringLiteral("\"\r\n\r\n・ﾊﾟｽが見つかりません!!\r\n・実行ﾌｧｲﾙではありません!!");
}

QString OutsidePrograms::noFixedProgramText(const QString &item, const QString &documents)
{
    // Both texts go in by one arg call, so a "%2" inside item stays as it is.
    return QStringLiteral("｢%1｣で起動するﾌﾟﾛｸﾞﾗﾑがありません\r\n\r\n"
                          "・環境設定でﾌﾟﾛｸﾞﾗﾑのﾊﾟｽを登録するか\r\n"
                          "・ﾃﾞｽｸﾄｯﾌﾟで%2の既定のｱﾌﾟﾘｹｰｼｮﾝを設定してください")
        .arg(item, documents);
}
