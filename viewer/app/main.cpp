#include "FontSubstitutions.h"
#include "IconTheme.h"
#include "mMain.h"
#include "QvVersionMarker.h"

#include <QApplication>

QV_VERSION_RECORD(QV_FILE_VERSION, QV_PRODUCT_VERSION, "Picture viewer", "Kestrow", "Quorvel", "Kestrow");

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrow"));
    FontSubstitutions::install();
    IconTheme::install();
    mMain start;
    if (!start.Main(app.arguments().mid(1)))
        return 1;
    return app.exec();
}
