/*
 * Tests how ClassSusie loads picture plug-ins from a folder, asks them in turn and falls back on a
 * built-in reader. The set-up writes one sample picture as PCX and as BMP, and a text under a
 * picture's name; each test then works with a ClassSusie of its own. The program folder set
 * through Folders is shared by the whole process: it is set before the first test, and the one
 * test that moves it must put it back. The plug-in with chosen faults keeps its mode inside the
 * loaded library, so that mode is set after loading and before the picture is read.
 */
#include <QtTest>

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>

#include "ClassSusie.h"
#include "Folders.h"
#include "NativeLibrary.h"
#include "PcxEncoder.h"

namespace {

using SetModeFunc = void (*)(int);

// No two pixels are alike, so swapped rows, columns or channels show up. The values stay in range:
// at x = 4 red is 160 and blue 80, and at y = 2 green is 160. Five pixels of 24 bits take 15
// bytes, so the rows also need padding.
QImage sample()
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(40 * x, 80 * y, 200 - 30 * x));
    return image;
}

// QFile::copy() does not overwrite, so an existing target is removed first. That removal may fail
// harmlessly when there is none.
bool copyFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

} // namespace

class TstClassSusie : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
        // Needed before plug-ins are loaded: with another program folder none are, as
        // withoutLinkLibraryNoPluginIsLoaded() shows.
        Folders::setProgramFolderForTesting(m_bin);
        m_pcxPlugin = m_bin + QStringLiteral("/Plug-in/ifpcx.spi");
        QVERIFY(QFile::exists(m_pcxPlugin));

        m_pcx = m_work.filePath(QStringLiteral("picture.pcx"));
        QFile pcx(m_pcx);
        QVERIFY(pcx.open(QIODevice::WriteOnly));
        pcx.write(PcxEncoder::rgb24(sample(), PcxEncoder::Options()));
        // Closed so that the data is on disk before a test opens the file.
        pcx.close();
        m_bmp = m_work.filePath(QStringLiteral("picture.bmp"));
        QVERIFY(sample().save(m_bmp, "BMP"));
        // The ending promises a picture and the content is none, so a reader has to judge by the
        // content.
        m_text = m_work.filePath(QStringLiteral("text.jpg"));
        QFile text(m_text);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not a picture\r\n");
    }
    void cleanupTestCase() { Folders::setProgramFolderForTesting(QString()); }

    void loadsTheProjectPlugin()
    {
        ClassSusie susie;
        // A new object holds no plug-ins, and asking for one gives an empty text. The casts are
        // there because QCOMPARE wants the same type on both sides.
        QCOMPARE(susie.PluginCount(), qint16(0));
        QCOMPARE(susie.PluginInfo(0, 1), QString());
        susie.setLoadDirectory(m_bin + QStringLiteral("/Plug-in/"));
        QCOMPARE(susie.LoadDirectory(), m_bin + QStringLiteral("/Plug-in/"));
        QCOMPARE(susie.PluginCount(), qint16(1));
        // Numbers without a plug-in text, here 99 and 4, give the file name; 0 and 2 give the
        // plug-in's own kind and pattern.
        QCOMPARE(susie.PluginInfo(0, 99), QStringLiteral("ifpcx.spi"));
        QCOMPARE(susie.PluginInfo(0, 4), QStringLiteral("ifpcx.spi"));
        QCOMPARE(susie.PluginInfo(0, 0), QStringLiteral("00IN"));
        QCOMPARE(susie.PluginInfo(0, 2), QStringLiteral("*.pcx"));
        // With one plug-in, index 0 is the only valid one; both neighbours give an empty text.
        QCOMPARE(susie.PluginInfo(-1, 0), QString());
        QCOMPARE(susie.PluginInfo(1, 0), QString());

        // The old content shows that LoadPicture() really sets the name.
        QString used = QStringLiteral("stale");
        const QImage picture = susie.LoadPicture(m_pcx, used);
        QCOMPARE(used, QStringLiteral("ifpcx.spi"));
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), sample());

        // Once the plug-ins are freed nothing can read PCX, so the picture is null and the name
        // left by the earlier call is cleared.
        susie.PluginFree();
        QCOMPARE(susie.PluginCount(), qint16(0));
        QVERIFY(susie.LoadPicture(m_pcx, used).isNull());
        QCOMPARE(used, QString());
    }

    // Both files are the same plug-in, so only the name tells which one answered. The later name
    // is copied first, to keep the order of creation from giving the right result by chance.
    void firstPluginInNameOrderWins()
    {
        const QString folder = freshFolder(QStringLiteral("two"));
        QVERIFY(copyFile(m_pcxPlugin, folder + QStringLiteral("/zeta.spi")));
        QVERIFY(copyFile(m_pcxPlugin, folder + QStringLiteral("/alpha.spi")));
        ClassSusie susie;
        susie.setLoadDirectory(folder);
        QCOMPARE(susie.PluginCount(), qint16(2));
        QCOMPARE(susie.PluginInfo(0, -1), QStringLiteral("alpha.spi"));
        QString used;
        QVERIFY(!susie.LoadPicture(m_pcx, used).isNull());
        QCOMPARE(used, QStringLiteral("alpha.spi"));
    }

    // One file is a real library that reports itself as an export plug-in, the other is plain
    // text. Neither may be counted.
    void dropsWhatIsNoImportPlugin()
    {
        const QString folder = freshFolder(QStringLiteral("none"));
        QVERIFY(copyFile(QStringLiteral(QV_SPIEXPORT), folder + QStringLiteral("/export.spi")));
        QVERIFY(copyFile(m_text, folder + QStringLiteral("/junk.spi")));
        ClassSusie susie;
        susie.setLoadDirectory(folder);
        QCOMPARE(susie.PluginCount(), qint16(0));
        // The export plug-in lists *.brk, so it would answer here if it had been kept.
        QVERIFY(!susie.IsSupportedExt(QStringLiteral("brk")));
    }

    // The limit counts files looked at, not plug-ins loaded. The text files use it up, and z.spi,
    // last by name, is not reached until one of them is removed.
    void considersOnlyTheFirstHundredFiles()
    {
        const QString folder = freshFolder(QStringLiteral("many"));
        for (int i = 0; i < ClassSusie::MaxPluginFiles; ++i)
            QVERIFY(copyFile(m_text, folder + QStringLiteral("/a%1.spi").arg(i, 3, 10, QLatin1Char('0'))));
        QVERIFY(copyFile(m_pcxPlugin, folder + QStringLiteral("/z.spi")));
        ClassSusie susie;
        susie.setLoadDirectory(folder);
        QCOMPARE(susie.PluginCount(), qint16(0));
        QFile::remove(folder + QStringLiteral("/a000.spi"));
        susie.ReLoad();
        QCOMPARE(susie.PluginCount(), qint16(1));
    }

    // While disabled, the folder is stored but not searched. Enabling does not load either; only
    // ReLoad() goes back to the stored folder.
    void disabledLoadsNothingUntilReload()
    {
        ClassSusie susie;
        susie.setEnabled(false);
        const QString folder = m_bin + QStringLiteral("/Plug-in");
        susie.setLoadDirectory(folder);
        QCOMPARE(susie.LoadDirectory(), folder);
        QCOMPARE(susie.PluginCount(), qint16(0));
        susie.setEnabled(true);
        QCOMPARE(susie.PluginCount(), qint16(0));
        susie.ReLoad();
        QCOMPARE(susie.PluginCount(), qint16(1));
    }

    // The path is kept with its closing slash even though nothing can be loaded from it.
    void missingFolderIsStoredAsGiven()
    {
        ClassSusie susie;
        const QString folder = m_work.filePath(QStringLiteral("no such folder/"));
        susie.setLoadDirectory(folder);
        QCOMPARE(susie.LoadDirectory(), folder);
        QCOMPARE(susie.PluginCount(), qint16(0));
    }

    // No folder is set, so the built-in reader is on its own. The name of the plug-in used must
    // end up empty whether or not a picture comes back.
    void builtInFallback_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<bool>("picture");
        QTest::newRow("bitmap") << QStringLiteral("picture.bmp") << true << true;
        QTest::newRow("bitmap, fallback off") << QStringLiteral("picture.bmp") << false << false;
        QTest::newRow("text named jpg") << QStringLiteral("text.jpg") << true << false;
        QTest::newRow("missing file") << QStringLiteral("missing.bmp") << true << false;
        QTest::newRow("pcx without plug-in") << QStringLiteral("picture.pcx") << true << false;
    }
    void builtInFallback()
    {
        QFETCH(QString, file);
        QFETCH(bool, builtIn);
        QFETCH(bool, picture);
        ClassSusie susie;
        susie.setBuiltInSupport(builtIn);
        QString used = QStringLiteral("stale");
        const QImage image = susie.LoadPicture(m_work.filePath(file), used);
        QCOMPARE(!image.isNull(), picture);
        QCOMPARE(used, QString());
        if (picture)
            QCOMPARE(image.convertToFormat(QImage::Format_RGB32), sample());
    }

    void supportedExtensions_data()
    {
        QTest::addColumn<QString>("ext");
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<bool>("plugins");
        QTest::addColumn<bool>("expected");
        QTest::newRow("bmp, no plug-in") << QStringLiteral("bmp") << true << false << true;
        QTest::newRow("JPEG") << QStringLiteral("JPEG") << true << false << true;
        QTest::newRow("bmp, fallback off") << QStringLiteral("bmp") << false << false << false;
        QTest::newRow("wmf is not read here") << QStringLiteral("wmf") << true << false << false;
        QTest::newRow("pcx from plug-in") << QStringLiteral("pcx") << false << true << true;
        QTest::newRow("PCX any case") << QStringLiteral("PCX") << false << true << true;
        // The whole extension has to match; being contained in *.pcx is not enough.
        QTest::newRow("part of a pattern") << QStringLiteral("pc") << false << true << false;
        // An empty extension is refused even with both the built-in reader and a plug-in at hand.
        QTest::newRow("empty") << QString() << true << true << false;
        QTest::newRow("pcx without plug-in") << QStringLiteral("pcx") << true << false << false;
    }
    void supportedExtensions()
    {
        QFETCH(QString, ext);
        QFETCH(bool, builtIn);
        QFETCH(bool, plugins);
        QFETCH(bool, expected);
        ClassSusie susie;
        susie.setBuiltInSupport(builtIn);
        if (plugins)
            susie.setLoadDirectory(m_bin + QStringLiteral("/Plug-in"));
        // The loaded plug-ins answer even while they are switched off.
        susie.setEnabled(false);
        QCOMPARE(susie.IsSupportedExt(ext), expected);
    }

    // The mode numbers are those of the plug-in's GetPicture(). Only mode 0 may yield the
    // plug-in's picture.
    void brokenBlocksGiveNoPicture_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("fromPlugin");
        QTest::newRow("good, bare info block") << 0 << true;
        QTest::newRow("bad header size") << 1 << false;
        // The header claims 1000 rows of 8 bytes, 8000 in all, while the block holds 16.
        QTest::newRow("short bits block") << 2 << false;
        QTest::newRow("unknown bit count") << 3 << false;
        // The header claims 1000 colours, but 8 bits can tell only 256 apart.
        QTest::newRow("too many colours") << 4 << false;
        // 2147483647 pixels of 3 bytes are more than 6 thousand million bytes per row, beyond 32
        // bits.
        QTest::newRow("rows overflow") << 5 << false;
        QTest::newRow("plug-in fails") << 6 << false;
    }
    void brokenBlocksGiveNoPicture()
    {
        QFETCH(int, mode);
        QFETCH(bool, fromPlugin);
        const QString folder = freshFolder(QStringLiteral("broken"));
        const QString path = folder + QStringLiteral("/spibroken.spi");
        // The rows share this folder, so the copy made for the first one serves the others.
        if (!QFile::exists(path))
            QVERIFY(copyFile(QStringLiteral(QV_SPIBROKEN), path));
        ClassSusie susie;
        susie.setLoadDirectory(folder);
        QCOMPARE(susie.PluginCount(), qint16(1));
        // Opening a library that is already loaded gives the same instance, so the mode set here
        // is the one GetPicture() reads for susie.
        NativeLibrary same(path);
        const auto setMode = same.resolveAs<SetModeFunc>("brokenSetMode");
        QVERIFY(setMode);
        setMode(mode);

        QString used;
        // The plug-in accepts any file and ignores its content. Its own picture is 2x2 and the
        // bitmap 5x3, so the result shows who answered.
        const QImage picture = susie.LoadPicture(m_bmp, used);
        QVERIFY(!picture.isNull());
        if (fromPlugin) {
            QCOMPARE(used, QStringLiteral("spibroken.spi"));
            QCOMPARE(picture.size(), QSize(2, 2));
            // The block stores blue, green, red and the lower row first, so these four pixels
            // check both the channel order and the flip.
            QCOMPARE(picture.pixel(0, 0), qRgb(255, 0, 0));
            QCOMPARE(picture.pixel(1, 0), qRgb(0, 255, 0));
            QCOMPARE(picture.pixel(0, 1), qRgb(0, 0, 255));
            QCOMPARE(picture.pixel(1, 1), qRgb(255, 255, 255));
        } else {
            // The refused block passes the file on to the platform's reader.
            QCOMPARE(used, QString());
            QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), sample());
        }
    }

    void withoutLinkLibraryNoPluginIsLoaded()
    {
        Folders::setProgramFolderForTesting(m_work.path());
        ClassSusie susie;
        susie.setLoadDirectory(m_bin + QStringLiteral("/Plug-in"));
        // Results are collected first and compared only after the program folder is back. A failed
        // QCOMPARE leaves the function at once and would pass the wrong folder on to later code.
        const qint16 count = susie.PluginCount();
        QString used;
        const bool picture = !susie.LoadPicture(m_bmp, used).isNull();
        Folders::setProgramFolderForTesting(m_bin);
        QCOMPARE(count, qint16(0));
        // The built-in reader does not depend on the program folder and still reads the bitmap.
        QVERIFY(picture);
    }

private:
    // Creates the folder if needed but does not empty it; brokenBlocksGiveNoPicture() relies on
    // that from row to row.
    QString freshFolder(const QString &name)
    {
        const QString folder = m_work.filePath(name);
        QDir().mkpath(folder);
        return folder;
    }

    QTemporaryDir m_work;
    QString m_bin;
    QString m_pcxPlugin;
    QString m_pcx;
    QString m_bmp;
    QString m_text;
};

QTEST_GUILESS_MAIN(TstClassSusie)
#include "tst_classsusie.moc"
