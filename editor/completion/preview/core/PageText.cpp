/*
 * Converts text on its way to a CP932 page file and back, and turns the engine's font size and
 * colour answers into display values. Both directions go through withReferences, so they treat
 * characters CP932 lacks alike.
 */
#include "PageText.h"

#include "Cp932Codec.h"

#include <QRegularExpression>

QString PageText::withReferences(const QString &text)
{
    if (Cp932Codec::canEncode(text))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate pair is one character and must give one reference: U+1F600 becomes
        // "&#128512;", not two references to its halves. The extra step skips the second half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, text.at(i + 1)));
            ++i;
        } else if (c.unicode() < 0x80 || Cp932Codec::canEncode(QStringView(&c, 1))) {
            out += c;
        } else {
            out += QStringLiteral("&#%1;").arg(c.unicode());
        }
    }
    return out;
}

QByteArray PageText::pageFileBytes(const QString &text)
{
    return Cp932Codec::encode(withReferences(text) + QStringLiteral("\r\n"));
}

QString PageText::returnedText(const QString &pageHtml)
{
    QString text = pageHtml;
    // The order matters: all line ends become LF first, and only then CR LF. Expanding LF while CR
    // LF pairs remained would double their CR.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (text.endsWith(QStringLiteral("\r\n")))
        text.chop(2);
    return withReferences(text);
}

int PageText::fontSizeIndex(const QString &value)
{
    bool ok = false;
    const int size = value.trimmed().toInt(&ok);
    return ok && size >= 1 && size <= 7 ? size : 0;
}

QString PageText::colourText(const QString &value)
{
    static const QRegularExpression rgb(QStringLiteral(
        R"(^\s*rgba?\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*(?:,\s*[\d.]+\s*)?\)\s*$)"));
    static const QRegularExpression hex(QStringLiteral(R"(^\s*#([0-9a-fA-F]{6})\s*$)"));
    if (const auto m = hex.match(value); m.hasMatch())
        return QLatin1Char('#') + m.captured(1).toUpper();
    if (const auto m = rgb.match(value); m.hasMatch()) {
        QString out = QStringLiteral("#");
        for (int i = 1; i <= 3; ++i) {
            const int part = m.captured(i).toInt();
            // Three digits also match values such as 300, which are no colour part. In range,
            // "rgb(255, 128, 0)" gives "#FF8000".
            if (part > 255)
                return QStringLiteral("#??????");
            out += QStringLiteral("%1").arg(part, 2, 16, QLatin1Char('0')).toUpper();
        }
        return out;
    }
    return QStringLiteral("#??????");
}
