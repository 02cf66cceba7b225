/*
 * Decides whether HTML items may be used; htmlAllowed can supply the html argument that allowed
 * weighs against the lock.
 */
#include "NavigationSwitches.h"

bool NavigationSwitches::htmlAllowed(DocumentKind documentKind, const QString &htmlNAV)
{
    // An empty switch allows them too.
    return documentKind == DocumentKind::Html || htmlNAV != QLatin1String("1");
}

bool NavigationSwitches::allowed(Need need, bool locked, bool html)
{
    switch (need) {
    case Need::WritableHtml:
        return !locked && html;
    case Need::Html:
        return html;
    case Need::Writable:
        return !locked;
    }
    return false;
}
