// The self-extracting program's code: the archive that follows it in the
// same file is extracted into a folder named after the program, inside the
// folder given as the one argument or else the current folder.

#include "ClassArchiver.h"
#include "CommonPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 2 || (arguments.size() == 2 && arguments.at(1).startsWith(QLatin1Char('-')))) {
        err << "usage: " << CommonPaths().CFile(arguments.at(0), 0) << " [folder]\n";
        return 2;
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString folder = QDir(arguments.value(1, QDir::currentPath())).absolutePath();
    ClassArchiver archiver;
    if (!archiver.Dearchive(nullptr, self, folder, 0, QStringLiteral("*.*"))) {
        err << archiver.ErrorMessage().replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << '\n';
        return 1;
    }
    out << folder + QLatin1Char('/') + ClassArchiver::destinationName(self) << '\n';
    return 0;
}
