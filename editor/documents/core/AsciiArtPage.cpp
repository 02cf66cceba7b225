/*
 * Builds the HTML page for a text by turning its line ends into breaks and filling the template's
 * placeholders, with the time and user name passed in by the caller.
 */
#include "AsciiArtPage.h"

QString AsciiArtPage::templatePath(const QString &dataFolder)
{
    return dataFolder + QStringLiteral("/2ch_temp.htm");
}

QString AsciiArtPage::pageText(const QString &text)
{
    QString page = text;
    // A lone LF is not matched and gets no break.
    return page.replace(QStringLiteral("\r\n"), QStringLiteral("<br>\r\n"));
}

QString AsciiArtPage::page(const QString &text, const std::optional<QString> &pageTemplate,
                           const QDateTime &now, const QString &userName)
{
    if (!pageTemplate)
        return pageText(text);
    QString page = *pageTemplate;
    page.replace(QStringLiteral("[%AA%]"), pageText(text));
    page.replace(QStringLiteral("[%TIME%]"), now.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    page.replace(QStringLiteral("[%NAME%]"), userName);
    page.replace(QStringLiteral("[%ID%]"), QStringLiteral("???"));
    return page;
}
