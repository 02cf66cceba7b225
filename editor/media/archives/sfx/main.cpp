// The self-extracting program's code: the archive that follows it in the
// same file is extracted into a folder named after the program, inside the
// folder given as the one argument or else the current folder. It needs
// only what extraction needs: Qt Core and libarchive.

#include "ArchiveExtractor.h"
#include "HeapTuning.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    HeapTuning::apply();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2 || (arguments.size() == 2 && arguments.at(1).startsWith(QLatin1Char('-')))) {
        err << "usage: " << QFileInfo(arguments.at(0)).fileName() << " [folder]\n";
        return 2;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString folder = QDir(arguments.value(1, QDir::currentPath())).absolutePath();
    const QString destination = folder + QLatin1Char('/') + ArchiveExtractor::destinationName(self);
    if (!QDir().mkpath(destination)) {
        err << "ﾌｫﾙﾀﾞの作成に失敗しました\n";
        return 1;
    }
    const ArchiveTypes::Outcome outcome = ArchiveExtractor().extract(self, destination);
    if (!outcome.ok()) {
        err << outcome.message(QStringLiteral("解凍に失敗しました"))
                   .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            << '\n';
        return 1;
    }
    out << destination << '\n';
    return 0;
}
