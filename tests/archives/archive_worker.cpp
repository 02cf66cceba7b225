// The other process of the leftover tests: packs or extracts as the editor
// does, slowed down at every step of its progress, so that the test can
// kill it while it writes.
//   archive_worker pack KIND SOURCE FOLDER
//   archive_worker extract ARCHIVE FOLDER

#include "ClassArchiver.h"

#include <QCoreApplication>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    ClassArchiver archiver;
    archiver.setProgress([](qint64, qint64) {
        QThread::msleep(50);
        return true;
    });
    if (arguments.size() == 5 && arguments.at(1) == QLatin1String("pack"))
        return archiver.Archive(nullptr, arguments.at(3), arguments.at(4), QString(), arguments.at(2).toInt(),
                                QString())
                   ? 0
                   : 1;
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("extract"))
        return archiver.Dearchive(nullptr, arguments.at(2), arguments.at(3), 0, QString()) ? 0 : 1;
    return 2;
}
