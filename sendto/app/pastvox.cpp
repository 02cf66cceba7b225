// Pastvox: puts the text of one file on the clipboard and serves it until
// another program takes the clipboard over.
#include "ClipboardHolder.h"
#include "CommonPaths.h"
#include "CommonText.h"
#include "HeapTuning.h"
#include "ProgramSetup.h"
#include "QvVersionMarker.h"
#include "SendToCommand.h"
#include "SendToLog.h"
#include "SendToNotice.h"

#include <QApplication>
#include <QStringList>

QV_VERSION_RECORD(QV_FILE_VERSION, QV_PRODUCT_VERSION, "ﾃｷｽﾄﾌｧｲﾙの内容をｸﾘｯﾌﾟﾎﾞｰﾄにｺﾋﾟｰする", "Pastvox",
                  "Quorvel", "Pastvox");

int main(int argc, char *argv[])
{
    HeapTuning::apply();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString commandLine = SendToCommand::commandLine(
        SendToCommand::selectedItems(arguments, qEnvironmentVariable("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS")));
    if (commandLine.isEmpty()) {
        SendToNotice::show(argc, argv, QStringLiteral("Pastvox"), SendToCommand::noItemsText());
        return 1;
    }
    // Anything else that goes wrong ends the run without a window, the
    // clipboard as it was; the line says why.
    const QString path = SendToCommand::clipboardToolPath(commandLine);
    if (path.isEmpty() || !CommonPaths().PathExists(path)) {
        qCWarning(lcSendTo) << "no file to copy:" << commandLine;
        return 0;
    }
    QString text;
    if (!CommonText().ReadTextFile(path, text, -1)) {
        qCWarning(lcSendTo) << "file not read:" << path;
        return 0;
    }
    // Linux programs take line ends as LF from the clipboard.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));

    QApplication app(argc, argv);
    ProgramSetup::apply(QStringLiteral("Pastvox"));
    ClipboardHolder holder;
    if (!holder.hold(text)) {
        qCWarning(lcSendTo) << "the clipboard did not take the text of" << path;
        return 0;
    }
    QObject::connect(&holder, &ClipboardHolder::released, &app, &QCoreApplication::quit);
    return app.exec();
}
