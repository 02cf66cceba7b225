#pragma once

#include <QString>

// The program's title, version numbers and legal notice, and the texts the
// windows compose from them.
class AppVersion
{
public:
    // The program title shown in captions and message boxes.
    static QString title();
    static int major();
    static int minor();
    static int revision();
    // The version suffix that follows the numbers everywhere ("e07").
    static QString suffix();
    // The legal notice of the program's version information.
    static QString legalNotice();

    // "01.00.002e07": two, two and three digits, then the suffix.
    static QString paddedVersion();
    // " - Quorvel (Version 1.0.2e07)  #01": the caption text after the
    // document name, ending in the instance number (at least two digits).
    static QString captionSuffix(int instanceNumber);
    // "#01": the instance mark that names a window's instance in captions.
    static QString instanceMark(int instanceNumber);
    // The refusal of a settings change while two or more editors run.
    static QString severalEditorsText();
};
