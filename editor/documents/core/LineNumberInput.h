#pragma once

#include <QString>

// Reads the line number typed into the go-to-line window: a decimal number
// with optional sign, blanks around it, a fraction or an exponent, rounded
// to the nearest whole number (a half to the even one).
class LineNumberInput
{
public:
    enum Result
    {
        Ok,
        NotNumeric,
        Overflow,
        OutOfRange
    };

    static bool isNumeric(const QString &text);
    // Ok with `line` set (1-based) when the text names a line of 1 to lineCount.
    static Result parse(const QString &text, int lineCount, int &line);

    static QString notNumericMessage();
    static QString overflowMessage();
    static QString outOfRangeMessage(const QString &text);
};
