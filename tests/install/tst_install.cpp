/*
 * Installs the build tree with CMake into a temporary folder, once per data row, and checks the
 * result as a desktop and a user would meet it. Each row's prefix and staging flag decide where
 * the files land, and every later check starts from that place. The desktop entry's Exec value
 * goes through two decoders in turn, string escapes first and launcher quoting second, and must
 * give back the exact program path. The installed files are compared with a list built from the
 * source data, and outside tools check the libraries and metadata. Last, the installed launcher is
 * run.
 */
#include "CommandLine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run
{
    // Stays -1 when the program did not end normally, so a comparison with 0 fails then too.
    int exitCode = -1;
    QString output;
};

// An empty environment means that the child inherits this process's own.
Run run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment = {})
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Run result;
    // True as well for a program that could not be started or that crashed. The message then
    // replaces whatever had been printed. The limit is two minutes.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("%1 did not finish").arg(program);
        return result;
    }
    result.exitCode = process.exitCode();
    // Standard error follows all of standard output, so the order between the two is lost; callers
    // only search the text.
    result.output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return result;
}

// The value of a key in a desktop entry, with the string escapes undone.
QString desktopValue(const QString &entryPath, const QString &key)
{
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The "=" keeps longer keys with the same beginning from matching. The first matching line
    // wins, and a missing file or key gives a null string.
    const QString prefix = key + QLatin1Char('=');
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (!line.startsWith(prefix))
            continue;
        QString value;
        const QString raw = line.mid(prefix.size());
        // Undoes one layer only: "a\sb" becomes "a b", and a doubled backslash becomes a single
        // one through the last arm below. Quotes stay for execArguments(). A lone backslash at the
        // very end is kept.
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != QLatin1Char('\\') || i + 1 == raw.size()) {
                value += raw[i];
                continue;
            }
            const QChar next = raw[++i];
            value += next == u's'   ? QChar(u' ')
                     : next == u't' ? QChar(u'\t')
                     : next == u'n' ? QChar(u'\n')
                                    : next;
        }
        return value;
    }
    return QString();
}

// The arguments of an Exec value as a desktop launcher splits them, with the
// field codes left in place and "%%" made "%".
QStringList execArguments(const QString &exec)
{
    QStringList arguments;
    QString current;
    // Kept apart from `current` so that a pair of quotes with nothing inside still counts as an
    // argument, while a run of blanks adds none.
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Inside quotes a blank is ordinary text and a backslash makes the next character literal,
        // so "\$x" in quotes gives $x. Quotes may begin in the middle of an argument: a"b c"d
        // gives the single argument ab cd.
        if (quoted) {
            if (c == u'\\' && i + 1 < exec.size())
                current += exec[++i];
            else if (c == u'"')
                quoted = false;
            else
                current += c;
        } else if (c == u' ') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else {
            inArgument = true;
            if (c == u'"')
                quoted = true;
            else
                current += c;
        }
    }
    // The last argument has no blank after it to end it.
    if (inArgument)
        arguments << current;
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

// The files of a folder and its subfolders, hidden ones too, as paths
// relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // Folders themselves are not listed, so an empty one goes unnoticed here and needs its own
    // check.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the lists are compared element by element.
    files.sort();
    return files;
}

// The programs and libraries of the installed program folder.
const QStringList kPrograms{QStringLiteral("Delvox"),
                            QStringLiteral("Envox"),
                            QStringLiteral("Kestrow"),
                            QStringLiteral("Pastvox"),
                            QStringLiteral("Plug-in/ifpcx.spi"),
                            QStringLiteral("Quorvo"),
                            QStringLiteral("QuorvoPreview.so"),
                            QStringLiteral("QvSfxStub"),
                            QStringLiteral("Rimcut.so"),
                            QStringLiteral("SDovrel"),
                            QStringLiteral("Spilink.so"),
                            QStringLiteral("Tintvox"),
                            QStringLiteral("libQvGdi.so")};

// What the installed program folder holds: the programs and libraries, and
// the data that ships with them.
QStringList shippedFiles()
{
    // A program added to the installation must be added to kPrograms as well, or the comparison in
    // install() fails.
    QStringList files = kPrograms;
    for (const QString &data : filesBelow(QStringLiteral(QV_DATA_SOURCE))) {
        const bool helpFile = data == QLatin1String("Help.txt") || data == QLatin1String("README.txt") ||
                              data == QLatin1String("HIST.txt");
        if ((helpFile || data.startsWith(QStringLiteral("DataFiles/")) ||
             data.startsWith(QStringLiteral("Help/"))) &&
            !data.endsWith(QStringLiteral("/.keep")))
            files << data;
    }
    files.sort();
    return files;
}

} // namespace

// The rows install side by side in one work folder, which is removed together with the test
// object.
class TstInstall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Checked up front, since run() would report a missing tool only as one that did not
        // finish.
        for (const char *tool : {"desktop-file-validate", "appstreamcli"})
            QVERIFY2(
                !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                qPrintable(QStringLiteral("%1 is missing; run tools/install-deps").arg(QLatin1String(tool))));
    }

    void install_data()
    {
        // The row names also serve as folder names in install(), so they must be unique and valid
        // as such.
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("staged");
        // The folders are made inside the work folder at run time.
        QTest::newRow("prefix") << QStringLiteral("plain") << false;
        // These characters are special in an Exec value: the blanks need quoting and the percent
        // sign doubling, yet the path must come back as one argument.
        QTest::newRow("prefix with blanks and shell characters")
            << QStringLiteral("my apps/$x %y 'q'") << false;
        QTest::newRow("DESTDIR") << QStringLiteral("/opt/quorvel-test") << true;
    }

    void install()
    {
        QFETCH(QString, prefix);
        QFETCH(bool, staged);
        const QString root = m_work.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(root));
        // Without DESTDIR the prefix is a real folder; with it the prefix is the
        // future location and the files land below the staging folder.
        if (!staged)
            prefix = root + QLatin1Char('/') + prefix;
        const QString destdir = staged ? root : QString();
        // The prefix begins with a slash, so plain joining works. With DESTDIR, /opt/quorvel-test
        // lands in <root>/opt/quorvel-test; otherwise destdir is empty and this is the prefix
        // itself.
        const QString landed = destdir + prefix;

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // A DESTDIR inherited from the caller, such as a package build, would send the unstaged
        // rows elsewhere.
        environment.remove(QStringLiteral("DESTDIR"));
        if (staged)
            environment.insert(QStringLiteral("DESTDIR"), destdir);
        const Run installed = run(
            QStringLiteral(QV_CMAKE_COMMAND),
            {QStringLiteral("--install"), QStringLiteral(QV_BUILD_DIR), QStringLiteral("--prefix"), prefix},
            environment);
        QVERIFY2(installed.exitCode == 0, qPrintable(installed.output));

        const QString programDir = QStringLiteral("/" QV_INSTALL_LIBDIR "/quorvel");
        const QString entry = landed + QStringLiteral("/" QV_INSTALL_DATADIR "/applications/quorvo.desktop");
        const QStringList exec = execArguments(desktopValue(entry, QStringLiteral("Exec")));
        // The entry must name the future location, hence `prefix` here, while the files themselves
        // are looked up below `landed`.
        QCOMPARE(exec, QStringList({prefix + programDir + QStringLiteral("/Quorvo"), QStringLiteral("%f")}));
        QVERIFY(QFileInfo(landed + programDir + QStringLiteral("/Quorvo")).isExecutable());
        QVERIFY(QFileInfo::exists(landed + programDir + QStringLiteral("/DataFiles/SelectTAG.lib")));
        // The files that the Help menu opens, in Japanese.
        for (const char *help : {"/Help.txt", "/Help/Main/Index.htm", "/README.txt", "/HIST.txt"}) {
            QFile file(landed + programDir + QLatin1String(help));
            QVERIFY2(file.open(QIODevice::ReadOnly), help);
            const QString text = QString::fromUtf8(file.readAll());
            // The half-width kana also prove the encoding: text that is not UTF-8 would not decode
            // to them.
            QVERIFY2(text.contains(QStringLiteral("Quorvel")) && text.contains(QStringLiteral("ﾌｧｲﾙ")), help);
        }
        // Nothing else: no settings or test programs from the build tree.
        QCOMPARE(filesBelow(landed + programDir), shippedFiles());
        // filesBelow() does not show these folders when they are empty.
        for (const char *folder : {"TmpFiles", "SlotSave"})
            QVERIFY(QFileInfo(landed + programDir + QLatin1Char('/') + QLatin1String(folder)).isDir());
        // The programs find their libraries beside themselves, not in the
        // build tree, which may be gone.
        for (const QString &file : kPrograms) {
            // The dynamic section holds the library search paths, where a build folder would show
            // up.
            const Run dynamic =
                run(QStringLiteral("readelf"), {QStringLiteral("-d"), landed + programDir + u'/' + file});
            QVERIFY2(dynamic.exitCode == 0, qPrintable(dynamic.output));
            QVERIFY2(!dynamic.output.contains(QStringLiteral(QV_BUILD_DIR)),
                     qPrintable(file + dynamic.output));
        }

        const Run desktop = run(QStringLiteral("desktop-file-validate"), {entry});
        // The output is searched too, so a reported error fails the test whatever the exit code;
        // warnings pass.
        QVERIFY2(desktop.exitCode == 0 && !desktop.output.contains(QStringLiteral("error")),
                 qPrintable(desktop.output));
        const QString metainfo =
            landed + QStringLiteral("/" QV_INSTALL_DATADIR "/metainfo/io.quorvel.Quorvo.metainfo.xml");
        // Without network access the result does not depend on whether the linked pages can be
        // reached.
        const Run appstream = run(QStringLiteral("appstreamcli"),
                                  {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});
        QVERIFY2(appstream.exitCode == 0, qPrintable(appstream.output));
        QVERIFY2(!appstream.output.contains(QStringLiteral("content-rating")), qPrintable(appstream.output));
        QVERIFY(QFileInfo::exists(
            landed + QStringLiteral("/" QV_INSTALL_DATADIR "/icons/hicolor/scalable/apps/quorvo.svg")));

        // The launcher starts the installed editor, which shows its usage
        // (printed on the offscreen platform) and ends normally.
        QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        offscreen.insert(QStringLiteral("QUORVEL_NOTICE_TO_STDERR"), QStringLiteral("1"));
        // In the DESTDIR row this runs from the staging folder, although the test puts nothing at
        // the prefix itself.
        const Run usage =
            run(landed + QStringLiteral("/" QV_INSTALL_BINDIR "/quorvo"), {QStringLiteral("/?")}, offscreen);
        QCOMPARE(usage.exitCode, 0);
        // The usage text has CRLF line ends, the printed one LF. Searching for it leaves room for
        // other messages in the output.
        const QString expected =
            CommandLine::usageText().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QVERIFY2(usage.output.contains(expected), qPrintable(usage.output));
    }
};

// This process needs no display; the editor runs as a child with its own platform setting.
QTEST_GUILESS_MAIN(TstInstall)
#include "tst_install.moc"
