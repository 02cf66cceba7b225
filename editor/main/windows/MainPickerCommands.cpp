#include "MainPickerCommands.h"
#include "MainDocumentHost.h"

#include "AppVersion.h"
#include "ClassColor.h"
#include "ClassFontDialog.h"
#include "ClassOpenPath.h"
#include "Commands.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditSubFrm.h"
#include "HTMLfrm.h"
#include "MainBoxAids.h"
#include "NoticeBox.h"
#include "VbRuntime.h"

#include <QApplication>

namespace {

const QString ReadOnlyText = QStringLiteral("読み取り専用で開かれています");

// Puts a picker's answer at the caret as one undoable step; nothing goes
// into a box that became or always was read-only.
void insertAnswer(HTMLfrm &window, const QString &answer)
{
    EditControl *box = window.MainText();
    if (answer.isEmpty() || box->isReadOnly())
        return;
    EditBoxUtilities::InsertEditText(window.documents(), box, answer, true, true);
}

} // namespace

void MainPickerCommands::wire(HTMLfrm &window, MainBoxAids &boxAids)
{
    Commands &commands = window.commands();
    commands.bind(CommandId::ColorReference, &window, [&window] { ColorEdit_Click(window); });
    commands.bind(CommandId::RelativePath, &window, [&window] { FilePathEdit_Click(window); });
    commands.bind(CommandId::ViewFont, &window, [&window, &boxAids] { MenV2_Click(window, boxAids); });
}

void MainPickerCommands::equip(EditSubFrm &menus, HTMLfrm &window)
{
    menus.setColourPicker([&window](const QString &initial) {
        window.setFocus();
        ClassColor picker;
        return picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), initial, &window);
    });
    menus.setFontPicker(
        [&window](const QString &initial) { return ClassFontDialog::chooseFace(initial, &window); });
}

void MainPickerCommands::ColorEdit_Click(HTMLfrm &window)
{
    EditControl *box = window.MainText();
    if (box->isReadOnly()) {
        QApplication::beep();
        window.MessageToStatusBar(ReadOnlyText);
        return;
    }
    ClassColor picker;
    insertAnswer(window, picker.SettingColor(QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ取得"), box->selText(), &window));
}

void MainPickerCommands::FilePathEdit_Click(HTMLfrm &window)
{
    if (window.MainText()->isReadOnly()) {
        QApplication::beep();
        window.MessageToStatusBar(ReadOnlyText);
        return;
    }
    ClassOpenPath picker;
    insertAnswer(window, picker.SettingFilePath(window.documentHost().documentPath(), &window,
                                                QStringLiteral("ﾌｧｲﾙﾊﾟｽを開く")));
}

void MainPickerCommands::MenV2_Click(HTMLfrm &window, MainBoxAids &boxAids)
{
    if (window.countRunningInstances && window.countRunningInstances() > 1) {
        NoticeBox::show(&window, NoticeBox::Critical, AppVersion::title(), AppVersion::severalEditorsText());
        return;
    }
    EditControl *box = window.MainText();
    const QFont current = box->font();
    ClassFontDialog picker;
    picker.setDialogTitle(QStringLiteral("作業ﾌｫﾝﾄの選択"));
    picker.setFontName(current.family());
    picker.setFontSize(VbRuntime::CInt(current.pointSizeF()).value_or(14));
    picker.setFontBold(current.bold());
    picker.setFontItalic(current.italic());
    if (!picker.ShowFont(&window)) {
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
