/*
 * Converts the button's properties to and from a map keyed by property name. Both directions begin
 * with a default-constructed struct, so the defaults live in one place: reading overwrites the
 * fields that the map supplies, writing leaves out values equal to them. Each key must be spelled
 * alike in both methods.
 */
#include "HotButtonProperties.h"

namespace {

// A missing key or an unconvertible type leaves the field's default. canConvert looks at types
// only: a text such as "abc" passes for an int field and is read as 0.
template <typename T> void take(const QVariantMap &bag, const QString &key, T &field)
{
    const auto it = bag.constFind(key);
    if (it != bag.constEnd() && it->canConvert<T>())
        field = it->value<T>();
}

// Since defaults are not written, changing one also changes what previously saved maps mean.
template <typename T> void put(QVariantMap &bag, const QString &key, const T &value, const T &fallback)
{
    if (value != fallback)
        bag.insert(key, QVariant::fromValue(value));
}

} // namespace

HotButtonProperties HotButtonProperties::fromBag(const QVariantMap &bag)
{
    HotButtonProperties p;
    take(bag, QStringLiteral("Caption"), p.Caption);
    take(bag, QStringLiteral("Bold"), p.Bold);
    take(bag, QStringLiteral("FontSize"), p.FontSize);
    take(bag, QStringLiteral("Default2"), p.Default2);
    take(bag, QStringLiteral("Cancel2"), p.Cancel2);
    take(bag, QStringLiteral("ToolTipText2"), p.ToolTipText2);
    take(bag, QStringLiteral("Enabled"), p.Enabled);
    take(bag, QStringLiteral("BackColor"), p.BackColor);
    take(bag, QStringLiteral("PointColor"), p.PointColor);
    take(bag, QStringLiteral("OutRectangle"), p.OutRectangle);
    take(bag, QStringLiteral("Picture"), p.Picture);
    take(bag, QStringLiteral("MaskColor"), p.MaskColor);
    take(bag, QStringLiteral("UseMaskColor"), p.UseMaskColor);
    return p;
}

QVariantMap HotButtonProperties::toBag() const
{
    const HotButtonProperties d;
    QVariantMap bag;
    put(bag, QStringLiteral("Caption"), Caption, d.Caption);
    put(bag, QStringLiteral("Bold"), Bold, d.Bold);
    put(bag, QStringLiteral("FontSize"), FontSize, d.FontSize);
    put(bag, QStringLiteral("Default2"), Default2, d.Default2);
    put(bag, QStringLiteral("Cancel2"), Cancel2, d.Cancel2);
    put(bag, QStringLiteral("ToolTipText2"), ToolTipText2, d.ToolTipText2);
    put(bag, QStringLiteral("Enabled"), Enabled, d.Enabled);
    put(bag, QStringLiteral("BackColor"), BackColor, d.BackColor);
    put(bag, QStringLiteral("PointColor"), PointColor, d.PointColor);
    put(bag, QStringLiteral("OutRectangle"), OutRectangle, d.OutRectangle);
    // QPixmap has no comparison operator, so put cannot take it; a null picture counts as the
    // default instead.
    if (!Picture.isNull())
        bag.insert(QStringLiteral("Picture"), Picture);
    put(bag, QStringLiteral("MaskColor"), MaskColor, d.MaskColor);
    put(bag, QStringLiteral("UseMaskColor"), UseMaskColor, d.UseMaskColor);
    return bag;
}
