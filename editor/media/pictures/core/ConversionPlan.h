#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What one batch conversion run does with its list: the target of every
// source, computed before the first file is touched.
class ConversionPlan
{
public:
    enum class Format
    {
        Jpeg,
        Png
    };

    // The run's parameters as the converter window hands them over.
    struct Settings
    {
        QString outputFolder; // the folder as typed; a trailing "/" is optional
        QString prefix;
        QString startNumber; // text of the start-number box
        QString digitCount;  // text of the digit-count box
        QString suffix;
        QString extension; // without the dot; empty: by the format
        bool serial = false;
        Format format = Format::Jpeg;
    };

    struct Entry
    {
        QString source;
        QString target;
        // The target is one of the run's own sources, or the target of an
        // earlier entry: never written, so that no picture is lost.
        bool targetTaken = false;
    };

    // The number text for the serial scheme: at least digits digits with
    // leading zeros, a minus sign in front of a negative number.
    static QString serialNumber(qint32 number, int digits);

    // The start-number and digit-count texts as the run uses them: a text
    // that is not a number becomes "0" or "5".
    static QString startNumberText(const QString &text);
    static QString digitCountText(const QString &text);

    // "" when the settings can run the list of count entries, otherwise the
    // message that tells the user why not (a start number outside the
    // 16-bit range, a counter that would pass 32767, a negative or too
    // large digit count).
    static QString refusal(const Settings &settings, int count);

    // The output folder with one trailing "/".
    static QString outputFolder(const QString &typed);

    // The targets of the sources in list order; the first entry that names a
    // target keeps it. Settings must have passed refusal().
    static std::vector<Entry> plan(const QStringList &sources, const Settings &settings);
};
