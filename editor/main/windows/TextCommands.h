#pragma once

#include "TextConversions.h"

#include <QObject>

class Commands;
class Documents;
class EditControl;
class MainDocumentHost;
class MainSettings;
class MainStatusBar;
class MainTextEvents;
class QAction;
class QWidget;

// The editing commands of the Edit menu that work on the box's text: undo,
// cut, copy, paste, delete, select all and select line; indent, case,
// width and kana conversions; bracket pairs and their width; the line-end
// kind; and the ten text slots.
class TextCommands : public QObject
{
    Q_OBJECT
public:
    // Binds its commands to the window's; the window outlives this object.
    // lineEnds is the item that opens the line-end submenu; its caption
    // names the document's kind.
    TextCommands(QWidget *window, EditControl *mainText, Commands &commands, MainStatusBar &statusBar,
                 MainSettings &settings, Documents &documents, MainDocumentHost &documentHost,
                 MainTextEvents &events, QAction *lineEnds);

    void HighEdit_Click(int index);
    void KakkoMenu_Click(int index);
    void KakkoFSet_Click(int index);
    void LineCode_Click(int index);
    // The two submenus open: the bracket width's check mark, and the
    // line-end kind's check mark and its caption "改行ｺｰﾄﾞ  [LF]".
    void markBracketWidth();
    void markLineEnd();

    void SaveSlot_Click(int n);
    void LoadSlot_Click(int n);
    void Slot_Click(int n);
    void DefSlotSave_Click();
    void DefSlotLoad_Click();
    // Brings the slot items' captions and load items up to date.
    void SlotSaveEdit_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bindEditing();
    void bindSlots();
    void convertSelection(TextConversions::Kind kind);
    int defaultSlot() const;

    Commands &m_commands;
    MainStatusBar &m_statusBar;
    MainSettings &m_settings;
    Documents &m_documents;
    MainDocumentHost &m_documentHost;
    MainTextEvents &m_events;
    QAction *m_lineEnds;
    EditControl *m_box;
    std::array<bool, 10> m_slotFiles = {};
};
