/*
 * Keeps the style value in a dynamic property of the header and turns its bits into a style sheet.
 */
#include "ListHeaderStyle.h"

#include <QHeaderView>
#include <QVariant>

namespace {
const char *const kStyleProperty = "qvHeaderStyle";
}

int ListHeaderStyle::style(const QHeaderView *header)
{
    const QVariant value = header->property(kStyleProperty);
    return value.isValid() ? value.toInt() : kButtons;
}

void ListHeaderStyle::SetListViewHeaderFlat(QHeaderView *header)
{
    // From 2 the sum is 4: flat, with hover. A second call gives 6: both bits are set, so the flat
    // rule goes and hover stays.
    const int value = style(header) + kButtons;
    header->setProperty(kStyleProperty, value);
    QString sheet;
    if (!(value & kButtons))
        sheet = QStringLiteral("QHeaderView::section { border: none; border-right: 1px solid palette(mid);"
                               " padding: 2px 4px; background: palette(window); }");
    if (value & kHotTrack)
        sheet += QStringLiteral("QHeaderView::section:hover { background: palette(midlight); }");
    header->setStyleSheet(sheet);
}
