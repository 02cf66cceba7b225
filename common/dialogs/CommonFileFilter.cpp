/*
 * Translates filter text for Qt and reads an extension back out of the result.
 * "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log)" and "All (*)"; defaultSuffix then gives
 * "txt" for the first and an empty string for the second.
 */
#include "CommonFileFilter.h"

QStringList CommonFileFilter::nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = pattern.trimmed();
            // As a wildcard, "*.*" would miss names without a dot.
            patterns.append(trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
        }
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        // Qt reads the patterns from the last parentheses, so a description
        // that shows its own patterns keeps them as its visible text.
        result.append(parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')'));
    }
    return result;
}

QString CommonFileFilter::defaultSuffix(const QString &nameFilter)
{
    // The last parenthesis is used because the description may contain some itself. Dropping the
    // closing one leaves "*.txt *.log", whose first part is "*.txt".
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const QString first = nameFilter.mid(open + 1).chopped(1).section(QLatin1Char(' '), 0, 0);
    if (!first.startsWith(QLatin1String("*.")))
        return QString();
    const QString suffix = first.mid(2);
    const bool plain = !suffix.isEmpty() && !suffix.contains(QLatin1Char('*')) &&
                       !suffix.contains(QLatin1Char('?')) && !suffix.contains(QLatin1Char('['));
    return plain ? suffix : QString();
}
