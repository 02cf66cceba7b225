/*
 * Builds the title from a compile-time literal, untranslated and without allocating.
 */
#include "ProductName.h"

QString ProductName::title()
{
    return QStringLiteral("Quorvel");
}
