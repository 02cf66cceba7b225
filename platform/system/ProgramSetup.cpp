/*
 * Runs the start-up steps in sequence; the application object must exist first, because the input
 * method guard attaches to it.
 */
#include "ProgramSetup.h"

#include "FontSubstitutions.h"
#include "IconTheme.h"
#include "InputMethodGuard.h"
#include "QtTranslations.h"

#include <QCoreApplication>

void ProgramSetup::apply(const QString &programName)
{
    QCoreApplication::setApplicationName(programName);
    FontSubstitutions::install();
    QtTranslations::install();
    IconTheme::install();
    InputMethodGuard::install();
}
