#include "NavigationSwitches.h"

namespace {

constexpr int HtmlDocument = 1002;

} // namespace

const std::vector<NavigationSwitches::Entry> &NavigationSwitches::entries()
{
    using N = Need;
    static const std::vector<Entry> table = {
        {QStringLiteral("CEdit"), 0, 0, false, N::WritableHtml},
        {QStringLiteral("HTMLEdit"), 0, 3, false, N::WritableHtml},
        {QStringLiteral("HTMLEditHINTS"), 0, 0, false, N::Html},
        {QStringLiteral("TmpLEdit"), -1, -1, false, N::Writable},
        {QStringLiteral("LineDUMMY00201"), -1, -1, false, N::Writable},
        {QStringLiteral("MenHTMLEdit"), 2, 2, false, N::WritableHtml},
        {QStringLiteral("P"), 8, 12, true, N::WritableHtml},
        {QStringLiteral("P"), 13, 13, true, N::Html},
        {QStringLiteral("menCollWin"), -1, -1, true, N::Writable},
        {QStringLiteral("PsubMTOOL"), 0, 2, true, N::Writable},
        {QStringLiteral("Day"), 0, -1, true, N::Writable},
    };
    return table;
}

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
