/*
 * Opens the style-sheet picker with the document's path and inserts the rule it returns into the
 * editing box. An empty rule leaves the text untouched.
 */
#include "MainCssCommands.h"

#include "ClassCSS.h"
#include "Commands.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "MainDocumentHost.h"

namespace {

void insertStyleRule(QWidget *window, EditControl *box, Documents &documents,
                     const MainDocumentHost &documentHost)
{
    QString rule;
    {
        // The block ends the picker object's life before the insertion; only the rule, declared
        // outside, survives it.
        ClassCSS css;
        rule = css.SettingCSS(QStringLiteral("ｽﾀｲﾙｼｰﾄの編集"), window, documentHost.documentPath());
    }
    // The document may have become read-only while the picker was open.
    if (rule.isEmpty() || documentHost.document().isReadOnly())
        return;
    EditBoxUtilities::InsertEditText(documents, box, rule, true, true);
}

} // namespace

void MainCssCommands::wire(QWidget *window, EditControl *mainText, Commands &commands, Documents &documents,
                           const MainDocumentHost &documentHost)
{
    commands.bind(CommandId::StyleSheet, window, [window, mainText, &documents, &documentHost] {
        // The captured documents and host are references and must outlive the binding.
        insertStyleRule(window, mainText, documents, documentHost);
    });
}
