/*
 * Draws the small menu and tool bar pictures in code and puts them on menu items. A table turns a
 * picture number into a shape, a colour and perhaps letters, and the drawing code renders that as
 * a 16 x 16 pixmap. fill() renders the pictures into four lists, which attach() then reads while
 * it walks the table of decorated items, so fill() has to come first. Menu items are reached by
 * their position, so the order of the menus matters here.
 */
#include "MenuBitmaps.h"

#include "ClickMenH.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace {

using List = MenuBitmapTable::List;

// What a picture shows; each resource number maps to one.
enum class Glyph
{
    Page,
    Folder,
    Disk,
    PageLines,
    Exit,
    Scissors,
    Copy,
    Paste,
    FindUp,
    FindDown,
    Find,
    Brackets,
    List,
    Hint,
    Tag,
    Undo,
    Gear,
    Info,
    Clock,
    Calendar,
    Printer,
    Windows,
    Tool,
    Globe,
    Box,
    BoxTick,
    // Drawn as a circle with a dot in it, not as a square.
    BoxDot,
    Palette,
    Link,
    IndentMore,
    IndentLess,
    Letters,
    Book,
    Person,
    // Shares the drawing of Letters, so its table row needs letters too.
    Ime,
    Pin,
    Play,
};

struct Picture
{
    // Has to be unique within its table, because the search in renderFrom() stops at the first
    // match.
    int id;
    Glyph glyph;
    // Written as 0xRRGGBB without alpha, which QColor::fromRgb() takes as opaque: 0x2a7ab0 is red
    // 42, green 122, blue 176. Palette brings its own colours and ignores this one.
    QRgb colour;
    // Zero-terminated text for Letters and Ime; the other shapes do not read it.
    const char16_t *letters;
};

// 161-189 menu pictures, 190 the document icon, 191-193 check marks,
// 194-204 submenu pictures, 205 the font rows' picture.
const Picture Pictures[] = {
    {161, Glyph::Globe, 0x2a7ab0, nullptr},      {162, Glyph::Globe, 0x3c9a50, nullptr},
    {163, Glyph::Disk, 0x3060a8, nullptr},       {164, Glyph::Folder, 0xd8a830, nullptr},
    {165, Glyph::Page, 0x606060, nullptr},       {166, Glyph::PageLines, 0x506080, nullptr},
    {167, Glyph::Exit, 0xb03030, nullptr},       {168, Glyph::Scissors, 0x404040, nullptr},
    {169, Glyph::Copy, 0x506080, nullptr},       {170, Glyph::Paste, 0x8a6030, nullptr},
    {171, Glyph::FindUp, 0x305090, nullptr},     {172, Glyph::FindDown, 0x305090, nullptr},
    {173, Glyph::Find, 0x305090, nullptr},       {174, Glyph::Brackets, 0x2a7a40, nullptr},
    {175, Glyph::Letters, 0x705090, u"Ab"},      {176, Glyph::List, 0x2a6a9a, nullptr},
    {177, Glyph::Windows, 0x3a6ab0, nullptr},    {178, Glyph::Undo, 0x3a5a9a, nullptr},
    {179, Glyph::Gear, 0x606060, nullptr},       {180, Glyph::Info, 0x2a6ab0, nullptr},
    {181, Glyph::Clock, 0x306090, nullptr},      {182, Glyph::Calendar, 0xb04040, nullptr},
    {183, Glyph::Letters, 0x306090, u"Nw"},      {184, Glyph::Printer, 0x505050, nullptr},
    {185, Glyph::Tag, 0x8a3a8a, nullptr},        {186, Glyph::Hint, 0xc09020, nullptr},
    {187, Glyph::Letters, 0x606060, u"…"},       {188, Glyph::Tool, 0x707070, nullptr},
    {189, Glyph::Ime, 0xa03060, u"あ"},          {190, Glyph::Page, 0x3a6ab0, nullptr},
    {191, Glyph::Box, 0x505050, nullptr},        {192, Glyph::BoxTick, 0x207a30, nullptr},
    {193, Glyph::BoxDot, 0x2a5aa0, nullptr},     {194, Glyph::Palette, 0x000000, nullptr},
    {195, Glyph::Link, 0x2a6ab0, nullptr},       {196, Glyph::Letters, 0x606060, u"..."},
    {197, Glyph::IndentMore, 0x306090, nullptr}, {198, Glyph::IndentLess, 0x306090, nullptr},
    {199, Glyph::Book, 0x2a6a9a, nullptr},       {200, Glyph::Letters, 0x305090, u"A"},
    {201, Glyph::Letters, 0x305090, u"a"},       {202, Glyph::Letters, 0x9a3a3a, u"全"},
    {203, Glyph::Letters, 0x9a3a3a, u"半"},      {204, Glyph::Person, 0x3a7a5a, nullptr},
    {205, Glyph::Letters, 0x505050, u"F"},
};

// The tool bar's image list, pictures 1-14, drawn with the same glyphs so
// that a button and its menu item look alike.
const Picture ToolPictures[] = {
    {1, Glyph::Page, 0x606060, nullptr},     {2, Glyph::Folder, 0xd8a830, nullptr},
    {3, Glyph::Disk, 0x3060a8, nullptr},     {4, Glyph::Scissors, 0x404040, nullptr},
    {5, Glyph::Copy, 0x506080, nullptr},     {6, Glyph::Paste, 0x8a6030, nullptr},
    {7, Glyph::Play, 0x2a8a40, nullptr},     {8, Glyph::Globe, 0x3c9a50, nullptr},
    {9, Glyph::Tool, 0x707070, nullptr},     {10, Glyph::FindDown, 0x305090, nullptr},
    {11, Glyph::Pin, 0xc03030, nullptr},     {12, Glyph::Letters, 0x8a3a8a, u"&"},
    {13, Glyph::Palette, 0x000000, nullptr}, {14, Glyph::Letters, 0x305090, u"Aa"},
};

// Draws a white sheet whose top right corner is folded over 4 units. For the rectangle (3.5, 1.5,
// 9, 13) the right edge is 12.5, so the cut runs from (8.5, 1.5) to (12.5, 5.5). The white filling
// covers whatever was drawn beneath.
void drawPage(QPainter &p, const QRectF &r, const QColor &line)
{
    QPainterPath page;
    page.moveTo(r.left(), r.top());
    page.lineTo(r.right() - 4, r.top());
    page.lineTo(r.right(), r.top() + 4);
    page.lineTo(r.right(), r.bottom());
    page.lineTo(r.left(), r.bottom());
    page.closeSubpath();
    p.setPen(QPen(line, 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
    p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
}

// The lines are 2 units apart, so count decides how far down they reach: top 6.5 with 4 lines ends
// at 12.5, still inside a page that ends at 14.5. The pen is left changed for the caller.
void drawLines(QPainter &p, qreal left, qreal right, qreal top, int count, const QColor &c)
{
    p.setPen(QPen(c, 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + 2 * i), QPointF(right, top + 2 * i));
}

void drawMagnifier(QPainter &p, const QColor &c, qreal x, qreal y)
{
    p.setPen(QPen(c, 1.6));
    p.setBrush(QColor(230, 240, 255));
    p.drawEllipse(QPointF(x, y), 3.5, 3.5);
    p.setPen(QPen(c, 2.2));
    // The handle starts 2.6 units right and down of the centre, about 3.7 away along the diagonal,
    // just outside the lens of radius 3.5.
    p.drawLine(QPointF(x + 2.6, y + 2.6), QPointF(x + 6, y + 6));
}

// x alone is free; the height is fixed. The two directions mirror each other about the middle, y =
// 8: up has its tip at 1.5 and its base at 6.5, down has them at 14.5 and 9.5.
void drawArrow(QPainter &p, const QColor &c, qreal x, bool up)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal tip = up ? 1.5 : 14.5;
    const qreal base = up ? 6.5 : 9.5;
    p.drawPolygon(QPolygonF({QPointF(x, tip), QPointF(x - 3, base), QPointF(x + 3, base)}));
}

void drawText(QPainter &p, const QColor &c, const QString &text)
{
    QFont font = p.font();
    // Three characters need the smaller size to fit the 16 pixels: "</>" is set at 9, "<>" at 12.
    font.setPixelSize(text.size() > 2 ? 9 : 12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(c);
    p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, text);
}

// The coordinates are those of a 16 x 16 picture. Edges lie on halves because a pen of width 1
// centred on 1.5 covers exactly pixel 1, which stays sharp under antialiasing. The cases leave
// pen, brush and font changed, which does no harm as render() makes a new painter for each
// picture.
void drawGlyph(QPainter &p, const Picture &pic)
{
    const QColor c = QColor::fromRgb(pic.colour);
    const QColor dark = c.darker(140);
    switch (pic.glyph) {
    case Glyph::Page:
        drawPage(p, QRectF(3.5, 1.5, 9, 13), dark);
        break;
    case Glyph::PageLines:
        drawPage(p, QRectF(3.5, 1.5, 9, 13), dark);
        drawLines(p, 5.5, 10.5, 6.5, 4, c);
        break;
    case Glyph::Folder:
        p.setPen(QPen(dark, 1));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({QPointF(1.5, 4.5), QPointF(6, 4.5), QPointF(7.5, 6), QPointF(14.5, 6),
                                 QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
        // The lighter front is drawn over the lower part of the back, so the back shows just above
        // y = 8 and at the left edge.
        p.setBrush(c.lighter(130));
        p.drawPolygon(QPolygonF({QPointF(3, 8), QPointF(15.5, 8), QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
        break;
    case Glyph::Disk:
        p.setPen(QPen(dark, 1));
        p.setBrush(c);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(c.lighter(160));
        p.drawRect(QRectF(4.5, 9.5, 7, 5));
        break;
    case Glyph::Exit:
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(QColor(200, 170, 120));
        p.drawRect(QRectF(2.5, 1.5, 7, 13));
        // The arrow starts at x = 8, inside the door that ends at 9.5, and therefore has to be
        // drawn after it.
        p.setPen(QPen(c, 2));
        p.drawLine(QPointF(8, 8), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 5.5), QPointF(14.5, 8));
        p.drawLine(QPointF(12, 10.5), QPointF(14.5, 8));
        break;
    case Glyph::Scissors:
        p.setPen(QPen(c, 1.4));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(4, 1.5), QPointF(10.5, 10));
        p.drawLine(QPointF(12, 1.5), QPointF(5.5, 10));
        p.drawEllipse(QPointF(4.5, 12.5), 2.3, 2.3);
        p.drawEllipse(QPointF(11.5, 12.5), 2.3, 2.3);
        break;
    case Glyph::Copy:
        drawPage(p, QRectF(1.5, 1.5, 8, 10), dark);
        // The second page lies 5 units right and 3 down; its white filling hides the corner of the
        // first, so the order counts.
        drawPage(p, QRectF(6.5, 4.5, 8, 10), dark);
        drawLines(p, 8.5, 12.5, 8.5, 3, c);
        break;
    case Glyph::Paste:
        p.setPen(QPen(dark, 1));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1.5, 1.5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 1.5, 4, 2));
        drawPage(p, QRectF(7.5, 6.5, 7, 8), QColor(80, 80, 80));
        break;
    case Glyph::FindUp:
    case Glyph::FindDown:
        drawMagnifier(p, c, 6, 6);
        // The two searches differ in the arrow alone. At x = 13 its base runs from 10 to 16, the
        // right edge of the picture.
        drawArrow(p, QColor(40, 140, 60), 13, pic.glyph == Glyph::FindUp);
        break;
    case Glyph::Find:
        drawMagnifier(p, c, 6.5, 6.5);
        break;
    case Glyph::Brackets:
        drawText(p, c, QStringLiteral("<>"));
        break;
    case Glyph::List:
        p.setPen(QPen(dark, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        // The bars start at 3.5, 6.5, 9.5 and 12.5; the last ends at 14, just inside the frame at
        // 14.5.
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(3, 3.5 + 3 * i, 10, 1.5));
        break;
    case Glyph::Hint:
        p.setPen(QPen(dark, 1));
        p.setBrush(QColor(255, 240, 150));
        p.drawEllipse(QPointF(8, 6.5), 5, 5);
        // The base begins at y = 11.5, where the circle of radius 5 around 6.5 ends.
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(5.5, 11.5, 5, 3));
        break;
    case Glyph::Tag:
        drawText(p, c, QStringLiteral("</>"));
        break;
    case Glyph::Undo: {
        QPainterPath arc;
        arc.moveTo(4, 6);
        arc.cubicTo(8, 2, 15, 4, 13, 11);
        p.setPen(QPen(c, 2));
        // drawPath() would fill even an open curve if a brush were set.
        p.setBrush(Qt::NoBrush);
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // The arrow head sits over the curve's starting point (4, 6), so the arrow points back to
        // the left.
        p.drawPolygon(QPolygonF({QPointF(1, 6.5), QPointF(6.5, 2), QPointF(6.5, 9.5)}));
        break;
    }
    case Glyph::Gear:
        // The flat cap ends the spokes at 7 units from the centre, that is at 1 and 15. The
        // default square cap would add half the pen width, 1.5, and run past the picture's edge at
        // 16.
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::FlatCap));
        // Four lines through the centre, 45 degrees apart, give eight teeth. Saving and restoring
        // keeps each turn from adding to the one before.
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(8, 8);
            p.rotate(45 * i);
            p.drawLine(QPointF(-7, 0), QPointF(7, 0));
            p.restore();
        }
        p.setPen(QPen(dark, 1));
        p.setBrush(c.lighter(150));
        // Covers the middle of the spokes, so that they show as teeth just beyond radius 4.5.
        p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 1.8, 1.8);
        break;
    case Glyph::Info:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(8, 8), 7, 7);
        // drawText() sets its own pen, so the letter appears although the pen was switched off for
        // the disc.
        drawText(p, Qt::white, QStringLiteral("i"));
        break;
    case Glyph::Clock:
        p.setPen(QPen(dark, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setPen(QPen(c, 1.5));
        p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
        break;
    case Glyph::Calendar:
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 12));
        p.setBrush(c);
        p.drawRect(QRectF(1.5, 2.5, 13, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 120, 120));
        // The columns start at 3, 6, 9 and 12, the rows at 7, 9.5 and 12. The last square ends at
        // 13.5 both ways, inside the sheet.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                p.drawRect(QRectF(3 + 3 * col, 7 + 2.5 * row, 1.5, 1.5));
        break;
    case Glyph::Printer:
        p.setPen(QPen(dark, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(c.lighter(160));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(Qt::white);
        // The lower sheet is drawn last so that it lies over the body, which reaches from 6.5 to
        // 12.5, and sticks out below it to 14.5.
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
        break;
    case Glyph::Windows:
        p.setPen(QPen(dark, 1));
        // The back window comes first; the white filling of the second one hides the overlap.
        for (const QRectF &r : {QRectF(1.5, 1.5, 9, 8), QRectF(5.5, 6.5, 9, 8)}) {
            p.setBrush(Qt::white);
            p.drawRect(r);
            p.setBrush(c);
            p.drawRect(QRectF(r.left(), r.top(), r.width(), 2));
        }
        break;
    case Glyph::Tool:
        p.setPen(QPen(QColor(150, 100, 50), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 13), QPointF(9, 7));
        p.setPen(QPen(c, 1));
        p.setBrush(c);
        p.drawRect(QRectF(7.5, 2.5, 7, 4));
        break;
    case Glyph::Globe:
        p.setPen(QPen(dark, 1));
        p.setBrush(c.lighter(150));
        p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 8), 3, 6.5);
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        break;
    case Glyph::Box:
    case Glyph::BoxTick:
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 2.5, 11, 11));
        // The table colour shows in the tick alone; a plain Box comes out the same whatever its
        // colour.
        if (pic.glyph == Glyph::BoxTick) {
            p.setPen(QPen(c, 2));
            p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 10.5), QPointF(11.5, 5)}));
        }
        break;
    case Glyph::BoxDot:
        p.setPen(QPen(QColor(80, 80, 80), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
        break;
    case Glyph::Palette: {
        const QColor colours[] = {QColor(220, 50, 50), QColor(50, 160, 60), QColor(50, 90, 210),
                                  QColor(240, 200, 40)};
        p.setPen(QPen(QColor(60, 60, 60), 1));
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colours[i]);
            // i % 2 is the column and i / 2 the row, 7 units apart with squares of 6. For i = 3
            // the square goes from (8.5, 8.5) to (14.5, 14.5).
            p.drawRect(QRectF(1.5 + 7 * (i % 2), 1.5 + 7 * (i / 2), 6, 6));
        }
        break;
    }
    case Glyph::Link:
        p.setPen(QPen(c, 1.8));
        p.setBrush(Qt::NoBrush);
        // The rings overlap between x = 6.5 and 9.5; without filling, both outlines stay visible
        // there.
        p.drawRoundedRect(QRectF(1.5, 5.5, 8, 5), 2.5, 2.5);
        p.drawRoundedRect(QRectF(6.5, 5.5, 8, 5), 2.5, 2.5);
        break;
    case Glyph::IndentMore:
    case Glyph::IndentLess:
        // The lines start at x = 7 to leave room for the triangle, which ends at 5.5.
        drawLines(p, 7, 15, 3.5, 5, QColor(90, 90, 90));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // IndentMore points right, towards the lines, and IndentLess left, away from them.
        if (pic.glyph == Glyph::IndentMore)
            p.drawPolygon(QPolygonF({QPointF(1, 5), QPointF(5.5, 8), QPointF(1, 11)}));
        else
            p.drawPolygon(QPolygonF({QPointF(5.5, 5), QPointF(1, 8), QPointF(5.5, 11)}));
        break;
    case Glyph::Book:
        p.setPen(QPen(dark, 1));
        p.setBrush(c);
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 3.5, 7, 3));
        break;
    case Glyph::Person:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(8, 5), 3, 3);
        p.drawRoundedRect(QRectF(2.5, 9, 11, 6), 3, 3);
        break;
    case Glyph::Ime:
    case Glyph::Letters:
        drawText(p, c, QString::fromUtf16(pic.letters));
        break;
    case Glyph::Pin:
        p.setPen(QPen(QColor(90, 90, 90), 1.4));
        p.drawLine(QPointF(8, 9), QPointF(8, 15));
        p.setPen(QPen(dark, 1));
        p.setBrush(c);
        // The head and the plate come after the needle, and the plate covers its upper end, which
        // starts at y = 9.
        p.drawRect(QRectF(5.5, 1.5, 5, 6));
        p.drawRect(QRectF(3.5, 7.5, 9, 2));
        break;
    case Glyph::Play:
        drawPage(p, QRectF(1.5, 1.5, 9, 13), QColor(90, 90, 90));
        p.setPen(QPen(dark, 1));
        p.setBrush(c);
        p.drawPolygon(QPolygonF({QPointF(7.5, 5.5), QPointF(14.5, 10), QPointF(7.5, 14.5)}));
        break;
    }
}

QPixmap render(const Picture &pic)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined contents, so it has to be cleared before drawing; what the glyph
    // leaves open stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    drawGlyph(painter, pic);
    return pixmap;
}

// N is deduced from the array, so one search serves both tables whatever their lengths. An unknown
// id gives a null pixmap, which callers can test with isNull().
template <std::size_t N> QPixmap renderFrom(const Picture (&table)[N], int id)
{
    for (const Picture &pic : table)
        if (pic.id == id)
            return render(pic);
    return QPixmap();
}

QIcon iconOf(const QPixmap &unchecked, const QPixmap &checked)
{
    QIcon icon;
    icon.addPixmap(unchecked, QIcon::Normal, QIcon::Off);
    // Without a checked picture the icon has no On state of its own, and Qt falls back to the Off
    // picture for a ticked item.
    if (!checked.isNull())
        icon.addPixmap(checked, QIcon::Normal, QIcon::On);
    return icon;
}

} // namespace

// The picture is drawn anew at each call; the lists made by fill() are what keeps pictures for the
// menus.
QPixmap MenuBitmaps::picture(int resourceId)
{
    return renderFrom(Pictures, resourceId);
}

QPixmap MenuBitmaps::toolPicture(int number)
{
    return renderFrom(ToolPictures, number);
}

// Clearing each list first allows repeated calls without doubling the pictures. An id without a
// picture still adds a null pixmap, so the later pictures keep their numbers.
void MenuBitmaps::fill()
{
    for (int l = 0; l < 4; ++l) {
        const auto list = List(l);
        m_lists[std::size_t(l)].clear();
        for (int n = 1; n <= MenuBitmapTable::imageCount(list); ++n)
            m_lists[std::size_t(l)].append(picture(MenuBitmapTable::resourceId(list, n)));
    }
}

// The reference is to the list kept here, whose contents change with the next fill().
const QList<QPixmap> &MenuBitmaps::images(MenuBitmapTable::List list) const
{
    return m_lists[std::size_t(list)];
}

QPixmap MenuBitmaps::image(MenuBitmapTable::Image image) const
{
    const QList<QPixmap> &list = images(image.list);
    // Numbers count from 1: number 1 is element 0. Number 0, one past the end, or a list that is
    // not filled yet gives a null pixmap.
    return (image.number >= 1 && image.number <= list.size()) ? list.at(image.number - 1) : QPixmap();
}

// Each number in path is a position in one menu, counted from 0 with separators included, and
// leads on into that item's submenu. {3, 1} takes the fourth item and then the second one of its
// submenu. A position outside the menu, an item without a submenu in mid-path, a null menu with a
// path to follow, or an empty path gives nullptr.
QAction *MenuBitmaps::itemAt(QMenu *menu, const QList<int> &path)
{
    QAction *item = nullptr;
    for (int position : path) {
        if (!menu || position < 0 || position >= menu->actions().size())
            return nullptr;
        item = menu->actions().at(position);
        menu = item->menu();
    }
    return item;
}

// Null entries in mainMenus are allowed and merely skipped, but popUps is used without a test for
// entries owned by a pop-up. The result counts the items that were given an icon.
int MenuBitmaps::attach(const std::array<QMenu *, 5> &mainMenus, ClickMenH *popUps) const
{
    int decorated = 0;
    for (const MenuBitmapTable::Entry &entry : MenuBitmapTable::entries()) {
        QMenu *menu = entry.owner == MenuBitmapTable::Owner::MainMenu
                          ? (entry.menu >= 0 && entry.menu < 5 ? mainMenus[std::size_t(entry.menu)] : nullptr)
                          : popUps->popup(entry.menu);
        QAction *item = itemAt(menu, entry.path);
        // An entry whose path leads nowhere, or to a separator, is passed over and not counted.
        if (!item || item->isSeparator())
            continue;
        // An item whose pictures are null still gets an icon, though an empty one, and is counted.
        item->setIcon(iconOf(image(entry.unchecked), image(entry.checked)));
        ++decorated;
    }
    return decorated;
}

// Hangs pop-up 1 under the item at position 21, the 22nd, of pop-up 0. Separators count, so an
// item added or removed before it moves the submenu to another item; with fewer items nothing
// happens. setMenu() does not take ownership of the submenu.
void MenuBitmaps::applyLayout(ClickMenH *popUps)
{
    // The right-justified Help menu and the column break of the context menu
    // have no counterpart in the desktop's menus; only the submenu remains.
    if (QAction *time = itemAt(popUps->popup(0), {21}))
        time->setMenu(popUps->popup(1));
}
