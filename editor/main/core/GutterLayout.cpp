/*
 * Computes the gutter's labels, width in digits, visible lines and ruler ticks from plain numbers.
 * It holds no state, and callers pass the current counts each time.
 */
#include "GutterLayout.h"

QString GutterLayout::lineLabel(int n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

int GutterLayout::labelDigits(int lineCount)
{
    // 5 up to 99999 lines, 6 from 100000, matching the width lineLabel pads to.
    return qMax(5, int(QString::number(lineCount).size()));
}

QString GutterLayout::lineBoxText(int caretLine, int lineCount)
{
    return QStringLiteral(" %1 / %2").arg(caretLine).arg(lineCount);
}

bool GutterLayout::marksEnabled(const QString &fontName, int eofMarkSetting)
{
    if (fontName.contains(QChar(0xFF30)))
        return false;
    return eofMarkSetting != 0;
}

QList<int> GutterLayout::visibleNumbers(int firstVisible, int rows, int lineCount)
{
    QList<int> numbers;
    for (int k = 0; k < rows; ++k) {
        const int n = firstVisible + k + 1;
        // With firstVisible 10, rows 5 and lineCount 13, the list stops at 11, 12, 13.
        if (n > lineCount)
            break;
        numbers.append(n);
    }
    return numbers;
}

GutterLayout::Tick GutterLayout::rulerTick(int column)
{
    if (column % 10 == 0)
        return Tick::Long;
    if (column % 10 == 5)
        return Tick::Middle;
    return Tick::Short;
}
