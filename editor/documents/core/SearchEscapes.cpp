/*
 * Converts between real text and its one-line notation in a single left-to-right pass each way.
 * Doubling backslashes keeps the two apart: "C:\new" is escaped to "C:\\new" and comes back whole,
 * while a bare "\n" would be read as a line end.
 */
#include "SearchEscapes.h"

namespace {

// The character with code 1 once stood for a backslash while texts were
// converted; it still turns into one, so older histories read the same.
constexpr QChar Parked(u'\x01');

} // namespace

QString SearchEscapes::escape(const QString &text, const QString &tab)
{
    QString out;
    out.reserve(text.size() + 8);
    const QStringView view(text);
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u'\\' || c == Parked) {
            out += QLatin1String("\\\\");
            // Only the pair CR LF is escaped; a lone CR or LF is copied as it is.
            ++i;
        } else if (view.mid(i).startsWith(u"\r\n")) {
            out += QLatin1String("\\n");
            i += 2;
        } else if (!tab.isEmpty() && view.mid(i).startsWith(tab)) {
            out += QLatin1String("\\t");
            i += tab.size();
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString SearchEscapes::unescape(const QString &text, const QString &tab)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == Parked) {
            out += u'\\';
            continue;
        }
        // A backslash at the very end has no partner and stands for itself.
        if (c != u'\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const char16_t next = text.at(i + 1).toLower().unicode();
        if (next == u'\\')
            out += u'\\';
        else if (next == u'n')
            out += QLatin1String("\r\n");
        else if (next == u't')
            out += tab;
        else {
            // Only the backslash is written here; the character after it is left for the next
            // turn, which may have to convert it.
            out += c;
            continue;
        }
        ++i;
    }
    return out;
}
