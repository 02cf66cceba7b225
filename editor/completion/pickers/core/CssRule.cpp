/*
 * Builds a style rule from the picker's field texts and supplies the selector names, starting
 * colour and attribute form that go with it. The values must arrive in the order of the
 * CssProperties table, because their position alone tells which property they set.
 */
#include "CssRule.h"

#include "CommonText.h"
#include "CssProperties.h"
#include "NumberedListFile.h"

QString CssRule::build(const QStringList &values, const QString &tag, const QString &className)
{
    QString declarations;
    for (int i = 0; i < CssProperties::count() && i < values.size(); ++i)
        declarations += CssProperties::declaration(i, values.at(i));
    if (declarations.isEmpty())
        return {};
    // Drops the last " ;", so " color:red ;" becomes "{ color:red }"; tag "p" and class "x" then
    // make it "p.x { color:red }".
    declarations.chop(2);
    const QString body = u'{' + declarations + QStringLiteral(" }");
    QString selector;
    if (!className.isEmpty())
        selector = u'.' + className;
    if (CssProperties::isSet(tag))
        selector.prepend(tag);
    return selector.isEmpty() ? body : selector + u' ' + body;
}

QString CssRule::initialColour(const QString &fieldText)
{
    const qsizetype hash = fieldText.indexOf(u'#');
    return hash < 0 ? QStringLiteral("#000000") : fieldText.mid(hash, 7);
}

QStringList CssRule::tagNames(const QString &selectTagPath)
{
    QStringList names{CssProperties::unset()};
    const NumberedListFile file(selectTagPath);
    if (!file.exists())
        return names;
    for (qint64 n = 1;; ++n) {
        const QString name = file.value(QStringLiteral("NAME"), NumberedListFile::key(n, 3));
        if (name.isEmpty())
            break;
        // A skipped name still uses up its number, so the reading goes on with the next entry.
        if (name.contains(u' ') || name.startsWith(u'<') || name.startsWith(u'!') || name.startsWith(u'/'))
            continue;
        names << name;
    }
    return names;
}

QString CssRule::attributeValue(const QString &rule)
{
    QString value =
        CommonText().StringSurround(rule, false, QStringLiteral("{"), QStringLiteral("}"), 0, true);
    // The value is written between double quotes; a quoted font name or
    // path inside it would end the attribute early.
    value.replace(u'"', QStringLiteral("&quot;"));
    return value;
}
