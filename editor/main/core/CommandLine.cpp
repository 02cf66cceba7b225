/*
 * Turns the joined argument text into a decision about how the program starts. A caller first
 * tests the raw line with standAloneSwitch, taking the rest through switchArgument on a match.
 * Otherwise the line goes through unquote and then to isUsageRequest and startMode, which expect
 * text already trimmed and unquoted.
 */
#include "CommandLine.h"

#include "AppVersion.h"

#include <QFileInfo>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ');
}

// Trims half-width blanks only: a tab or an ideographic blank is part of
// the text, as a document name may hold them.
QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// "/home/a.htm" passes by its form alone, whether or not it exists. "/a.htm" has no second slash
// and "//a" has an empty first name, so both must exist to count as paths.
bool readsAsAbsolutePath(const QString &text)
{
    const qsizetype next = text.indexOf(QLatin1Char('/'), 1);
    if (next > 1 && !text.mid(1, next - 1).contains(QLatin1Char(' ')))
        return true;
    return text.size() > 1 && QFileInfo::exists(text);
}

} // namespace

QString CommandLine::fromArguments(const QStringList &arguments)
{
    return arguments.join(QLatin1Char(' '));
}

CommandLine::StandAlone CommandLine::standAloneSwitch(const QString &commLine)
{
    // The fourth character is the blank, so "/CI" with nothing behind it is not matched here and
    // is left to startMode.
    const QString head = commLine.left(4);
    if (head == QLatin1String("/SL "))
        return StandAlone::SL;
    if (head == QLatin1String("/CI "))
        return StandAlone::CI;
    if (head == QLatin1String("/CL "))
        return StandAlone::CL;
    if (head == QLatin1String("/DA "))
        return StandAlone::DA;
    if (head == QLatin1String("/AC "))
        return StandAlone::AC;
    return StandAlone::None;
}

QString CommandLine::switchArgument(const QString &commLine)
{
    // Cuts off exactly the switch and its blank, so this is meaningful only for a line that
    // standAloneSwitch has matched.
    return unquote(commLine.mid(4));
}

QString CommandLine::unquote(const QString &text)
{
    const QString trimmed = trimBlanks(text);
    const QChar quote = QLatin1Char('"');
    // The length test keeps a single quote character from being taken as both the opening and the
    // closing one.
    if (trimmed.size() >= 2 && trimmed.front() == quote && trimmed.back() == quote)
        return trimmed.mid(1, trimmed.size() - 2);
    return trimmed;
}

bool CommandLine::isUsageRequest(const QString &argument)
{
    return argument == QLatin1String("/?");
}

CommandLine::StartMode CommandLine::startMode(const QString &argument)
{
    // These two switches are accepted in either letter case, so "/sn" works like "/SN".
    const QString upper = argument.toUpper();
    if (upper == QLatin1String("/SN"))
        return NewPage;
    if (upper == QLatin1String("/SF"))
        return RecentPage;
    if (argument.isEmpty())
        return Empty;
    if (argument.startsWith(QLatin1Char('/')) && !readsAsAbsolutePath(argument))
        return Invalid;
    return Document;
}

QString CommandLine::usageText()
{
    const QStringList lines = {
        AppVersion::title() + QStringLiteral(" Ver.") + AppVersion::paddedVersion(),
        QString(),
        QStringLiteral("● ｺﾏﾝﾄﾞﾗｲﾝ引数"),
        QStringLiteral(" ・/SL ...  ﾌｫﾙﾀﾞのｲﾒｰｼﾞｽﾗｲﾄﾞ表示"),
        QStringLiteral(" ・/SN ...  起動時に新規作成ｳｨﾝﾄﾞｳを表示"),
        QStringLiteral(" ・/SF ...  起動時にﾌｧｲﾙﾘｽﾄを表示"),
        QStringLiteral(" ・/DA ...  解凍ﾓｰﾄﾞ"),
        QStringLiteral(" ・/AC ...  圧縮ﾓｰﾄﾞ"),
        QStringLiteral(" ・/?  ...  ﾊﾞｰｼﾞｮﾝを表示"),
        QString(),
        AppVersion::legalNotice(),
    };
    return lines.join(QStringLiteral("\r\n"));
}

QString CommandLine::invalidSwitchText(const QString &argument)
{
    return QLatin1Char('"') + argument + QStringLiteral("\" は無効なｽｲｯﾁです");
}

QString CommandLine::invalidSwitchTitle()
{
    return QStringLiteral("ｽｲｯﾁｴﾗｰ ") + AppVersion::title();
}
