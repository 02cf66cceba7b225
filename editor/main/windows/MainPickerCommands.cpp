#include "MainPickerCommands.h"
#include "Documents.h"
#include "MainDocumentHost.h"
#include "MainParts.h"
#include "MainStatusBar.h"

#include "AppVersion.h"
#include "ClassColor.h"
#include "ClassFontDialog.h"
#include "ClassOpenPath.h"
#include "Commands.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditSubFrm.h"
#include "HTMLfrm.h"
#include "InstanceLog.h"
#include "MainBoxAids.h"
#include "NoticeBox.h"
#include "VbRuntime.h"

#include <QApplication>

namespace {

const QString ReadOnlyText = QStringLiteral("読み取り専用で開かれています");

// Puts a picker's answer at the caret as one undoable step; nothing goes
// into a box that became or always was read-only.
void insertAnswer(const MainParts &parts, const QString &answer)
{
    EditControl *box = parts.mainText;
    if (answer.isEmpty() || box->isReadOnly())
        return;
    EditBoxUtilities::InsertEditText(*parts.documents, box, answer, true, true);
}

} // namespace

void MainPickerCommands::wire(const MainParts &parts, MainBoxAids &boxAids)
{
    Commands &commands = *parts.commands;
    commands.bind(CommandId::ColorReference, parts.window, [&parts] { ColorEdit_Click(parts); });
    commands.bind(CommandId::RelativePath, parts.window, [&parts] { FilePathEdit_Click(parts); });
    commands.bind(CommandId::ViewFont, parts.window, [&parts, &boxAids] { MenV2_Click(parts, boxAids); });
}

void MainPickerCommands::equip(EditSubFrm &menus, const MainParts &parts)
{
    menus.setColourPicker([&parts](const QString &initial) {
        parts.window->setFocus();
        ClassColor picker;
        return picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), initial, parts.window);
    });
    menus.setFontPicker(
        [&parts](const QString &initial) { return ClassFontDialog::chooseFace(initial, parts.window); });
}

void MainPickerCommands::ColorEdit_Click(const MainParts &parts)
{
    EditControl *box = parts.mainText;
    if (box->isReadOnly()) {
        QApplication::beep();
        parts.statusBar->notice(ReadOnlyText);
        return;
    }
    ClassColor picker;
    insertAnswer(parts, picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), box->selText(), parts.window));
}

void MainPickerCommands::FilePathEdit_Click(const MainParts &parts)
{
    if (parts.mainText->isReadOnly()) {
        QApplication::beep();
        parts.statusBar->notice(ReadOnlyText);
        return;
    }
    ClassOpenPath picker;
    insertAnswer(parts, picker.SettingFilePath(parts.documentHost->documentPath(), parts.window,
                                               QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く")));
}

void MainPickerCommands::MenV2_Click(const MainParts &parts, MainBoxAids &boxAids)
{
    if (parts.instanceLog->countRunningEditors() > 1) {
        NoticeBox::show(parts.window, NoticeBox::Critical, AppVersion::title(),
                        AppVersion::severalEditorsText());
        return;
    }
    EditControl *box = parts.mainText;
    const QFont current = box->font();
    ClassFontDialog picker;
    picker.setDialogTitle(QStringLiteral("作業ﾌｫﾝﾄの選択"));
    picker.setFontName(current.family());
    picker.setFontSize(VbRuntime::CInt(current.pointSizeF()).value_or(14));
    picker.setFontBold(current.bold());
    picker.setFontItalic(current.italic());
    if (!picker.ShowFont(parts.window)) {
        boxAids.Form_Resize();
        return;
    }
    QFont chosen = current;
    chosen.setFamily(picker.FontName());
    chosen.setPointSize(picker.FontSize());
    chosen.setBold(picker.FontBold());
    chosen.setItalic(picker.FontItalic());
    box->setFont(chosen);
    if (box->isSubclassed()) {
        boxAids.EofMarkReset();
        boxAids.Form_Resize();
        boxAids.FocusMainText();
    } else {
        boxAids.Form_Resize();
    }
}
