/*
 * Runs the colour, path and font pickers and applies what they return. The colour and path
 * commands first pass writable(), then hand the answer to insertAnswer(), which puts it into the
 * box through the document module. The font command changes the box's font instead and has the box
 * aids lay the window out again. equip() gives the insertion menus pickers of the same kind.
 */
#include "MainPickerCommands.h"
#include "Documents.h"
#include "MainDocumentHost.h"
#include "MainStatusBar.h"

#include "AppVersion.h"
#include "ClassColor.h"
#include "ClassFontDialog.h"
#include "ClassOpenPath.h"
#include "Commands.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditSubFrm.h"
#include "InstanceLog.h"
#include "MainBoxAids.h"
#include "NoticeBox.h"
#include "VbRuntime.h"

#include <QApplication>

namespace {

const QString ReadOnlyText = QStringLiteral("読み取り専用で開かれています");

} // namespace

MainPickerCommands::MainPickerCommands(QWidget *window, EditControl *mainText, Commands &commands,
                                       MainStatusBar &statusBar, InstanceLog &instanceLog,
                                       Documents &documents, MainDocumentHost &documentHost,
                                       MainBoxAids &boxAids)
    : QObject(window), m_window(window), m_box(mainText), m_statusBar(statusBar), m_instanceLog(instanceLog),
      m_documents(documents), m_documentHost(documentHost), m_boxAids(boxAids)
{
    commands.bind(CommandId::ColorReference, this, [this] { ColorEdit_Click(); });
    commands.bind(CommandId::RelativePath, this, [this] { FilePathEdit_Click(); });
    commands.bind(CommandId::ViewFont, this, [this] { MenV2_Click(); });
}

// The pickers keep the bare window pointer and run later, so the window must live as long as the
// menus can call them.
void MainPickerCommands::equip(EditSubFrm &menus, QWidget *window)
{
    menus.setColourPicker([window](const QString &initial) {
        window->setFocus();
        ClassColor picker;
        return picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), initial, window);
    });
    menus.setFontPicker(
        [window](const QString &initial) { return ClassFontDialog::chooseFace(initial, window); });
}

void MainPickerCommands::insertAnswer(const QString &answer)
{
    // An empty answer leaves the text and its selection alone. The read-only state is asked again
    // because the picker ran since writable() was checked.
    if (answer.isEmpty() || m_documentHost.document().isReadOnly())
        return;
    EditBoxUtilities::InsertEditText(m_documents, m_box, answer, true, true);
}

// Tells the user of a refusal with a beep and a notice, so callers simply return on false.
bool MainPickerCommands::writable()
{
    if (!m_documentHost.document().isReadOnly())
        return true;
    QApplication::beep();
    m_statusBar.notice(ReadOnlyText);
    return false;
}

void MainPickerCommands::ColorEdit_Click()
{
    if (!writable())
        return;
    ClassColor picker;
    // The selected text is the picker's starting value, so a selected colour code can be edited in
    // place.
    insertAnswer(picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), m_box->selText(), m_window));
}

void MainPickerCommands::FilePathEdit_Click()
{
    if (!writable())
        return;
    ClassOpenPath picker;
    insertAnswer(
        picker.SettingFilePath(m_documentHost.documentPath(), m_window, QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く")));
}

void MainPickerCommands::MenV2_Click()
{
    // The count includes this editor, so the font can be changed only while no second one runs.
    if (m_instanceLog.countRunningEditors() > 1) {
        NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(), AppVersion::severalEditorsText());
        return;
    }
    EditControl *box = m_box;
    const QFont current = box->font();
    ClassFontDialog picker;
    picker.setDialogTitle(QStringLiteral("作業ﾌｫﾝﾄの選択"));
    picker.setFontName(current.family());
    // The picker takes a whole point size; 14 is used when the conversion gives no value.
    picker.setFontSize(VbRuntime::CInt(current.pointSizeF()).value_or(14));
    picker.setFontBold(current.bold());
    picker.setFontItalic(current.italic());
    // A cancelled dialog leaves the font as it was, but the layout still runs.
    if (!picker.ShowFont(m_window)) {
        m_boxAids.Form_Resize();
        return;
    }
    // Starting from a copy keeps the font attributes the dialog does not set.
    QFont chosen = current;
    chosen.setFamily(picker.FontName());
    chosen.setPointSize(picker.FontSize());
    chosen.setBold(picker.FontBold());
    chosen.setItalic(picker.FontItalic());
    box->setFont(chosen);
    // Only the program's own handling of the box has an end mark to reset, which is done before
    // the new layout.
    if (box->isSubclassed()) {
        m_boxAids.EofMarkReset();
        m_boxAids.Form_Resize();
        m_boxAids.FocusMainText();
    } else {
        m_boxAids.Form_Resize();
    }
}
