#include "NavigationSwitches.h"

namespace {

constexpr int HtmlDocument = 1002;

} // namespace

bool NavigationSwitches::htmlAllowed(int documentKind, const QString &htmlNAV)
{
    return documentKind == HtmlDocument || htmlNAV != QLatin1String("1");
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
