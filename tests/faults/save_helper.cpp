// Test helper: saves a document of the given size, as the editor does.
// Usage: tst_faults_save_helper <path> <characters>; answers 0 when saved.

#include "DocumentWriter.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: %s PATH CHARACTERS\n", argv[0]);
        return 2;
    }
    const QString text(args.at(2).toInt(), QLatin1Char('x'));
    const auto outcome = DocumentWriter::write(args.at(1), text, LineEnds(), true);
    return outcome.result == DocumentWriter::Result::Written ? 0 : 1;
}
