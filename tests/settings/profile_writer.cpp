// Test helper: writes keys <prefix>0001.. into one section of a settings
// file, one write each, as another process of the set would.
// Usage: tst_settings_writer <file> <section> <prefix> <count>; a count of 0
// writes until the process is killed.

#include "ProfileFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: %s FILE SECTION PREFIX COUNT\n", argv[0]);
        return 2;
    }
    ProfileFile file(args.at(1));
    const int count = args.at(4).toInt();
    for (int i = 1; count == 0 || i <= count; ++i) {
        const QString number = QString::number(i).rightJustified(4, u'0');
        if (!file.setValue(args.at(2), args.at(3) + number, QStringLiteral("value") + number))
            return 1;
    }
    return 0;
}
