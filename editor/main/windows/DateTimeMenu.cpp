#include "DateTimeMenu.h"

#include "ClickMenH.h"
#include "CommandTable.h"
#include "DateTimeText.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "HTMLfrm.h"

#include <QCursor>
#include <QMouseEvent>

namespace {

constexpr int DateTimePopup = 1;

} // namespace

DateTimeMenu::DateTimeMenu(HTMLfrm &window, QWidget *clockPanel)
    : QObject(&window), m_window(window), m_clockPanel(clockPanel)
{
    for (int i = 0; i <= 8; ++i)
        m_window.commands().bind(*CommandTable::insertTime(i), this, [this, i] { insert(i); });
    m_window.clickMenH()->items().wire(MenuPart::PopupTime, this, [this] { popup(); });
    m_clockPanel->installEventFilter(this);
}

void DateTimeMenu::popup()
{
    m_window.clickMenH()->popupAt(DateTimePopup, QCursor::pos());
    m_window.MainText()->setFocus();
}

void DateTimeMenu::insert(int index)
{
    EditControl *box = m_window.MainText();
    EditBoxUtilities::InsertEditText(
        m_window.documents(), box, DateTimeText::insertion(index, QDateTime::currentDateTime()), true, true);
    box->refreshGutter();
}

bool DateTimeMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_clockPanel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        popup();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
