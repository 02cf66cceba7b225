/*
 * Tests Spilink, which takes a plug-in's module handle and passes calls on to that plug-in's own
 * entries. Three kinds of module stand behind it: a probe that records the arguments it gets, a
 * module without the entries, and the real PCX plug-in. initTestCase loads them all and writes one
 * small picture; init clears the probe's record before each run, so call counts start from zero.
 * Counting open descriptors before and after a call shows whether Spilink closes what it opens.
 */
#include <QtTest>

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

#include "NativeLibrary.h"
#include "NormalUser.h"
#include "PcxEncoder.h"
#include "PluginAbi.h"
#include "Spilink.h"
#include "spiprobe.h"
#include "VersionRecord.h"

namespace {

// The absolute number depends on the process and on how the folder is read, so the tests only
// compare two counts with each other.
int openDescriptorCount()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

} // namespace

class TstSpilink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        const QString bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
        QVERIFY2(m_spilink.load(bin + QStringLiteral("/Spilink.so")), qPrintable(m_spilink.errorString()));
        QVERIFY2(m_pcx.load(bin + QStringLiteral("/Plug-in/ifpcx.spi")), qPrintable(m_pcx.errorString()));
        QVERIFY2(m_probe.load(QStringLiteral(QV_SPIPROBE)), qPrintable(m_probe.errorString()));
        QVERIFY2(m_empty.load(QStringLiteral(QV_SPIEMPTY)), qPrintable(m_empty.errorString()));
        m_getPicture = m_spilink.resolveAs<SpilinkGetPictureFunc>("GetPicture");
        m_isSupportedEx = m_spilink.resolveAs<SpilinkIsSupportedExFunc>("IsSupportedEx");
        m_getPluginInfo = m_spilink.resolveAs<SpilinkGetPluginInfoFunc>("GetPluginInfo");
        QVERIFY(m_getPicture && m_isSupportedEx && m_getPluginInfo);
        const auto stateOf = m_probe.resolveAs<ProbeStateFunc>("probeState");
        QVERIFY(stateOf);
        // The record lives inside the probe module. The pointer is valid only while m_probe stays
        // loaded, and both sides see each other's changes through it.
        m_state = stateOf();

        m_picture = m_work.filePath(QStringLiteral("picture.pcx"));
        QFile out(m_picture);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        // The file is closed, and with that written out, when out is destroyed at the end of this
        // slot, before a test reads it.
        out.write(PcxEncoder::rgb24(image, PcxEncoder::Options()));
    }
    void init() { *m_state = ProbeState{}; }

    void carriesItsVersionRecord()
    {
        const auto record =
            VersionRecord::read(qEnvironmentVariable("QUORVEL_PROGRAM_BIN") + QStringLiteral("/Spilink.so"));
        QVERIFY(record.has_value());
        // File version and product version differ, so reading one in place of the other is
        // noticed.
        QCOMPARE(record->fileVersionText(), QStringLiteral("1.0.2.1"));
        QCOMPARE(record->productVersion, QStringLiteral("1.0.0.1"));
        QCOMPARE(record->description, QStringLiteral("Susie Plug-in Link DLL"));
        QCOMPARE(record->originalFilename, QStringLiteral("Spilink.dll"));
    }

    void modulesWithoutEntriesGetFixedAnswers_data()
    {
        QTest::addColumn<bool>("nullModule");
        QTest::newRow("module without entries") << false;
        QTest::newRow("null module") << true;
    }
    void modulesWithoutEntriesGetFixedAnswers()
    {
        QFETCH(bool, nullModule);
        void *module = nullModule ? nullptr : m_empty.handle();
        // Marker values show that the outputs stay untouched when there is no entry to call; null
        // could not be told from a cleared pointer.
        void *info = reinterpret_cast<void *>(0x11);
        void *bits = reinterpret_cast<void *>(0x22);
        const QByteArray name = QFile::encodeName(m_picture);
        QCOMPARE(m_getPicture(module, name.constData(), 0, &info, &bits), 9);
        QCOMPARE(info, reinterpret_cast<void *>(0x11));
        QCOMPARE(bits, reinterpret_cast<void *>(0x22));
        // The picture exists and could be opened, so a descriptor opened and left behind on this
        // path would raise the count.
        const int descriptors = openDescriptorCount();
        QCOMPARE(m_isSupportedEx(module, name.constData()), 0);
        QCOMPARE(openDescriptorCount(), descriptors);
        char buffer[8] = "keep";
        QCOMPARE(m_getPluginInfo(module, 0, buffer, sizeof buffer), 0);
        QCOMPARE(QByteArray(buffer), QByteArray("keep"));
    }

    void getPictureForwardsItsArguments()
    {
        void *info = nullptr;
        void *bits = nullptr;
        const char *name = "some/picture.pcx";
        QCOMPARE(m_getPicture(m_probe.handle(), name, 1234, &info, &bits), int(ProbeGetPictureAnswer));
        QCOMPARE(m_state->getPictureCalls, 1);
        QCOMPARE(m_state->getPictureBuf, name);
        QCOMPARE(m_state->getPictureLen, intptr_t(1234));
        // The caller passes no flag, callback or callback data. Spilink adds them itself: 0 for
        // file input, no progress function and 0 as its data.
        QCOMPARE(m_state->getPictureFlag, 0u);
        // The addresses of the caller's own variables arrive, so the plug-in writes its blocks
        // straight into them.
        QCOMPARE(m_state->getPictureInfo, &info);
        QCOMPARE(m_state->getPictureBits, &bits);
        QCOMPARE(m_state->getPictureProgress, nullptr);
        QCOMPARE(m_state->getPictureData, intptr_t(0));
        // The 32-bit offset keeps its sign on the way to the wider argument.
        QCOMPARE(m_getPicture(m_probe.handle(), name, -5, &info, &bits), int(ProbeGetPictureAnswer));
        // Widened without its sign, -5 would arrive as 4294967291.
        QCOMPARE(m_state->getPictureLen, intptr_t(-5));
    }

    void isSupportedExOpensAndClosesTheFile()
    {
        const QByteArray name = QFile::encodeName(m_picture);
        const int descriptors = openDescriptorCount();
        QCOMPARE(m_isSupportedEx(m_probe.handle(), name.constData()), int(ProbeIsSupportedAnswer));
        QCOMPARE(m_state->isSupportedCalls, 1);
        QCOMPARE(QByteArray(m_state->isSupportedName), name);
        // A value within this limit is what marks the argument as a descriptor and not as the
        // address of header bytes.
        QVERIFY(m_state->isSupportedDw <= SPI_MAX_FD_VALUE);
        // The probe notes these three facts during the call, since the descriptor is closed again
        // by the time the test looks.
        QVERIFY(m_state->fdWasOpen);
        QVERIFY(m_state->fdWasReadOnly);
        QVERIFY(m_state->fdWasCloseOnExec);
        QCOMPARE(openDescriptorCount(), descriptors);
    }

    void isSupportedExSkipsFilesItCannotOpen_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << QStringLiteral("missing.pcx");
        QTest::newRow("no read permission") << QStringLiteral("secret.pcx");
    }
    void isSupportedExSkipsFilesItCannotOpen()
    {
        QFETCH(QString, path);
        const QString full = m_work.filePath(path);
        if (path == QLatin1String("secret.pcx")) {
            QFile file(full);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            // Only writing is left to the owner, so opening the file for reading fails. The
            // superuser can read it regardless, which is why the row needs a normal user.
            QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
            QV_VERIFY_NORMAL_USER();
        }
        QCOMPARE(m_isSupportedEx(m_probe.handle(), QFile::encodeName(full).constData()), 0);
        // The plug-in must not be asked at all: the 0 above comes from Spilink itself.
        QCOMPARE(m_state->isSupportedCalls, 0);
    }

    void getPluginInfoForwardsItsArguments()
    {
        char buffer[16];
        QCOMPARE(m_getPluginInfo(m_probe.handle(), 3, buffer, 16), int(ProbeInfoAnswer));
        QCOMPARE(m_state->infoNumber, 3);
        QCOMPARE(m_state->infoBuffer, buffer);
        QCOMPARE(m_state->infoLength, 16);
    }

    void worksWithTheRealPlugin()
    {
        char kind[8] = {};
        // The answer is the length of the text 00IN without its NUL, and index 2 is the letter
        // that marks an import plug-in.
        QCOMPARE(m_getPluginInfo(m_pcx.handle(), 0, kind, sizeof kind), 4);
        QCOMPARE(kind[2], 'I');
        const QByteArray name = QFile::encodeName(m_picture);
        QCOMPARE(m_isSupportedEx(m_pcx.handle(), name.constData()), 1);
        void *info = nullptr;
        void *bits = nullptr;
        QCOMPARE(m_getPicture(m_pcx.handle(), name.constData(), 0, &info, &bits), 0);
        QVERIFY(info && bits);
        QCOMPARE(static_cast<const uchar *>(bits)[0], uchar(30)); // blue of the bottom-left pixel
        // The blocks come from the plug-in through Spilink, and the caller has to release them
        // with free.
        std::free(info);
        std::free(bits);
    }

private:
    QTemporaryDir m_work;
    QString m_picture;
    NativeLibrary m_spilink;
    NativeLibrary m_pcx;
    NativeLibrary m_probe;
    NativeLibrary m_empty;
    // Points into m_probe and is not owned here.
    ProbeState *m_state = nullptr;
    SpilinkGetPictureFunc m_getPicture = nullptr;
    SpilinkIsSupportedExFunc m_isSupportedEx = nullptr;
    SpilinkGetPluginInfoFunc m_getPluginInfo = nullptr;
};

QTEST_GUILESS_MAIN(TstSpilink)
#include "tst_spilink.moc"
