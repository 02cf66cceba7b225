#include "DLLModule.h"

#include "ClassCommon.h"
#include "EditControl.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>

#include <optional>

namespace {

// Painting switched off for the lifetime of the object and on again after,
// also when the work in between ends early.
class RedrawOff
{
public:
    explicit RedrawOff(QWidget *window) : m_window(window) { DLLModule::SetRedraw(m_window, 0); }
    ~RedrawOff() { DLLModule::SetRedraw(m_window, 1); }
    RedrawOff(const RedrawOff &) = delete;
    RedrawOff &operator=(const RedrawOff &) = delete;

private:
    QWidget *m_window;
};

// The caret of a text control: its top left in the client area (the text
// area of a scrolling box), the height of its line and the client area's
// offset in the control.
struct CaretPlace
{
    QPoint caret;
    int lineHeight;
    QPoint edge;
};

std::optional<CaretPlace> caretPlace(QWidget *control)
{
    QRect caret;
    QWidget *client = control;
    if (auto *edit = qobject_cast<EditControl *>(control)) {
        caret = edit->caretRect();
        client = edit->viewport();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
        caret = plain->cursorRect();
        client = plain->viewport();
    } else if (auto *rich = qobject_cast<QTextEdit *>(control)) {
        caret = rich->cursorRect();
        client = rich->viewport();
    } else if (qobject_cast<QLineEdit *>(control)) {
        caret = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    } else {
        return std::nullopt;
    }
    if (caret.left() < 0 || caret.top() < 0)
        return std::nullopt;
    return CaretPlace{caret.topLeft(), caret.height(), client->mapTo(control, QPoint(0, 0))};
}

// The point below the caret's line lies the line's height below its top.
// (The font size in twips, as the point is also described, is the line's
// height only for fonts without room above and below the characters; with
// others the point would fall inside the line.)
qint32 lineTwips(const CaretPlace &place)
{
    return ClassCommon().ConvTwipY(place.lineHeight);
}

const QPoint NullPoint(DLLModule::NULL_LONG, DLLModule::NULL_LONG);

} // namespace

namespace DLLModule {

int GetCurrentLineNo(const EditControl *edit)
{
    return edit->lineFromChar(-1) + 1;
}

int GetLineCount(const EditControl *edit)
{
    return edit->lineCount();
}

void SelectAllLines(EditControl *edit)
{
    edit->select(0, edit->textLength());
}

void SelectCaretLine(EditControl *edit)
{
    const int start = edit->lineIndex(-1);
    edit->select(start, edit->lineLength(start));
}

void TextUndoReplaction(EditControl *edit, const QString &text, bool keepRedraw, bool scroll)
{
    if (keepRedraw) {
        edit->setSelText(text);
        return;
    }
    {
        RedrawOff off(edit);
        edit->setSelText(text);
    }
    if (scroll)
        edit->scrollCaret();
}

void ScrollCaret(EditControl *edit)
{
    edit->scrollCaret();
}

void ScrollTo(QWidget *window, int bar, int target)
{
    auto *area = qobject_cast<QAbstractScrollArea *>(window);
    if (!area)
        return;
    QScrollBar *scroll = bar == 1 ? area->verticalScrollBar() : area->horizontalScrollBar();
    if (scroll->value() == target)
        return;
    const bool forward = target > scroll->value();
    RedrawOff off(window);
    for (;;) {
        const int before = scroll->value();
        if (forward ? before >= target : before <= target)
            break;
        scroll->triggerAction(forward ? QAbstractSlider::SliderSingleStepAdd
                                      : QAbstractSlider::SliderSingleStepSub);
        if (scroll->value() == before)
            break;
    }
}

void SetEditTabStops(EditControl *edit, int width, int count)
{
    // Stops of equal width repeat, so one width serves any count; no count
    // means the default stops.
    edit->setTabStops(count > 0 && width > 0 ? width : 32);
    edit->viewport()->update();
}

int ImeReconvert(EditControl *)
{
    return 0;
}

QPoint GetCaretScreenPoint(QWidget *form, QWidget *control, qint32 xOffset, qint32 yOffset)
{
    const std::optional<CaretPlace> place = control ? caretPlace(control) : std::nullopt;
    if (!place)
        return NullPoint;
    const ClassCommon c1;
    const QPoint caret = place->caret;
    const QPoint edge = place->edge;
    if (!form) {
        const QPoint left = control->pos();
        return QPoint(c1.ConvTwipX(caret.x() + edge.x()) + c1.ConvTwipX(left.x()) + xOffset,
                      c1.ConvTwipY(caret.y() + edge.y()) + c1.ConvTwipY(left.y()) + yOffset +
                          lineTwips(*place));
    }
    // The form's frame beyond its inner area, its outer corner on the screen
    // and the control's place inside it.
    const QRect outer = form->frameGeometry();
    const QPoint inForm = control->mapTo(form, QPoint(0, 0));
    const qint32 x = c1.ConvTwipX(outer.width() - form->width()) + c1.ConvTwipX(outer.x()) +
                     c1.ConvTwipX(inForm.x()) + c1.ConvTwipX(caret.x() - edge.x()) + xOffset;
    const qint32 y = c1.ConvTwipY(outer.height() - form->height()) + c1.ConvTwipY(outer.y()) +
                     c1.ConvTwipY(inForm.y()) + c1.ConvTwipY(caret.y() - edge.y()) + yOffset +
                     lineTwips(*place);
    return QPoint(x, y);
}

QPoint GetCaretPosTwips(QWidget *control)
{
    const std::optional<CaretPlace> place = control ? caretPlace(control) : std::nullopt;
    if (!place)
        return NullPoint;
    const ClassCommon c1;
    return QPoint(c1.ConvTwipX(place->caret.x()), c1.ConvTwipY(place->caret.y()) + lineTwips(*place));
}

} // namespace DLLModule
