/*
 * Converts colour codes to number parts and back through CommonText.
 */
#include "ColorCode.h"

#include "CommonText.h"

ColorCode::Parts ColorCode::parts(const QString &code)
{
    qint16 red = 0;
    qint16 green = 0;
    qint16 blue = 0;
    CommonText().HtmlColorToDecimal(code, red, green, blue);
    return {red, green, blue};
}

QString ColorCode::code(const Parts &parts)
{
    // Checking before the qint16 casts keeps 65536 from wrapping to 0.
    for (int part : parts) {
        if (part < 0 || part > 255)
            return QString();
    }
    return CommonText().DecimalToHtmlColor(qint16(parts[0]), qint16(parts[1]), qint16(parts[2]));
}
