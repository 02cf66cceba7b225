/*
 * Checks the VbRuntime conversions, rounding, formatting and trimming against tables of inputs and
 * exact results. Each _data method fills rows that QtTest feeds one by one to the method of the
 * same name, and the few methods without a table check fixed values directly. initTestCase first
 * switches the process to a German locale, and this state holds for all later tests. Conversions
 * that can fail return an optional, so the tests compare presence before they compare the value.
 * The tables also pin down where two functions differ on the same input, such as ties in Round and
 * Format.
 */
#include <QtTest>

#include "VbRuntime.h"

#include <clocale>

using OptInt = std::optional<int>;
// Makes the optional usable as a column type in test tables. A default OptInt() in a row means
// that the conversion must yield no value.
Q_DECLARE_METATYPE(OptInt)

class TstVbRuntime : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test. The C library and Qt keep separate locale settings, so both
    // are switched: the first reaches functions like strtod and printf, the second
    // default-constructed QLocale objects.
    void initTestCase()
    {
        // A locale with "," as decimal point must not change any result.
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German));
    }

    // Ties go to the even neighbour, and the range check applies to the rounded result, not to the
    // input.
    void cintOfNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<OptInt>("expected");
        QTest::newRow("0.5 to even 0") << 0.5 << OptInt(0);
        QTest::newRow("1.5 to even 2") << 1.5 << OptInt(2);
        QTest::newRow("2.5 to even 2") << 2.5 << OptInt(2);
        QTest::newRow("-2.5 to even -2") << -2.5 << OptInt(-2);
        QTest::newRow("-3.5 to even -4") << -3.5 << OptInt(-4);
        QTest::newRow("2.51 up") << 2.51 << OptInt(3);
        QTest::newRow("max") << 32767.0 << OptInt(32767);
        // The tie lies between 32767 and 32768; the even one is 32768, one above the 16-bit
        // maximum, so there is no value.
        QTest::newRow("32767.5 overflows") << 32767.5 << OptInt();
        // The input is below the minimum, but the tie rounds to the even -32768, which still fits.
        QTest::newRow("-32768.5 to even stays") << -32768.5 << OptInt(-32768);
        QTest::newRow("-32769 overflows") << -32769.0 << OptInt();
        // NaN compares false with both range limits, so a check that only asks "too small or too
        // large" would let it through.
        QTest::newRow("nan") << std::nan("") << OptInt();
    }
    // A failed QCOMPARE leaves the method, so *expected is read only when both optionals hold a
    // value. The cast to int gives both sides the same type, as QCOMPARE requires.
    void cintOfNumber()
    {
        QFETCH(double, value);
        QFETCH(OptInt, expected);
        auto r = VbRuntime::CInt(value);
        QCOMPARE(r.has_value(), expected.has_value());
        if (r)
            QCOMPARE(int(*r), *expected);
    }

    // Each text has two results, one for 16 and one for 32 bits, because the same text can fit one
    // width and overflow the other.
    void integerText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptInt>("int16");
        QTest::addColumn<OptInt>("int32");
        QTest::newRow("plain") << "42" << OptInt(42) << OptInt(42);
        QTest::newRow("blanks and tab") << " \t-7  " << OptInt(-7) << OptInt(-7);
        QTest::newRow("plus sign") << "+8" << OptInt(8) << OptInt(8);
        QTest::newRow("fraction half even") << "2.5" << OptInt(2) << OptInt(2);
        QTest::newRow("fraction up") << "3.5" << OptInt(4) << OptInt(4);
        QTest::newRow("exponent") << "1E3" << OptInt(1000) << OptInt(1000);
        // D works as an exponent letter like E: 2d2 is 2 * 10^2 = 200.
        QTest::newRow("D exponent") << "2d2" << OptInt(200) << OptInt(200);
        // Hex digits are a bit pattern, not a magnitude. Sixteen set bits are -1 as a 16-bit
        // number, while the 32-bit conversion still has room for 65535.
        QTest::newRow("hex 16-bit pattern") << "&HFFFF" << OptInt(-1) << OptInt(65535);
        QTest::newRow("hex lower case") << "&h1f" << OptInt(31) << OptInt(31);
        // All 32 bits are set: too wide for CInt, and -1 for CLng.
        QTest::newRow("hex 32-bit pattern") << "&HFFFFFFFF" << OptInt() << OptInt(-1);
        QTest::newRow("octal") << "&O17" << OptInt(15) << OptInt(15);
        QTest::newRow("16-bit overflow") << "40000" << OptInt() << OptInt(40000);
        // 3000000000 is above 2147483647, and decimal text does not wrap to a negative number the
        // way a hex pattern does.
        QTest::newRow("32-bit overflow") << "3000000000" << OptInt() << OptInt();
        QTest::newRow("empty") << "" << OptInt() << OptInt();
        QTest::newRow("word") << "abc" << OptInt() << OptInt();
        QTest::newRow("trailing junk") << "12abc" << OptInt() << OptInt();
        // The comma must be refused even though the German locale set in initTestCase uses it as
        // the decimal point.
        QTest::newRow("comma decimal") << "1,5" << OptInt() << OptInt();
        QTest::newRow("lone point") << "." << OptInt() << OptInt();
        // The escape takes exactly four hex digits, so this is the wide blank U+3000 followed by
        // an ordinary 1. Only the plain blank and the tab are skipped around a number.
        QTest::newRow("full-width blank") << QString::fromUtf8("\u30001") << OptInt() << OptInt();
        // U+FF11 is a digit to Unicode, so a test with QChar::isDigit would accept it; here it
        // must not count as one.
        QTest::newRow("full-width digit") << QString::fromUtf8("\uFF11") << OptInt() << OptInt();
        // CBool accepts this word, but the integer conversions do not.
        QTest::newRow("boolean word") << "True" << OptInt() << OptInt();
    }
    void integerText()
    {
        QFETCH(QString, text);
        QFETCH(OptInt, int16);
        QFETCH(OptInt, int32);
        auto a = VbRuntime::CInt(text);
        auto b = VbRuntime::CLng(text);
        QCOMPARE(a.has_value(), int16.has_value());
        QCOMPARE(b.has_value(), int32.has_value());
        if (a)
            QCOMPARE(int(*a), *int16);
        if (b)
            QCOMPARE(int(*b), *int32);
        // The fallback must come back exactly where the optional is empty. No row expects 99, so a
        // fallback cannot be mistaken for a converted number.
        QCOMPARE(VbRuntime::toInt16(text, 99), qint16(int16.value_or(99)));
        QCOMPARE(VbRuntime::toInt32(text, 99), qint32(int32.value_or(99)));
    }

    void numericTestAndSingle()
    {
        QVERIFY(VbRuntime::IsNumeric(u" 10.5 "));
        QVERIFY(VbRuntime::IsNumeric(u"&H10"));
        QVERIFY(VbRuntime::IsNumeric(u".5"));
        QVERIFY(!VbRuntime::IsNumeric(u""));
        // This and the next two texts start like a number but lack the digits that must follow the
        // sign, the exponent letter or the radix prefix.
        QVERIFY(!VbRuntime::IsNumeric(u"-"));
        QVERIFY(!VbRuntime::IsNumeric(u"1e"));
        QVERIFY(!VbRuntime::IsNumeric(u"&H"));
        QCOMPARE(VbRuntime::toSingle(u"10.5", 1.0f), 10.5f);
        QCOMPARE(VbRuntime::toSingle(u"x", 1.0f), 1.0f);
        // The largest float is about 3.4e38, so 1e39 has no single value, while a double holds it
        // easily.
        QVERIFY(!VbRuntime::CSng(u"1e39").has_value());
        QCOMPARE(VbRuntime::CDbl(u"1e39").value_or(0), 1e39);
    }

    // Val reads the longest numeric start of the text and gives 0 when there is none, so text that
    // CInt refuses, such as "12abc", still has a result here.
    void val_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("leading blanks") << "   42" << 42.0;
        QTest::newRow("stops at letter") << "12abc" << 12.0;
        // Blanks and tabs are dropped even between digits, so the three digits join to 123.
        QTest::newRow("blanks inside skipped") << "1 2\t3" << 123.0;
        QTest::newRow("second point stops") << "1.5.3" << 1.5;
        QTest::newRow("negative") << " -3.25x" << -3.25;
        QTest::newRow("exponent") << "2e2" << 200.0;
        // An exponent letter without digits is left unread, and the 2 before it still counts.
        QTest::newRow("dangling exponent") << "2e" << 2.0;
        // Up to four hex digits are taken as a signed 16-bit pattern, giving -1, where CLng reads
        // the same text as 65535. The next row needs a fifth digit and stays positive.
        QTest::newRow("hex 16-bit") << "&HFFFF" << -1.0;
        QTest::newRow("hex 32-bit") << "&H10000" << 65536.0;
        QTest::newRow("hex stops at non-digit") << "&H1Fzz" << 31.0;
        // 7 * 64 + 7 * 8 + 7 = 511.
        QTest::newRow("octal") << "&O777" << 511.0;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("comma stops") << "1,5" << 1.0;
    }
    // QCOMPARE allows doubles a tiny relative error, but against 0.0 only a true zero passes.
    void val()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(VbRuntime::Val(text), expected);
    }

    // Round sends ties to the even last digit, at the given number of decimals.
    void round_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("expected");
        QTest::newRow("0.5") << 0.5 << 0 << 0.0;
        QTest::newRow("1.5") << 1.5 << 0 << 2.0;
        QTest::newRow("2.5") << 2.5 << 0 << 2.0;
        QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
        QTest::newRow("2.6") << 2.6 << 0 << 3.0;
        // 0.125 at two places is 12.5 hundredths, which goes to the even 12; the next row has 13.5
        // hundredths, which goes to 14.
        QTest::newRow("0.125 at 2") << 0.125 << 2 << 0.12;
        QTest::newRow("0.135 at 2") << 0.135 << 2 << 0.14;
        // The nearest double lies slightly below 2.675, so rounding its exact binary value would
        // give 2.67. The tie is judged on the decimal digits: 267.5 goes to the even 268.
        QTest::newRow("2.675 decimal tie") << 2.675 << 2 << 2.68;
        // 999.5 hundredths go to the even 1000, so the carry runs through every digit.
        QTest::newRow("9.995 carry") << 9.995 << 2 << 10.0;
    }
    void round()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(double, expected);
        QCOMPARE(VbRuntime::Round(value, digits), expected);
    }

    // Format rounds ties away from zero, unlike Round: 2.5 becomes 3 here and 2 there.
    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Rounding carries into a fourth integer digit. Digits must therefore be laid out after
        // rounding, or the new leading 1 would be lost.
        QTest::newRow("999.9995 three places") << 999.9995 << "0.000"
                                               << "1000.000";
        // The carry creates the thousands group, so the comma too can only be placed after
        // rounding.
        QTest::newRow("999.9995 grouped") << 999.9995 << "###,###,##0.00"
                                          << "1,000.00";
        QTest::newRow("999.999 KB figure") << 999.999 << "###,###,##0.00"
                                           << "1,000.00";
        QTest::newRow("half away 0.5") << 0.5 << "0"
                                       << "1";
        QTest::newRow("half away 2.5") << 2.5 << "0"
                                       << "3";
        QTest::newRow("half away -2.5") << -2.5 << "0"
                                        << "-3";
        // The same value and places give 0.12 in Round.
        QTest::newRow("0.125 two places") << 0.125 << "0.00"
                                          << "0.13";
        QTest::newRow("500 KB") << 500.0 << "###,###,##0.00"
                                << "500.00";
        QTest::newRow("below one") << 0.5 << "###,###,##0.00"
                                   << "0.50";
        QTest::newRow("zero") << 0.0 << "###,###,##0.00"
                              << "0.00";
        QTest::newRow("pad 000") << 7.0 << "000"
                                 << "007";
        // Zeros in the pattern set a minimum width only; longer integer parts are never cut.
        QTest::newRow("pad 00 longer") << 123.0 << "00"
                                       << "123";
        QTest::newRow("one decimal") << 2.25 << "0.0"
                                     << "2.3";
        QTest::newRow("version 0.00") << 0.05 << "0.00"
                                      << "0.05";
        QTest::newRow("grouping millions") << 1234567.891 << "###,###,##0.00"
                                           << "1,234,567.89";
        // A # prints no digit for a zero that carries no value, so the whole result is empty.
        QTest::newRow("hash only zero") << 0.0 << "#"
                                        << "";
        // With # before the point the leading zero is dropped, whereas the 0 in "##0.00" keeps it.
        QTest::newRow("hash fraction") << 0.5 << "#.##"
                                       << ".5";
        QTest::newRow("point kept") << 5.0 << "0."
                                    << "5.";
        // The sign depends on the rounded digits: once they are all zero, no minus may remain.
        QTest::newRow("negative rounds to zero") << -0.001 << "0.00"
                                                 << "0.00";
        QTest::newRow("literal suffix") << 1234.0 << "#,##0KB"
                                        << "1,234KB";
        // A number this small is normally written with an exponent, which must not leak into the
        // fixed digits.
        QTest::newRow("tiny") << 1e-20 << "0.00"
                              << "0.00";
    }
    void format()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(VbRuntime::Format(value, pattern), expected);
    }

    void formatInteger()
    {
        // 5368709120 is 5 * 2^30 and needs more than 32 bits, so the argument must stay a qint64
        // throughout.
        QCOMPARE(VbRuntime::Format(qint64(5368709120), u"###,###,##0"), QStringLiteral("5,368,709,120"));
        QCOMPARE(VbRuntime::Format(7, u"000"), QStringLiteral("007"));
        QCOMPARE(VbRuntime::Format(qint64(-1234), u"#,##0"), QStringLiteral("-1,234"));
        // The magnitude 2^63 does not fit a qint64, so getting the digits by negating the value
        // would overflow.
        QCOMPARE(VbRuntime::Format(std::numeric_limits<qint64>::min(), u"0"),
                 QStringLiteral("-9223372036854775808"));
    }

    void booleans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected"); // -1 = not a Boolean
        QTest::newRow("True") << "True" << 1;
        QTest::newRow("lower false") << "false" << 0;
        QTest::newRow("upper TRUE blanks") << "  TRUE " << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("minus one") << "-1" << 1;
        // Anything but zero is True. Converting to an integer first would round 0.1 to 0 and give
        // False.
        QTest::newRow("fraction") << "0.1" << 1;
        QTest::newRow("word") << "yes" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void booleans()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        auto b = VbRuntime::CBool(text);
        QCOMPARE(b.has_value(), expected >= 0);
        if (b)
            QCOMPARE(int(*b), expected);
        // With true as the fallback, rows for False also show that a valid text wins over it.
        QCOMPARE(VbRuntime::toBool(text, true), expected < 0 ? true : expected == 1);
    }

    void boolAndNumberText()
    {
        QCOMPARE(VbRuntime::boolText(true), QStringLiteral("True"));
        QCOMPARE(VbRuntime::boolText(false), QStringLiteral("False"));
        QCOMPARE(VbRuntime::numberText(10.5), QStringLiteral("10.5"));
        QCOMPARE(VbRuntime::numberText(9.0), QStringLiteral("9"));
        QCOMPARE(VbRuntime::numberText(-0.25), QStringLiteral("-0.25"));
        // Widened to double, 0.1f is about 0.10000000149, so the text has to be cut to the
        // precision of a float.
        QCOMPARE(VbRuntime::numberText(0.1f), QStringLiteral("0.1"));
        // Large whole numbers are written out in digits, not as 1e+20.
        QCOMPARE(VbRuntime::numberText(1e20), QStringLiteral("100000000000000000000"));
    }

    // Only the ordinary blank is removed. QString::trimmed would also strip the tabs and the wide
    // blanks U+3000 in these rows, so it cannot stand in for these functions.
    void trim_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trim");
        QTest::addColumn<QString>("ltrim");
        QTest::addColumn<QString>("rtrim");
        QTest::newRow("blanks") << "  a b  "
                                << "a b"
                                << "a b  "
                                << "  a b";
        QTest::newRow("tabs stay") << "\ta\t"
                                   << "\ta\t"
                                   << "\ta\t"
                                   << "\ta\t";
        QTest::newRow("full-width blank stays")
            << QString::fromUtf8("\u3000a\u3000") << QString::fromUtf8("\u3000a\u3000")
            << QString::fromUtf8("\u3000a\u3000") << QString::fromUtf8("\u3000a\u3000");
        QTest::newRow("only blanks") << "   "
                                     << ""
                                     << ""
                                     << "";
    }
    void trim()
    {
        QFETCH(QString, text);
        QFETCH(QString, trim);
        QFETCH(QString, ltrim);
        QFETCH(QString, rtrim);
        QCOMPARE(VbRuntime::Trim(text), trim);
        QCOMPARE(VbRuntime::LTrim(text), ltrim);
        QCOMPARE(VbRuntime::RTrim(text), rtrim);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below must
// stay, because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstVbRuntime)
#include "tst_vbruntime.moc"
