/*
 * Starts the program with one window and one running instance. A second start activates the first
 * and ends with 0 before any window exists.
 */
#include "DovrelInstance.h"
#include "DovrelSetFrm.h"
#include "HeapTuning.h"
#include "ProgramSetup.h"
#include "QvVersionMarker.h"
#include "SettingsFile.h"

#include <QApplication>

QV_VERSION_RECORD(QV_FILE_VERSION, QV_PRODUCT_VERSION, "ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄの設定", "SDovrel", "Quorvel",
                  "SDovrel");

int main(int argc, char *argv[])
{
    HeapTuning::apply();
    QApplication app(argc, argv);
    ProgramSetup::apply(QStringLiteral("SDovrel"));

    DovrelInstance instance;
    if (instance.anotherRuns()) {
        instance.activateOther();
        return 0;
    }
    // Declared after instance, so the window is destroyed before it.
    DovrelSetFrm window(SettingsFile::editor().path());
    instance.serve(&window);
    window.show();
    window.raise();
    window.activateWindow();
    return app.exec();
}
