/*
 * Gives the characters that end a line and the label for a line-end kind, with CR+LF as the
 * fallback for the characters.
 */
#include "LineEnds.h"

QString LineEnds::after(qsizetype line) const
{
    switch (kind) {
    case LineEnd::Cr:
        return QStringLiteral("\r");
    case LineEnd::Lf:
        return QStringLiteral("\n");
    case LineEnd::Mixed:
        if (!own.isEmpty())
            return QString(own.at(qMin(line, own.size() - 1)));
        break;
    case LineEnd::CrLf:
        break;
    }
    return QStringLiteral("\r\n");
}

QString LineEnds::text(LineEnd kind)
{
    switch (kind) {
    case LineEnd::Cr:
        return QStringLiteral("CR");
    case LineEnd::Lf:
        return QStringLiteral("LF");
    case LineEnd::Mixed:
        return QStringLiteral("(不明)");
    case LineEnd::CrLf:
        break;
    }
    return QStringLiteral("CR+LF");
}
