/*
 * Works out the target path of every source before a conversion starts. refusal() checks the
 * serial settings and must pass before plan() is called, because plan() falls back to defaults
 * instead of reporting bad numbers. Both read the number boxes through the same text helpers, so
 * they agree on what a non-numeric entry means.
 */
#include "ConversionPlan.h"

#include "CommonPaths.h"
#include "VbRuntime.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <limits>

namespace {

constexpr int MaxDigits = 10;

// Gives one spelling per file for comparing paths. canonicalFilePath() is empty for a file that
// does not exist, as most targets do not yet, so the cleaned absolute path stands in.
QString canonical(const QString &path)
{
    const QFileInfo info(path);
    const QString real = info.canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : real;
}

} // namespace

QString ConversionPlan::serialNumber(qint32 number, int digits)
{
    // Widened to 64 bits because the lowest qint32 has no positive counterpart. The sign is added
    // after padding and not counted: -7 with 5 digits gives "-00007".
    const QString body = QString::number(std::abs(qint64(number))).rightJustified(digits, QLatin1Char('0'));
    return number < 0 ? QLatin1Char('-') + body : body;
}

QString ConversionPlan::startNumberText(const QString &text)
{
    return VbRuntime::IsNumeric(text) ? text : QStringLiteral("0");
}

QString ConversionPlan::digitCountText(const QString &text)
{
    return VbRuntime::IsNumeric(text) ? text : QStringLiteral("5");
}

QString ConversionPlan::refusal(const Settings &settings, int count)
{
    if (!settings.serial)
        return QString();
    const std::optional<qint16> start = VbRuntime::CInt(QStringView(startNumberText(settings.startNumber)));
    if (!start)
        return QStringLiteral("中間数字は -32768 ～ 32767 の範囲で指定してください");
    // Tests the last number used, not the one after it: start 32760 with 8 entries ends at 32767
    // and passes, with 9 it is refused.
    if (count > 0 && qint32(*start) + count - 1 > std::numeric_limits<qint16>::max())
        return QStringLiteral("連番が 32767 を超えます。中間数字を小さくしてください");
    const std::optional<qint16> digits = VbRuntime::CInt(QStringView(digitCountText(settings.digitCount)));
    if (!digits || *digits < 0 || *digits > MaxDigits)
        return QStringLiteral("桁数は 0 ～ %1 の範囲で指定してください").arg(MaxDigits);
    return QString();
}

QString ConversionPlan::outputFolder(const QString &typed)
{
    return CommonPaths().AppPath(typed) + QLatin1Char('/');
}

std::vector<ConversionPlan::Entry> ConversionPlan::plan(const QStringList &sources, const Settings &settings)
{
    const CommonPaths paths;
    const QString folder = outputFolder(settings.outputFolder);
    const QString prefix = VbRuntime::Trim(settings.prefix);
    const QString suffix = VbRuntime::Trim(settings.suffix);
    QString extension = VbRuntime::Trim(settings.extension);
    if (extension.isEmpty())
        extension = settings.format == Format::Jpeg ? QStringLiteral("jpg") : QStringLiteral("png");
    qint32 counter = VbRuntime::CInt(QStringView(startNumberText(settings.startNumber))).value_or(0);
    const int digits = VbRuntime::CInt(QStringView(digitCountText(settings.digitCount))).value_or(5);

    // Every path written or read by the run, so that no entry writes over
    // a source or over what an earlier entry wrote (a.bmp and a.BMP both
    // make a.jpg).
    QSet<QString> taken;
    // All sources go in before any target is tested, so a target that matches a source later in
    // the list is caught too.
    for (const QString &source : sources)
        taken.insert(canonical(source));

    std::vector<Entry> entries;
    entries.reserve(std::size_t(sources.size()));
    for (const QString &source : sources) {
        QString name;
        // The counter moves on even when the target turns out to be taken, so numbers follow list
        // positions.
        if (settings.serial)
            name = prefix + serialNumber(counter++, digits) + suffix;
        else
            name = paths.CFile(source, 1);
        Entry entry{source, folder + name + QLatin1Char('.') + extension, false};
        const QString target = canonical(entry.target);
        entry.targetTaken = taken.contains(target);
        taken.insert(target);
        entries.push_back(entry);
    }
    return entries;
}
