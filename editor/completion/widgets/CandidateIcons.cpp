/*
 * Paints a rounded coloured square with one white letter for each row kind and keeps the result,
 * so a later request for the same kind gets the icon drawn the first time.
 */
#include "CandidateIcons.h"

#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

struct Face
{
    QColor fill;
    QChar letter;
};

// One colour and letter per kind, matching the rows' own text colours where
// they have one.
const std::array<Face, 8> kFaces = {{
    {QColor(0, 0, 255), u'T'},
    {QColor(60, 60, 60), u'A'},
    {QColor(0, 150, 0), u'K'},
    {QColor(150, 0, 0), u'E'},
    {QColor(100, 100, 100), u'V'},
    {QColor(90, 60, 160), u'F'},
    {QColor(200, 140, 0), u'*'},
    {QColor(0, 120, 140), u'D'},
}};

QPixmap draw(const Face &face)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(face.fill);
    painter.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(face.letter));
    return pixmap;
}

} // namespace

QIcon CandidateIcons::icon(int kind)
{
    // Filled on demand, as painting a QPixmap needs a running QGuiApplication and so cannot be
    // done during static initialisation.
    static std::array<QIcon, 8> icons;
    if (kind < 1 || kind > 8)
        return QIcon();
    // Kinds count from 1 and both arrays from 0: kind 3 takes entry 2, the green K.
    QIcon &icon = icons[size_t(kind - 1)];
    if (icon.isNull())
        icon = QIcon(draw(kFaces[size_t(kind - 1)]));
    return icon;
}
