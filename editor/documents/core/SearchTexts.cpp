/*
 * Builds the messages from fixed wording and the caller's strings, without keeping state.
 */
#include "SearchTexts.h"

QString SearchTexts::dialogCaption(bool withReplace, const QString &mark)
{
    return (withReplace ? QStringLiteral("検索．置換 [ ﾌﾟﾛﾊﾟﾃｨ ] (") : QStringLiteral("検索 [ ﾌﾟﾛﾊﾟﾃｨ ] (")) +
           mark + u')';
}

QString SearchTexts::notFoundBox(const QString &searchText)
{
    return QStringLiteral("文字列 \"") + searchText + QStringLiteral("\" が見つかりませんでした");
}

QString SearchTexts::notFoundStatus(const QString &searchText)
{
    // Works on a copy and turns only CR LF into "\n"; backslashes are not doubled, so the result
    // is for display and can't be converted back reliably.
    QString shown = searchText;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    return QStringLiteral("文字列 \"") + shown + QStringLiteral("\" が見つかりませんでした");
}

QString SearchTexts::replaceQuestion(const QString &searchText, const QString &replacement, qint64 count)
{
    // Any negative count drops the number from the sentence, while 0 is still shown as a count.
    const QString done = count < 0 ? QStringLiteral("置換しました")
                                   : QString::number(count) + QStringLiteral("個の項目を置換しました");
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("検索結果：") + crlf + crlf + QStringLiteral("検索語句　\"") + searchText + u'"' + crlf
           + QStringLiteral("置換語句　\"") + replacement + u'"' + crlf + crlf + done + crlf + crlf
           + QStringLiteral("ﾃｷｽﾄを置換結果に置き換えますか?");
}
