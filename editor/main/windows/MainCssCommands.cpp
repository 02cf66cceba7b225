#include "MainCssCommands.h"

#include "ClassCSS.h"
#include "Commands.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "HTMLfrm.h"
#include "MainDocumentHost.h"

namespace {

void insertStyleRule(HTMLfrm &window)
{
    QString rule;
    {
        ClassCSS css;
        rule = css.SettingCSS(QStringLiteral("ｽﾀｲﾙｼｰﾄの編集"), &window, window.documentHost().documentPath());
    }
    EditControl *box = window.MainText();
    // The document may have become read-only while the picker was open.
    if (rule.isEmpty() || box->isReadOnly())
        return;
    EditBoxUtilities::InsertEditText(window.documents(), box, rule, true, true);
}

} // namespace

void MainCssCommands::wire(HTMLfrm &window)
{
    window.commands().bind(CommandId::StyleSheet, &window, [&window] { insertStyleRule(window); });
}
