/*
 * Binds the date and time commands to insert, one per index, and opens their menu from a menu item
 * or from the clock panel. Both ways go through popup, which gives the focus back to the editing
 * box.
 */
#include "DateTimeMenu.h"

#include "ClickMenH.h"
#include "Commands.h"
#include "CommandTable.h"
#include "DateTimeText.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"

#include <QCursor>
#include <QMouseEvent>

namespace {

constexpr int DateTimePopup = 1;

} // namespace

DateTimeMenu::DateTimeMenu(QWidget *window, EditControl *mainText, ClickMenH *clickMenH, Commands &commands,
                           Documents &documents, QWidget *clockPanel)
    : QObject(window), m_mainText(mainText), m_clickMenH(clickMenH), m_commands(commands),
      m_documents(documents), m_clockPanel(clockPanel)
{
    for (int i = 0; i <= 8; ++i)
        m_commands.bind(*CommandTable::insertTime(i), this, [this, i] { insert(i); });
    m_clickMenH->items().wire(MenuPart::PopupTime, this, [this] { popup(); });
    m_clockPanel->installEventFilter(this);
}

void DateTimeMenu::popup()
{
    m_clickMenH->popupAt(DateTimePopup, QCursor::pos());
    // popupAt returns only when the menu has closed, so this comes after the user's choice.
    m_mainText->setFocus();
}

void DateTimeMenu::insert(int index)
{
    EditControl *box = m_mainText;
    // The clock is read at the moment of insertion, not when the menu opened.
    EditBoxUtilities::InsertEditText(
        m_documents, box, DateTimeText::insertion(index, QDateTime::currentDateTime()), true, true);
    box->refreshGutter();
}

bool DateTimeMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_clockPanel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        popup();
        // The panel itself does not get this release; other events pass through.
        return true;
    }
    return QObject::eventFilter(watched, event);
}
