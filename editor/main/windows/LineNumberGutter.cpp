/*
 * Draws line numbers beside the editing box and a column ruler with a caret mark, both from the
 * box's current font, scroll position and caret. EofMarkReset sets up font, width and marks, then
 * forces a redraw; later calls to DrawLineNumbers compare the caret's position with a cached one
 * and schedule repaints only when it differs. The painting itself happens in the two paintEvent
 * methods, which keep no copy of the text.
 */
#include "LineNumberGutter.h"

#include "EditControl.h"
#include "GutterLayout.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

namespace {

// A position far from where a caret is drawn, so that the comparison in DrawLineNumbers fails and
// the drawing goes ahead.
const QPoint ResetPoint(-10000, -10000);
const QColor Separator(70, 70, 70);
const QColor CaretNumber(255, 0, 0);
const QColor OtherNumber(120, 120, 120);

} // namespace

class LineNumberGutter::Ruler : public QWidget
{
public:
    Ruler(EditControl *box, QWidget *parent) : QWidget(parent), m_box(box)
    {
        setFixedHeight(Twips::toPixels(200));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_box->palette().base());
        // At least 1, because the loop below advances by this width and would never end with zero.
        const int blank = qMax(1, QFontMetrics(m_box->font()).horizontalAdvance(QLatin1Char(' ')));
        const int scroll = m_box->horizontalScrollOffset();
        QFont small = m_box->font();
        small.setPointSize(8);
        p.setFont(small);
        const int bottom = height() - 1;
        // Columns scrolled off to the left are skipped but still counted, so j remains the true
        // column. With blank 8, scroll 20 and frame 1, columns 0 to 2 fall at -19, -11 and -3;
        // column 3 is the first drawn, at 5.
        for (int j = 0, x = 0; x - scroll <= width(); ++j, x += blank) {
            const int X = x - scroll + m_box->frameWidth();
            if (X < 0)
                continue;
            const GutterLayout::Tick tick = GutterLayout::rulerTick(j);
            // Ticks stand on the bottom edge, so a smaller top makes a longer one.
            const int top = tick == GutterLayout::Tick::Long ? 1 : tick == GutterLayout::Tick::Middle ? 5 : 9;
            p.setPen(Separator);
            p.drawLine(X, top, X, bottom);
            if (tick == GutterLayout::Tick::Long) {
                p.setPen(QColor(130, 130, 130));
                p.drawText(X + 2, small.pointSize() + 1, QString::number(j));
            }
        }
        // The caret mark stays where it was while the box is focused but has
        // a selection, and disappears when the box loses the focus.
        if (!m_box->hasFocus()) {
            m_markVisible = false;
        } else if (m_box->selLength() == 0) {
            m_markX = m_box->caretRect().left() + m_box->frameWidth();
            m_markVisible = true;
        }
        if (m_markVisible)
            p.fillRect(QRect(m_markX, 0, blank, height()), QColor(255, 0, 0, 90));
    }

private:
    EditControl *m_box;
    int m_markX = 0;
    bool m_markVisible = false;
};

// The ruler is a child of the given parent, not of the gutter, so hiding or showing the gutter
// leaves it untouched and callers must switch both.
LineNumberGutter::LineNumberGutter(EditControl *box, QWidget *parent)
    : QWidget(parent), m_box(box), m_ruler(new Ruler(box, parent)), m_cachedCaret(ResetPoint)
{
    connect(m_box, &QPlainTextEdit::blockCountChanged, this, &LineNumberGutter::fitDigits);
}

void LineNumberGutter::fitDigits()
{
    const int digits = GutterLayout::labelDigits(m_box->lineCount());
    // The width depends on the number of digits alone, so adding lines costs no new layout until
    // that number changes. EofMarkReset sets m_digits to 0 to get past this test after a font
    // change.
    if (digits == m_digits)
        return;
    m_digits = digits;
    // Room for that many zeros plus a margin of 60 twips on either side: 5 digits of 8 pixels take
    // 40 pixels and the two margins.
    setFixedWidth(QFontMetrics(m_box->font()).horizontalAdvance(QString(digits, QLatin1Char('0'))) +
                  2 * Twips::toPixels(60));
    emit widthChanged();
}

QWidget *LineNumberGutter::ruler() const
{
    return m_ruler;
}

int LineNumberGutter::gutterWidth() const
{
    return width();
}

int LineNumberGutter::rulerHeight() const
{
    return m_ruler->height();
}

int LineNumberGutter::caretLine() const
{
    // The box counts lines from zero, the labels from one.
    return m_box->lineFromChar(m_box->caretOffset()) + 1;
}

void LineNumberGutter::EofMarkReset(int eofMarkSetting, int eofMarkType)
{
    m_marks = GutterLayout::marksEnabled(m_box->font().family(), eofMarkSetting);
    m_eofMarkType = eofMarkType;
    setFont(m_box->font());
    // The font may have changed: measure the digits afresh.
    m_digits = 0;
    fitDigits();
    // New settings can arrive with the caret unmoved; without this the next call would return
    // early and leave the old picture.
    ResetLineNumberCache();
    DrawLineNumbers(true);
}

void LineNumberGutter::ResetLineNumberCache()
{
    m_cachedCaret = ResetPoint;
}

void LineNumberGutter::DrawLineNumbers(bool full)
{
    const QPoint caret = m_box->caretRect().bottomLeft();
    // This holds for full calls too: one that follows a partial call at the same caret does
    // nothing unless the cache was reset in between.
    if (caret == m_cachedCaret)
        return;
    m_cachedCaret = caret;
    if (m_lineBox)
        m_lineBox->setText(GutterLayout::lineBoxText(caretLine(), m_box->lineCount()));
    if (full)
        update();
    m_ruler->update();
    m_box->viewport()->update();
}

void LineNumberGutter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_box->palette().base());
    p.setFont(m_box->font());
    // The box's text area starts below its frame; the gutter sits beside it.
    const int offset = m_box->geometry().top() - geometry().top() + m_box->frameWidth();
    const int caret = caretLine();
    const QList<int> numbers = GutterLayout::visibleNumbers(
        m_box->firstVisibleLine(), m_box->visibleLineCount() + 1, m_box->lineCount());
    m_drawn.clear();
    for (int n : numbers) {
        // Label n belongs to the box's line n - 1. Lines with an empty rectangle get no label and
        // are left out of m_drawn as well.
        const QRect line = m_box->lineRect(n - 1);
        if (line.isEmpty())
            continue;
        const QString label = GutterLayout::lineLabel(n);
        p.setPen(n == caret ? CaretNumber : OtherNumber);
        p.drawText(QRect(3, line.top() + offset, width() - 3, line.height()), Qt::AlignVCenter, label);
        m_drawn.append(label);
    }
    p.setPen(Separator);
    // The line runs along the inner edge of the right-hand margin that fitDigits allowed for, so
    // both must use the same 60 twips.
    p.drawLine(width() - Twips::toPixels(60), 0, width() - Twips::toPixels(60), height());
}
