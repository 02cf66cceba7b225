/*
 * Supplies the title and version numbers and composes the caption and version texts from them.
 * paddedVersion and captionSuffix both go through the getters, so a changed number or suffix
 * reaches both.
 */
#include "AppVersion.h"

#include "ProductName.h"

#ifndef QV_VERSION_MAJOR
// Only the major number is tested, so a build that sets it must set all three; a build that sets
// none is 1.0.0.
#define QV_VERSION_MAJOR 1
#define QV_VERSION_MINOR 0
#define QV_VERSION_PATCH 0
#endif

QString AppVersion::title()
{
    return ProductName::title();
}

int AppVersion::major()
{
    return QV_VERSION_MAJOR;
}

int AppVersion::minor()
{
    return QV_VERSION_MINOR;
}

int AppVersion::revision()
{
    return QV_VERSION_PATCH;
}

QString AppVersion::suffix()
{
    return QStringLiteral("e07");
}

QString AppVersion::legalNotice()
{
    return QStringLiteral("(C) The Quorvel project");
}

QString AppVersion::paddedVersion()
{
    return QStringLiteral("%1.%2.%3")
               .arg(major(), 2, 10, QLatin1Char('0'))
               .arg(minor(), 2, 10, QLatin1Char('0'))
               .arg(revision(), 3, 10, QLatin1Char('0')) +
           suffix();
}

QString AppVersion::captionSuffix(int instanceNumber)
{
    return QStringLiteral(" - %1 (Version %2.%3.%4%5)  %6")
        .arg(title())
        .arg(major())
        .arg(minor())
        .arg(revision())
        .arg(suffix(), instanceMark(instanceNumber));
}

QString AppVersion::instanceMark(int instanceNumber)
{
    // Two digits are a minimum, not a limit: 7 gives "#07", 123 gives "#123".
    return QStringLiteral("#%1").arg(instanceNumber, 2, 10, QLatin1Char('0'));
}

QString AppVersion::severalEditorsText()
{
    return title() + QStringLiteral("が複数起動されている場合は設定が変更できません");
}
