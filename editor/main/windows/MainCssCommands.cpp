#include "MainCssCommands.h"

#include "ClassCSS.h"
#include "Commands.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "HTMLfrm.h"
#include "MainDocumentHost.h"
#include "MainParts.h"

namespace {

void insertStyleRule(const MainParts &parts)
{
    QString rule;
    {
        ClassCSS css;
        rule =
            css.SettingCSS(QStringLiteral("ｽﾀｲﾙｼｰﾄの編集"), parts.window, parts.documentHost->documentPath());
    }
    EditControl *box = parts.mainText;
    // The document may have become read-only while the picker was open.
    if (rule.isEmpty() || parts.documentHost->document().isReadOnly())
        return;
    EditBoxUtilities::InsertEditText(*parts.documents, box, rule, true, true);
}

} // namespace

void MainCssCommands::wire(const MainParts &parts)
{
    parts.commands->bind(CommandId::StyleSheet, parts.window, [&parts] { insertStyleRule(parts); });
}
