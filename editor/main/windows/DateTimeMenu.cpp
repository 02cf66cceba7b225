#include "DateTimeMenu.h"

#include "ClickMenH.h"
#include "Commands.h"
#include "CommandTable.h"
#include "DateTimeText.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "HTMLfrm.h"
#include "MainParts.h"

#include <QCursor>
#include <QMouseEvent>

namespace {

constexpr int DateTimePopup = 1;

} // namespace

DateTimeMenu::DateTimeMenu(const MainParts &parts, QWidget *clockPanel)
    : QObject(parts.window), m_parts(parts), m_clockPanel(clockPanel)
{
    for (int i = 0; i <= 8; ++i)
        m_parts.commands->bind(*CommandTable::insertTime(i), this, [this, i] { insert(i); });
    m_parts.clickMenH->items().wire(MenuPart::PopupTime, this, [this] { popup(); });
    m_clockPanel->installEventFilter(this);
}

void DateTimeMenu::popup()
{
    m_parts.clickMenH->popupAt(DateTimePopup, QCursor::pos());
    m_parts.mainText->setFocus();
}

void DateTimeMenu::insert(int index)
{
    EditControl *box = m_parts.mainText;
    EditBoxUtilities::InsertEditText(
        *m_parts.documents, box, DateTimeText::insertion(index, QDateTime::currentDateTime()), true, true);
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
