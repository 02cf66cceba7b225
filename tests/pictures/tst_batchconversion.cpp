/*
 * Checks how a batch of pictures gets its target names and how the runner works through it, first
 * on plain paths and then with files on disk. The early tests fill a Plan::Settings, ask refusal()
 * whether the numbers are acceptable and compare what plan() returns; their sources need not
 * exist. The later ones save small bitmaps below one temporary folder, hand the plan to a
 * BatchRunner and wait for its finished signal before they look at the recorded entryDone signals.
 * That folder is shared by the whole run, so the tests that write files use subfolder names of
 * their own.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "BatchRunner.h"
#include "ConversionPlan.h"

using Plan = ConversionPlan;

class TstBatchConversion : public QObject
{
    Q_OBJECT
private slots:
    // A failure here makes QtTest skip the test functions, which could not write their files
    // anyway.
    void initTestCase() { QVERIFY(m_work.isValid()); }

    // Start and digits are text, as typed by a user, so the rows also cover input that is no
    // number.
    void serialNames_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("three digits")
            << QStringLiteral("1") << QStringLiteral("3")
            << QStringList{QStringLiteral("img_001.jpg"), QStringLiteral("img_002.jpg")};
        QTest::newRow("no zeros") << QStringLiteral("1") << QStringLiteral("0")
                                  << QStringList{QStringLiteral("img_1.jpg"), QStringLiteral("img_2.jpg")};
        // The digit count is a minimum width: 1000 with 3 digits keeps its four digits.
        QTest::newRow("wider than the pattern")
            << QStringLiteral("1000") << QStringLiteral("3")
            << QStringList{QStringLiteral("img_1000.jpg"), QStringLiteral("img_1001.jpg")};
        // The sign does not count as a digit, so -5 with 3 digits becomes -005, and counting goes
        // upwards to -004.
        QTest::newRow("negative") << QStringLiteral("-5") << QStringLiteral("3")
                                  << QStringList{QStringLiteral("img_-005.jpg"),
                                                 QStringLiteral("img_-004.jpg")};
        // A start that cannot be read counts as 0, padded here to two digits.
        QTest::newRow("start not a number")
            << QStringLiteral("x") << QStringLiteral("2")
            << QStringList{QStringLiteral("img_00.jpg"), QStringLiteral("img_01.jpg")};
        // A digit count that cannot be read falls back to 5, so 7 becomes 00007.
        QTest::newRow("digits not a number")
            << QStringLiteral("7") << QStringLiteral("?")
            << QStringList{QStringLiteral("img_00007.jpg"), QStringLiteral("img_00008.jpg")};
    }
    void serialNames()
    {
        QFETCH(QString, start);
        QFETCH(QString, digits);
        QFETCH(QStringList, names);
        Plan::Settings settings;
        settings.outputFolder = QStringLiteral("/out/");
        // The blanks around the prefix must be trimmed, as the expected names begin with img_
        // directly.
        settings.prefix = QStringLiteral(" img_ ");
        settings.startNumber = start;
        settings.digitCount = digits;
        settings.serial = true;
        // An empty text means that the settings are accepted for this number of pictures.
        QCOMPARE(Plan::refusal(settings, 2), QString());
        const auto entries = Plan::plan({QStringLiteral("/a/x.bmp"), QStringLiteral("/a/y.bmp")}, settings);
        QCOMPARE(entries.size(), std::size_t(2));
        QCOMPARE(entries[0].target, QStringLiteral("/out/") + names[0]);
        QCOMPARE(entries[1].target, QStringLiteral("/out/") + names[1]);
    }

    // Only the last ending of a.b.bmp is replaced; the inner dot stays. The folder may come with
    // or without a closing slash and gives the same target.
    void namesAfterTheSource_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("target");
        QTest::newRow("two dots") << QStringLiteral("/out") << QStringLiteral("jpg") << 0
                                  << QStringLiteral("/out/a.b.jpg");
        // A lone blank counts as no extension, and the format then supplies the ending: jpg for 0,
        // png for 1.
        QTest::newRow("empty extension, JPEG")
            << QStringLiteral("/out/") << QStringLiteral(" ") << 0 << QStringLiteral("/out/a.b.jpg");
        QTest::newRow("empty extension, PNG")
            << QStringLiteral("/out/") << QString() << 1 << QStringLiteral("/out/a.b.png");
        // A typed extension is kept as it is and not turned into the usual one of the format.
        QTest::newRow("typed extension")
            << QStringLiteral("/out") << QStringLiteral("jpeg") << 0 << QStringLiteral("/out/a.b.jpeg");
    }
    void namesAfterTheSource()
    {
        QFETCH(QString, folder);
        QFETCH(QString, extension);
        QFETCH(int, format);
        QFETCH(QString, target);
        Plan::Settings settings;
        settings.outputFolder = folder;
        settings.extension = extension;
        settings.format = format == 0 ? Plan::Format::Jpeg : Plan::Format::Png;
        const auto entries = Plan::plan({QStringLiteral("/in/a.b.bmp")}, settings);
        QCOMPARE(entries.at(0).target, target);
        QVERIFY(!entries.at(0).targetTaken);
    }

    // The last number, start + count - 1, may not pass 32767. Two pictures from 32766 end exactly
    // there; from 32767 the second would need 32768.
    void refusesNumbersOutOfRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("refused");
        QTest::newRow("fits") << QStringLiteral("32766") << QStringLiteral("5") << 2 << false;
        QTest::newRow("passes 32767") << QStringLiteral("32767") << QStringLiteral("5") << 2 << true;
        QTest::newRow("start too large") << QStringLiteral("40000") << QStringLiteral("5") << 1 << true;
        // A negative digit count is refused, unlike an unreadable one, which serialNames() expects
        // to be accepted.
        QTest::newRow("negative digits") << QStringLiteral("1") << QStringLiteral("-1") << 1 << true;
    }
    void refusesNumbersOutOfRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, digits);
        QFETCH(int, count);
        QFETCH(bool, refused);
        Plan::Settings settings;
        settings.serial = true;
        settings.startNumber = start;
        settings.digitCount = digits;
        QCOMPARE(!Plan::refusal(settings, count).isEmpty(), refused);
        // Without serial names the number fields play no part, so even the rows refused above must
        // pass now.
        settings.serial = false;
        QVERIFY(Plan::refusal(settings, count).isEmpty());
    }

    // A target is written once: never over a source of the run, never over
    // what an earlier entry wrote.
    void aTargetIsTakenOnce_data()
    {
        QTest::addColumn<QStringList>("sources"); // "<work>" stands for the output folder
        QTest::addColumn<bool>("serial");
        QTest::addColumn<QList<bool>>("taken");
        // With the extension bmp the target of pic.bmp is pic.bmp itself, a source of the run. The
        // other target is free.
        QTest::newRow("own source") << QStringList{QStringLiteral("<work>/pic.bmp"),
                                                   QStringLiteral("/elsewhere/other.bmp")}
                                    << false << QList<bool>{true, false};
        // The set extension replaces both endings, so the first two sources lead to the same
        // a.bmp. The earlier one keeps it, and b.bmp is not affected.
        QTest::newRow("same name in another letter case")
            << QStringList{QStringLiteral("/in/a.bmp"), QStringLiteral("/in/a.BMP"),
                           QStringLiteral("/in/b.bmp")}
            << false << QList<bool>{false, true, false};
        // The source folder does not enter the target, so both pictures want a.bmp in the output
        // folder.
        QTest::newRow("same name in another folder")
            << QStringList{QStringLiteral("/x/a.bmp"), QStringLiteral("/y/a.bmp")} << false
            << QList<bool>{false, true};
        // Numbering gives the two equal names different targets, so neither is taken.
        QTest::newRow("serial names") << QStringList{QStringLiteral("/x/a.bmp"), QStringLiteral("/y/a.bmp")}
                                      << true << QList<bool>{false, false};
    }
    void aTargetIsTakenOnce()
    {
        QFETCH(QStringList, sources);
        QFETCH(bool, serial);
        QFETCH(QList<bool>, taken);
        Plan::Settings settings;
        settings.outputFolder = m_work.path();
        settings.extension = QStringLiteral("bmp");
        settings.serial = serial;
        // Filled in from the same path as the output folder, so that the source and the planned
        // target can be equal.
        sources.replaceInStrings(QStringLiteral("<work>"), m_work.path());
        const auto entries = Plan::plan(sources, settings);
        QList<bool> got;
        for (const Plan::Entry &entry : entries)
            got << entry.targetTaken;
        QCOMPARE(got, taken);
    }

    // Three workers get pictures 208 to 8 pixels wide, so later ones may be ready before earlier
    // ones. The entryDone signals must follow the list all the same.
    void runReportsInListOrder()
    {
        const QString in = folder(QStringLiteral("in"));
        QStringList sources;
        for (int i = 0; i < 6; ++i) {
            const QString path = in + QStringLiteral("/p%1.bmp").arg(i);
            QImage image(8 + 40 * (5 - i), 8, QImage::Format_RGB32); // later pictures are quicker
            image.fill(qRgb(i * 40, 0, 0));
            QVERIFY(image.save(path, "BMP"));
            sources << path;
        }
        // The missing file becomes entry 2 and moves the later pictures back by one: p2 is entry 3
        // and p5 is entry 6, seven in all.
        sources.insert(2, in + QStringLiteral("/missing.bmp"));
        Plan::Settings settings;
        settings.outputFolder = folder(QStringLiteral("out"));
        settings.format = Plan::Format::Png;
        BatchRunner runner(3);
        // The spies are attached before start(), or early signals could be lost.
        QSignalSpy done(&runner, &BatchRunner::entryDone);
        QSignalSpy finished(&runner, &BatchRunner::finished);
        QVERIFY(
            runner.start(Plan::plan(sources, settings), BatchRunner::Options{Plan::Format::Png, 80, false}));
        QTRY_COMPARE(finished.size(), 1);
        // The argument tells whether the run was cancelled. A failed entry alone does not set it.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(done.size(), 7);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(done.at(i).at(0).toInt(), i);
            // Only the missing file reports failure; the entries after it are still converted.
            QCOMPARE(done.at(i).at(1).toBool(), i != 2);
        }
        QImage back;
        QVERIFY(back.load(settings.outputFolder + QStringLiteral("/p5.png")));
        // p5 was filled with red 5 * 40 = 200. PNG is lossless, so the value must come back
        // exactly.
        QCOMPARE(back.pixel(0, 0), qRgb(200, 0, 0));
    }

    // The output folder is the source folder and the extension stays bmp, so the target is
    // keep.bmp itself. The runner has to leave the file alone and still report the entry.
    void ownSourceIsSkippedAndLoggedAsFailure()
    {
        const QString in = folder(QStringLiteral("own"));
        const QString source = in + QStringLiteral("/keep.bmp");
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(source, "BMP"));
        const QByteArray before = readAll(source);
        Plan::Settings settings;
        settings.outputFolder = in;
        settings.extension = QStringLiteral("BMP").toLower();
        BatchRunner runner(2);
        QSignalSpy done(&runner, &BatchRunner::entryDone);
        QSignalSpy finished(&runner, &BatchRunner::finished);
        QVERIFY(runner.start(Plan::plan({source}, settings), BatchRunner::Options{}));
        QTRY_COMPARE(finished.size(), 1);
        // A skipped entry is not silent: it sends entryDone once, with false.
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.at(0).at(1).toBool(), false);
        QCOMPARE(readAll(source), before);
    }

    // Both sources lead to a.png; the first is written and the second must not replace it. The
    // test needs a file system that tells letter case apart, or the green picture would overwrite
    // the red one before the run.
    void caseTwinIsSkippedAndLoggedAsFailure()
    {
        const QString in = folder(QStringLiteral("twins"));
        QStringList sources;
        for (const auto &[name, colour] : {std::pair{"a.bmp", Qt::red}, std::pair{"a.BMP", Qt::green}}) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(colour);
            sources << in + QLatin1Char('/') + QLatin1String(name);
            QVERIFY(image.save(sources.last(), "BMP"));
        }
        Plan::Settings settings;
        settings.outputFolder = folder(QStringLiteral("twins-out"));
        settings.format = Plan::Format::Png;
        BatchRunner runner(2);
        QSignalSpy done(&runner, &BatchRunner::entryDone);
        QSignalSpy finished(&runner, &BatchRunner::finished);
        QVERIFY(
            runner.start(Plan::plan(sources, settings), BatchRunner::Options{Plan::Format::Png, 80, false}));
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(done.size(), 2);
        QCOMPARE(done.at(0).at(1).toBool(), true);
        QCOMPARE(done.at(1).at(1).toBool(), false);
        QImage back;
        QVERIFY(back.load(settings.outputFolder + QStringLiteral("/a.png")));
        // Red proves that the file left in the output folder came from the first source.
        QCOMPARE(back.pixel(0, 0), QColor(Qt::red).rgb());
    }

    // Ten larger pictures and a single worker leave plenty undone when cancel() comes directly
    // after start().
    void cancelStopsAfterThePicturesUnderWay()
    {
        const QString in = folder(QStringLiteral("cancel"));
        QStringList sources;
        for (int i = 0; i < 10; ++i) {
            const QString path = in + QStringLiteral("/c%1.bmp").arg(i);
            QImage image(300, 300, QImage::Format_RGB32);
            image.fill(qRgb(0, i * 20, 0));
            QVERIFY(image.save(path, "BMP"));
            sources << path;
        }
        Plan::Settings settings;
        settings.outputFolder = folder(QStringLiteral("cancel-out"));
        BatchRunner runner(1);
        QSignalSpy done(&runner, &BatchRunner::entryDone);
        QSignalSpy finished(&runner, &BatchRunner::finished);
        QVERIFY(runner.start(Plan::plan(sources, settings), BatchRunner::Options{}));
        runner.cancel();
        QTRY_COMPARE(finished.size(), 1);
        // The same argument is false after a run that went through its whole list.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        // With one worker, only the picture under way when the stop came is
        // finished, and it is the first of the list.
        QVERIFY2(done.size() <= 1, qPrintable(QString::number(done.size())));
        // No entry at all is fine too, as the stop may come before the worker has begun.
        if (done.size() == 1)
            QCOMPARE(done.at(0).at(0).toInt(), 0);
        // Each file in the output folder must belong to a reported entry, so a cancelled run
        // leaves no extra or partial files behind.
        QCOMPARE(QDir(settings.outputFolder).entryList(QDir::Files).size(), done.size());
        QVERIFY(!runner.isRunning());
    }

private:
    // Gives the path of a subfolder of the temporary folder and creates it if needed; one that
    // exists keeps its content.
    QString folder(const QString &name)
    {
        const QString path = m_work.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Deletes the folder with everything in it when the test object goes.
    QTemporaryDir m_work;
};

QTEST_GUILESS_MAIN(TstBatchConversion)
#include "tst_batchconversion.moc"
