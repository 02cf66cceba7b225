#include "EditingAids.h"

namespace EditingAids {

namespace {

const QString kLineStartMessage = QStringLiteral("先頭に半角ｽﾍﾟｰｽは使えません");
const QString kRepeatMessage = QStringLiteral("半角ｽﾍﾟｰｽの連続挿入はできません");

BlankCheck refused(const QString &message, int selectStart = -1)
{
    return {false, message, selectStart};
}

} // namespace

bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x3000) || c == u'\t';
}

QString leadingBlanks(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && isBlank(text[n]))
        ++n;
    return text.first(n).toString();
}

QString shiftLines(const QString &selected, const QString &unit, bool indent)
{
    const QString crLf = QStringLiteral("\r\n");
    // A line break put in front lets the first line be found like the others.
    QString s = crLf + selected;
    if (indent)
        s.replace(crLf, crLf + unit);
    else
        s.replace(crLf + unit, crLf);
    return s.mid(2);
}

BlankCheck checkAsciiArtBlank(int textLength, int selStart, int selLength,
                              const std::function<QChar(int)> &charAt)
{
    if (textLength == 0 || selStart == 0)
        return refused(kLineStartMessage);
    const int passes = selLength != 0 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int l = pass == 0 ? 0 : selLength;
        // Before the caret, or the last selected character.
        if (charAt(selStart + l - 1) == u' ')
            return refused(kRepeatMessage, selStart + l - 1);
        // After the caret, the first selected one, or the one after the selection.
        if (charAt(selStart + l) == u' ')
            return refused(kRepeatMessage, selStart + l);
        const int from = qMax(0, selStart - 2);
        if (charAt(from) == u'\r' && charAt(from + 1) == u'\n')
            return refused(kLineStartMessage);
    }
    return {};
}

} // namespace EditingAids
