/*
 * Draws hints as an image once and lets paintEvent copy that image whenever the widget needs
 * repainting. TipComments chooses between text over a picture and a plain framed box, falling back
 * to the box when the picture form is unavailable; drawBanner fills a given rectangle instead of
 * following the caret. Positions come in as twips, while drawing is done in pixels. The loaded
 * picture and the last drawing persist until TipCommentsReset clears them.
 */
#include "HintLabel.h"

#include "APIRimcut.h"
#include "ClassCommon.h"

#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace {

int twipsX(int pixels)
{
    return ClassCommon().ConvTwipX(pixels);
}

int pixelsX(int twips)
{
    return ClassCommon().ConvPixelX(twips);
}

bool regionLibraryPresent()
{
    QString name = QStringLiteral("Rimcut.dll");
    return ClassCommon().DLLCheckReturn(name);
}

} // namespace

HintLabel::HintLabel(QWidget *parent) : QWidget(parent)
{
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    hide();
}

QFont HintLabel::hintFont() const
{
    QFont f = font();
    // A size of zero or less keeps the widget's own font size. Style 1 is bold, 2 italic and 3
    // both; any other value is plain.
    if (m_settings.IMGFontSize > 0)
        f.setPointSize(m_settings.IMGFontSize);
    const int style = m_settings.IMGFontStyle;
    f.setBold(style == 1 || style == 3);
    f.setItalic(style == 2 || style == 3);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

void HintLabel::place(QPoint caretTwips, int widthTwips, int heightTwips)
{
    // The label starts slightly left of the caret, by a sixth of its width less 30 twips. With the
    // caret at 3000 and a width of 1200, the left edge is 3000 + 30 - 200 = 2830.
    ClassCommon().MoveEx(parentWidget(), this, caretTwips.x() + 30 - widthTwips / 6, caretTwips.y(),
                         widthTwips, heightTwips);
}

void HintLabel::followCaret(QPoint caretTwips)
{
    place(caretTwips, twipsX(width()), ClassCommon().ConvTwipY(height()));
}

void HintLabel::moveOutOfSight()
{
    // Shifted by its own size, the label ends just outside the parent's top-left corner. It still
    // counts as visible, unlike after hide().
    move(-width(), -height());
}

void HintLabel::TipComments(const QString &Comments, QPoint caretTwips)
{
    // The tests run left to right, so the picture is neither loaded nor drawn unless a tint is set
    // and the library is found. A false from drawPictureForm comes before anything is moved or
    // shown, which leaves the text form a clean start.
    m_pictureForm =
        m_settings.IMGTint != 0 && regionLibraryPresent() && drawPictureForm(Comments, caretTwips);
    if (!m_pictureForm)
        drawTextForm(Comments, caretTwips);
}

bool HintLabel::drawPictureForm(const QString &Comments, QPoint caretTwips)
{
    // Loaded on first use and kept for later hints; a changed path takes effect only after
    // TipCommentsReset has dropped the picture.
    if (m_picture.isNull()) {
        m_picture = QImage(m_settings.IMGPath).convertToFormat(QImage::Format_RGB32);
        if (m_picture.isNull())
            return false; // tried again at the next hint
    }
    const QColor tipText = QToolTip::palette().color(QPalette::ToolTipText);
    const QColor textColour = tipText == QColor(Qt::black) ? QColor(255, 0, 0) : tipText;
    place(caretTwips, twipsX(m_picture.width()), ClassCommon().ConvTwipY(m_picture.height()));
    // Fixes the exact pixel size, whatever rounding the trip through twips caused.
    resize(m_picture.size());
    // Text goes onto a copy, otherwise each hint would be painted over the previous ones.
    m_drawing = m_picture.copy();
    QPainter painter(&m_drawing);
    const QFont f = hintFont();
    painter.setFont(f);
    painter.setPen(textColour);
    const QFontMetrics metrics(f);
    const QStringList lines = (Comments + QStringLiteral("\r\n")).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // drawText expects the baseline, hence the ascent. With a top of 4, a line height of 12
        // and an ascent of 10, the lines sit at 14 and 26.
        painter.drawText(pixelsX(m_settings.IMGLeft),
                         ClassCommon().ConvPixelY(m_settings.IMGTop) + int(i) * metrics.height() +
                             metrics.ascent(),
                         lines[i]);
    }
    painter.end();
    update();
    // Every black pixel goes, black text included, so the text colour is
    // never black here.
    APIRimcut::SetFormRegion(this);
    show();
    return true;
}

void HintLabel::drawTextForm(const QString &Comments, QPoint caretTwips)
{
    QString text = Comments;
    // Pads the text by one space at each line start and at the very end: "ab\r\nc" becomes the
    // lines " ab" and " c ". The width is measured after this, so the padding is included.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n "));
    text = u' ' + text + u' ';
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const QFont f = hintFont();
    const QFontMetrics metrics(f);
    int widthPixels = 0;
    for (const QString &line : lines)
        widthPixels = std::max(widthPixels, metrics.horizontalAdvance(line));
    const int heightPixels = int(lines.size()) * metrics.height();
    // The extra 80 twips leave room for the 40-twip top margin used below and about as much under
    // the last line. Placing must come before the image is created, because the image takes the
    // widget's size.
    place(caretTwips, twipsX(widthPixels), ClassCommon().ConvTwipY(heightPixels) + 80);
    show();

    m_drawing = QImage(size(), QImage::Format_RGB32);
    m_drawing.fill(QToolTip::palette().color(QPalette::ToolTipBase));
    QPainter painter(&m_drawing);
    painter.setFont(f);
    painter.setPen(QToolTip::palette().color(QPalette::ToolTipText));
    const int top = ClassCommon().ConvPixelY(40);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(0, top + int(i) * metrics.height() + metrics.ascent(), lines[i]);
    drawFrame(painter);
    painter.end();
    update();
}

void HintLabel::drawFrame(QPainter &painter) const
{
    const int w = width();
    const int h = height();
    // The dark right and bottom lines are set in from the edge: with a width of 100 and an inset
    // of 1 pixel, the right one is at x = 98. The light lines lie on the left and top edges
    // themselves.
    const int inset = pixelsX(20);
    painter.setPen(QColor(50, 50, 50));
    painter.drawLine(w - 1 - inset, 0, w - 1 - inset, h);
    painter.drawLine(0, h - 1 - inset, w, h - 1 - inset);
    painter.setPen(QColor(150, 150, 150));
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, 0, 0, h);
}

void HintLabel::drawBanner(const QString &text, QRect twips)
{
    // The caller's rectangle decides the size; the text is not measured, so lines that do not fit
    // are cut off at the edge.
    ClassCommon().MoveEx(parentWidget(), this, twips.left(), twips.top(), twips.width(), twips.height());
    m_drawing = QImage(size(), QImage::Format_RGB32);
    m_drawing.fill(QToolTip::palette().color(QPalette::ToolTipBase));
    QPainter painter(&m_drawing);
    drawFrame(painter);
    const QFont f = hintFont();
    painter.setFont(f);
    painter.setPen(QToolTip::palette().color(QPalette::ToolTipText));
    const QFontMetrics metrics(f);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const int left = pixelsX(30);
    const int top = ClassCommon().ConvPixelY(30);
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(left, top + int(i) * metrics.height() + metrics.ascent(), lines[i]);
    painter.end();
    // Raised so that sibling widgets in the same parent do not cover the banner.
    raise();
    show();
    update();
}

void HintLabel::TipCommentsReset(bool ParamReset)
{
    hide();
    m_picture = QImage();
    m_tag.clear();
    m_drawing = QImage();
    setGeometry(0, 0, 0, 0);
    // A mask left on the widget would clip the next hint to the old shape.
    clearMask();
    m_pictureForm = false;
    if (ParamReset) {
        // The tint outlives the reset, so the choice between picture and text form is kept while
        // the other settings are replaced. Without ParamReset no setting changes.
        const int tint = m_settings.IMGTint;
        m_settings = ImageSettings{tint, QString(), 0, 0, 0, 0, 50};
    }
}

void HintLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Before the first hint and after a reset there is no image, and nothing is painted.
    if (!m_drawing.isNull())
        painter.drawImage(0, 0, m_drawing);
}
