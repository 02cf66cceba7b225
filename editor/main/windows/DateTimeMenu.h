#pragma once

#include <QObject>

class ClickMenH;
class Commands;
class Documents;
class EditControl;
class QWidget;

// The date and time insertion of the main window: the items of the holder's
// date and time menu insert their text at the caret; the context menu's
// "時間" item and a click on the status bar's clock panel open that menu at
// the mouse pointer.
class DateTimeMenu : public QObject
{
    Q_OBJECT
public:
    DateTimeMenu(QWidget *window, EditControl *mainText, ClickMenH *clickMenH, Commands &commands,
                 Documents &documents, QWidget *clockPanel);

    // Opens the date and time menu at the mouse pointer.
    void popup();
    // Inserts the text of item index at the caret, selected, as one undo step.
    void insert(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditControl *m_mainText;
    ClickMenH *m_clickMenH;
    Commands &m_commands;
    Documents &m_documents;
    QWidget *m_clockPanel;
};
