#pragma once

#include "OleColor.h"

#include <QPixmap>
#include <QString>
#include <QVariantMap>

// The thirteen stored properties of a HotButton, in the order in which they
// are read and written, with the keys and defaults of the property bag.
struct HotButtonProperties
{
    QString Caption;
    bool Bold = false;
    int FontSize = 9;
    bool Default2 = false;
    bool Cancel2 = false;
    QString ToolTipText2;
    bool Enabled = true;
    quint32 BackColor = OleColor::ButtonFace;
    quint32 PointColor = OleColor::rgb(150, 150, 255);
    bool OutRectangle = false;
    QPixmap Picture;
    quint32 MaskColor = OleColor::ButtonFace;
    bool UseMaskColor = false;

    // The properties stored in the bag; a missing key or a value of the wrong
    // type gives the default.
    static HotButtonProperties fromBag(const QVariantMap &bag);
    // The bag holding every property that differs from its default.
    QVariantMap toBag() const;
};
