/*
 * Checks the fields of a picture and writes them as an img tag; markup itself checks nothing, so
 * isComplete should be asked first.
 */
#include "ImageTag.h"

#include <QRegularExpression>

bool ImageTag::isSize(const QString &text)
{
    // "120" and "50%" pass; "12.5", "-3" and the six digits of "100000" do not.
    static const QRegularExpression size(QStringLiteral(R"(^\d{1,5}%?$)"));
    return text.isEmpty() || size.match(text).hasMatch();
}

bool ImageTag::isComplete() const
{
    return !source.trimmed().isEmpty() && isSize(width.trimmed()) && isSize(height.trimmed());
}

QString ImageTag::markup() const
{
    QString tag = QStringLiteral("<img src=\"%1\"").arg(source.trimmed().toHtmlEscaped());
    if (!alternative.isEmpty())
        tag += QStringLiteral(" alt=\"%1\"").arg(alternative.toHtmlEscaped());
    if (!width.trimmed().isEmpty())
        tag += QStringLiteral(" width=\"%1\"").arg(width.trimmed());
    if (!height.trimmed().isEmpty())
        tag += QStringLiteral(" height=\"%1\"").arg(height.trimmed());
    return tag + u'>';
}
