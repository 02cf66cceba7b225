#pragma once

#include "DocumentKind.h"
#include "SettingKeys.h"

#include <QString>
#include <QStringList>

class EditControl;
class QWidget;

// The editor's switches that completion reads from the main window's state
// record.
struct CompletionSwitches
{
    int htmlNAV = 1;          // 1: keyboard completion only in HTML documents
    int htmlNAVkeyB = 0;      // not 0: no completion from the keyboard
    int htmlNAVkeyB_AUTO = 1; // 1: the tag hint follows the typing
    DocumentKind documentKind = DocumentKind::Html;
    QString trpString; // the word-delimiting characters
};

// What the completion pop-up and its triggers need of the main window. The
// members with a body have a harmless default, so a small host (a test, a
// secondary window) overrides only what it has.
class CompletionHost
{
public:
    virtual ~CompletionHost();

    // The editing box that completion types into.
    virtual EditControl *completionBox() const = 0;
    // True while the document may not be changed. The document holds this,
    // and the box follows it: completion asks here, never the box.
    virtual bool isDocumentReadOnly() const = 0;
    // A value of the editor's settings file (read at the moment of the call),
    // or the key's default when the file lacks it. A host without a file
    // answers the default.
    virtual QString completionSetting(const SettingKeys::Key &key) const;
    // The same for the key of that id.
    QString completionSetting(SettingId id) const { return completionSetting(SettingKeys::key(id)); }
    // The running switches, as they are now.
    virtual CompletionSwitches completionSwitches() const = 0;

    // The editing box's key-down mark: 9 after a real key went down
    // in the box, -1 once taken.
    virtual int keyDownMark() const { return m_keyDownMark; }
    virtual void setKeyDownMark(int mark) { m_keyDownMark = mark; }

    // Text inserted as one step, with tabs as pasting turns them (TabToSpace).
    virtual QString tabToSpace(const QString &text) const { return text; }
    // Replaces the box's selection by the text (tabs as tabToSpace turns
    // them) as one undoable step, selects what was inserted and gives the
    // box the keyboard (InsertEditText).
    virtual void insertEditText(const QString &text);
    // The status bar's first panel: with the time stamp, and as it stands.
    virtual void messageToStatusBar(const QString &text) { (void)text; }
    virtual void setStatusText(const QString &text) { (void)text; }
    // Tells the user of a failure that lost or may lose their data, such as
    // favourite strings that could not be written.
    virtual void reportFailure(const QString &text) { (void)text; }
    // The tag hint and the hint label of the main window.
    virtual void seTagHide() {}
    virtual bool seTagHintPriSet() { return false; }
    virtual void tipComments(const QString &text) { (void)text; }
    virtual void setHintLabelTag(const QString &tag) { (void)tag; }
    // Height in twips of the hint label while it is visible, else 0.
    virtual int hintLabelHeight() const { return 0; }
    // Opens the tag analysis window on the tag around the caret.
    virtual void tagAnalyse() {}
    // The installed font names offered as values.
    virtual QStringList screenFonts() const;
    // The path of the edited document (the base of relative paths); it may
    // name an unsaved file.
    virtual QString documentPath() const { return QString(); }
    // The window whose frame the caret point is measured in; none measures
    // in the box's container.
    virtual QWidget *mainWindow() const { return nullptr; }

private:
    int m_keyDownMark = -1;
};
