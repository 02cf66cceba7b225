#include "MainTextProc.h"

#include "ClickMenH.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "LineNumberGutter.h"
#include "MainTextEvents.h"
#include "WordSelection.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

const QColor MarkColour(120, 120, 255);

} // namespace

MainTextProc::MainTextProc(LineNumberGutter *gutter, ClickMenH *menus, QWidget *hintLabel)
    : m_gutter(gutter), m_menus(menus), m_hintLabel(hintLabel)
{}

bool MainTextProc::boxKeyDown(EditControl *, QKeyEvent *event)
{
    return m_events && m_events->keyDown(event);
}

void MainTextProc::boxKeyPress(EditControl *, char32_t &code)
{
    if (m_events)
        m_events->keyPress(code);
}

void MainTextProc::boxKeyUp(EditControl *, QKeyEvent *event)
{
    if (m_events)
        m_events->keyUp(event);
}

void MainTextProc::boxMouseDown(EditControl *, QMouseEvent *)
{
    if (m_events)
        m_events->mouseDown();
}

void MainTextProc::repaint(bool full, bool reset)
{
    if (reset)
        m_gutter->ResetLineNumberCache();
    m_gutter->DrawLineNumbers(full);
}

bool MainTextProc::boxMouseEvent(EditControl *box, QMouseEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) {
            // A press on a selection toggles between dragging it and placing
            // the caret, as the box's drag mode did; without dragging, the
            // selection goes first so that the press only places the caret.
            const bool selection = box->selLength() > 0;
            m_dragAutomatic = selection && EditorSettings::program().number(SettingId::DragModeTrue) != 0 &&
                              !m_dragAutomatic;
            if (selection && !m_dragAutomatic)
                box->setSelStart(box->selStart());
            // The box moves the caret once this filter has let the press
            // through: the aids follow after that, or the line box would
            // show where the caret was.
            QMetaObject::invokeMethod(
                box, [this] { repaint(true, true); }, Qt::QueuedConnection);
        } else if (event->button() == Qt::RightButton) {
            m_dragAutomatic = false;
        }
        return false;
    case QEvent::MouseButtonRelease:
        m_dragAutomatic = false;
        return false;
    case QEvent::MouseMove:
        // A selection made with the mouse moves the caret: once the box has
        // acted on the move, follow it unless a tag hint covers the text.
        if (event->buttons() != Qt::NoButton && !(m_hintLabel && m_hintLabel->isVisible()))
            QMetaObject::invokeMethod(
                box, [this] { repaint(true, false); }, Qt::QueuedConnection);
        return false;
    case QEvent::MouseButtonDblClick:
        if (event->button() != Qt::LeftButton)
            return false;
        if (EditorSettings::program().number(SettingId::TextTrp) == 0 || box->textLength() == 0) {
            repaint(true, true);
            return false;
        }
        return doubleClick(box);
    default:
        return false;
    }
}

bool MainTextProc::doubleClick(EditControl *box)
{
    if (box->selLength() > 0)
        return true;
    const auto range = WordSelection::wordAt(box->text(), box->caretOffset(),
                                             EditorSettings::program().text(SettingId::TrpString));
    if (range)
        box->select(range->start, range->length);
    repaint(true, true);
    return true;
}

bool MainTextProc::boxContextMenu(EditControl *, QContextMenuEvent *)
{
    if (EditorSettings::program().number(SettingId::PopUpMen) != 1)
        return false;
    // The pointer's position also when the keyboard asked for the menu.
    m_menus->popupAt(0, QCursor::pos());
    return true;
}

bool MainTextProc::boxPaste(EditControl *box, const QString &text)
{
    if (!text.isEmpty())
        box->setSelText(tabToSpace ? tabToSpace(text) : text);
    repaint(true, false);
    return true;
}

void MainTextProc::boxCharDone(EditControl *box, char32_t code)
{
    switch (code) {
    case 8:
        repaint(true, true);
        break;
    case 13:
        repaint(true, false);
        break;
    case 27:
        box->setSelStart(box->selStart());
        repaint(true, true);
        break;
    default:
        repaint(false, false);
        break;
    }
}

void MainTextProc::boxKeyDone(EditControl *box, QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        repaint(true, box->selLength() == 0 && box->caretOffset() >= box->textLength());
        break;
    case Qt::Key_Delete:
        repaint(true, true);
        break;
    default:
        // Edits by keys that type no character (cut, undo) move lines too.
        repaint(true, false);
        break;
    }
}

void MainTextProc::boxGutterRefresh(EditControl *)
{
    repaint(true, true);
}

void MainTextProc::boxPaint(EditControl *box, QPainter &painter, const QRect &rect)
{
    const int caretLine = box->lineFromChar(box->caretOffset());
    if (EditorSettings::program().number(SettingId::GLine) != 0 && box->selLength() == 0) {
        const QRect line = box->lineRect(caretLine);
        if (!line.isEmpty()) {
            painter.fillRect(QRect(rect.left(), line.bottom(), box->viewport()->width(), 1),
                             m_caretLineColour);
        }
    }
    if (!m_gutter->marksEnabled())
        return;
    const int first = box->firstVisibleLine();
    const int last = qMin(box->lineCount() - 1, first + box->visibleLineCount() + 1);
    for (int line = first; line <= last; ++line)
        drawMark(box, painter, line, line == box->lineCount() - 1);
}

void MainTextProc::drawMark(EditControl *box, QPainter &painter, int line, bool endOfFile)
{
    const QRect end = box->lineEndRect(line);
    if (end.isNull())
        return;
    QFont small = box->font();
    small.setPointSize(8);
    painter.save();
    painter.setPen(MarkColour);
    painter.setFont(small);
    const int x = end.left() + 2;
    const int mid = end.center().y();
    if (endOfFile) {
        painter.drawText(QPoint(x, end.bottom() - 2), QStringLiteral("[EOF]"));
    } else if (m_gutter->eofMarkType() != 0) {
        // A return arrow pointing left, its stem rising at the right.
        painter.drawLine(x, mid, x + 8, mid);
        painter.drawLine(x, mid, x + 4, mid + 4);
        painter.drawLine(x, mid, x + 4, mid - 4);
        painter.drawLine(x + 8, mid, x + 8, mid - 6);
    } else {
        // A downward arrow with a closed head.
        painter.drawLine(x + 2, mid - 6, x + 2, mid + 2);
        painter.drawLine(x, mid, x + 4, mid);
        painter.drawLine(x, mid, x + 2, mid + 2);
        painter.drawLine(x + 4, mid, x + 2, mid + 2);
    }
    painter.restore();
}
