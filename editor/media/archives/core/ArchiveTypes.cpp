/*
 * Turns result codes into the Japanese text the user reads: codeText() words a code and appends it
 * in hexadecimal, and Outcome::message() puts the detail and the operation's text below it.
 */
#include "ArchiveTypes.h"

namespace ArchiveTypes {

QString codeText(int code)
{
    QString text;
    switch (code) {
    case -1:
    case 9:
    case UserCancel:
        text = QStringLiteral("ﾕｰｻﾞｰにより処理が中断されました");
        break;
    case DiskSpace:
        text = QStringLiteral("ﾃﾞｨｽｸの容量が足りません");
        break;
    case CannotWrite:
        text = QStringLiteral("書き込みｴﾗｰが発生しました");
        break;
    case 0x8014:
    case HeaderBroken:
        text = QStringLiteral("ﾌｧｲﾙが壊れています");
        break;
    case 0x801D:
        text = QStringLiteral("ﾋｰﾌﾟﾒﾓﾘが不足しています");
        break;
    case 0x801E:
        text = QStringLiteral("ｸﾞﾛｰﾊﾞﾙﾒﾓﾘが不足しています");
        break;
    default:
        text = QStringLiteral("不明なｴﾗｰが発生しました");
        break;
    }
    // The cast to unsigned makes -1 print as 0xFFFFFFFF instead of a signed number.
    return text + QStringLiteral(" (ErrorCode:0x") + QString::number(quint32(code), 16).toUpper() +
           QLatin1Char(')');
}

QString Outcome::message(const QString &operation) const
{
    // A refusal's detail already is the full text, so neither a code nor the operation's failure
    // line is added.
    if (code == Refused)
        return detail;
    const QString lineEnd = QStringLiteral("\r\n");
    QString text = codeText(code);
    if (!detail.isEmpty())
        text += lineEnd + detail;
    return text + lineEnd + operation;
}

} // namespace ArchiveTypes
