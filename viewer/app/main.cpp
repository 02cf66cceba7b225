/*
 * Tunes the heap before Qt starts, passes the arguments after the program name to mMain, and
 * enters the event loop only if Main() succeeds.
 */
#include "HeapTuning.h"
#include "mMain.h"
#include "ProgramSetup.h"
#include "QvVersionMarker.h"

#include <QApplication>

QV_VERSION_RECORD(QV_FILE_VERSION, QV_PRODUCT_VERSION, "Picture viewer", "Kestrow", "Quorvel", "Kestrow");

int main(int argc, char *argv[])
{
    HeapTuning::apply();
    QApplication app(argc, argv);
    ProgramSetup::apply(QStringLiteral("Kestrow"));
    mMain start;
    if (!start.Main(app.arguments().mid(1)))
        return 1;
    return app.exec();
}
