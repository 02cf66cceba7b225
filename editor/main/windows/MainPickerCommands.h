#pragma once

#include <QObject>

class Commands;
class Documents;
class EditControl;
class EditSubFrm;
class InstanceLog;
class MainBoxAids;
class MainDocumentHost;
class MainStatusBar;
class QWidget;

// The main window's picker commands: the colour code and the file path
// inserted at the caret, and the editor font chosen in the font picker.
class MainPickerCommands : public QObject
{
    Q_OBJECT
public:
    // Binds the commands; every part outlives this object, which the window owns.
    MainPickerCommands(QWidget *window, EditControl *mainText, Commands &commands, MainStatusBar &statusBar,
                       InstanceLog &instanceLog, Documents &documents, MainDocumentHost &documentHost,
                       MainBoxAids &boxAids);
    // Gives the colour and font menus their picker items: the colour picker
    // and the font picker, owned by the window.
    static void equip(EditSubFrm &menus, QWidget *window);

    void ColorEdit_Click();
    void FilePathEdit_Click();
    void MenV2_Click();

private:
    // Puts a picker's answer at the caret as one undoable step; nothing goes
    // into a box that became or always was read-only.
    void insertAnswer(const QString &answer);
    // False, after telling so, when the box is read-only.
    bool writable();

    QWidget *m_window;
    EditControl *m_box;
    MainStatusBar &m_statusBar;
    InstanceLog &m_instanceLog;
    Documents &m_documents;
    MainDocumentHost &m_documentHost;
    MainBoxAids &m_boxAids;
};
