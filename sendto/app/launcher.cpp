// One Send-To launcher: hands the chosen items to the editor in the mode of
// its switch and ends at once. Built once a launcher, with its name, switch
// and description given by the build.
#include "Folders.h"
#include "HeapTuning.h"
#include "ProgramLauncher.h"
#include "QvVersionMarker.h"
#include "SendToCommand.h"
#include "SendToLog.h"
#include "SendToNotice.h"

#include <QCoreApplication>
#include <QStringList>

QV_VERSION_RECORD(QV_FILE_VERSION, QV_PRODUCT_VERSION, QV_LAUNCHER_DESCRIPTION, QV_LAUNCHER_NAME, "Quorvel",
                  QV_LAUNCHER_NAME);

int main(int argc, char *argv[])
{
    HeapTuning::apply();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QStringList items =
        SendToCommand::selectedItems(arguments, qEnvironmentVariable("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"));
    const QStringList editorArguments =
        SendToCommand::editorArguments(QStringLiteral(QV_LAUNCHER_SWITCH), items);
    if (editorArguments.isEmpty()) {
        SendToNotice::show(argc, argv, QStringLiteral(QV_LAUNCHER_NAME), SendToCommand::noItemsText());
        return 1;
    }
    // A missing editor, or one that does not start, ends the launcher without
    // a window; the line says why.
    const QString editor = Folders::programFolder() + QStringLiteral("/Quorvo");
    if (!ProgramLauncher::startDetached(editor, editorArguments))
        qCWarning(lcSendTo) << "the editor did not start:" << editor;
    return 0;
}
