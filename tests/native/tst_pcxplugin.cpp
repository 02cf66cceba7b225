/*
 * Runs the built PCX plug-in through its exported C functions and compares the answers with
 * pictures made here. initTestCase loads the plug-in once and keeps its function pointers for the
 * slots that follow. The helpers build repeatable images, PcxEncoder turns them into PCX bytes,
 * and the bytes reach GetPicture from memory or from files in a temporary folder. A result comes
 * back as an info block and a bits block, which DibImage turns into an image again for comparison.
 * Other slots cover malformed input, wrong arguments, progress, cancelling and the header probe.
 */
#include <QtTest>

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdlib>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include "DibImage.h"
#include "NativeLibrary.h"
#include "PcxEncoder.h"
#include "PluginAbi.h"

namespace {

// The seed fixes both the colour table and the pixels, so a failing row can be repeated. Every
// third row, starting with row 0, holds runs of 70 equal pixels: x 0 to 69 gives index 0, x 70 to
// 139 gives index 1. A PCX run counts 63 at most, so such a stretch has to be split. The other
// rows are noise. colours must be at least 1, as it is used as a divisor.
QImage randomIndexed(int width, int height, int colours, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table.append(qRgb(random.bounded(256), random.bounded(256), random.bounded(256)));
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        // Long runs and single values both, so both encodings are exercised.
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, (y % 3 == 0) ? uint(x / 70 % colours) : uint(random.bounded(colours)));
    }
    return image;
}

// Odd rows repeat one colour whose three bytes, 0xC8, 0xC1 and 0xFF, all have the top two bits
// set. In PCX such a byte marks a run, so a pixel value like this has to be written as a run even
// when it stands alone. Even rows mix random red and blue with a green plane of zeros.
QImage randomRgb(int width, int height, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           y % 2 ? qRgb(200, 0xC1, 0xFF) : qRgb(random.bounded(256), 0, random.bounded(256)));
    }
    return image;
}

// Since 7 leaves 1 when divided by 3, the test amounts to (x + y) % 3 == 0. Every third pixel is
// white, and the pattern moves one pixel to the left with each row, so a swapped bit order or a
// shifted row shows up.
QImage monoPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, uint((x * 7 + y) % 3 == 0));
    }
    return image;
}

// Owns the two blocks that GetPicture hands out and releases them with free. The destructor also
// runs when a failed QCOMPARE leaves the slot early, and null members are fine because free
// ignores null.
struct Blocks
{
    void *info = nullptr;
    void *bits = nullptr;
    ~Blocks()
    {
        std::free(info);
        std::free(bits);
    }
};

// The integer data argument carries the address of the caller's list, which must outlive the
// GetPicture call. Any count below 32 answers 0 and lets decoding go on; from 32 upwards the
// answer 1 asks it to stop.
int cancelAt(int done, int total, intptr_t data)
{
    auto *calls = reinterpret_cast<QList<QPair<int, int>> *>(data);
    calls->append({done, total});
    return done >= 32 ? 1 : 0;
}

int recordProgress(int done, int total, intptr_t data)
{
    reinterpret_cast<QList<QPair<int, int>> *>(data)->append({done, total});
    return 0;
}

} // namespace

class TstPcxPlugin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString path =
            qEnvironmentVariable("QUORVEL_PROGRAM_BIN") + QStringLiteral("/Plug-in/ifpcx.spi");
        // A failure in this slot makes Qt Test skip the rest, so the other slots can use the
        // function pointers without checking them.
        QVERIFY2(m_plugin.load(path), qPrintable(m_plugin.errorString()));
        m_info = m_plugin.resolveAs<SpiGetPluginInfoFunc>("GetPluginInfo");
        m_isSupported = m_plugin.resolveAs<SpiIsSupportedFunc>("IsSupported");
        m_getPicture = m_plugin.resolveAs<SpiGetPictureFunc>("GetPicture");
        QVERIFY(m_info && m_isSupported && m_getPicture);
        QVERIFY(m_work.isValid());
    }

    void pluginInfo_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("bufferLength");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("kind is an import plug-in") << 0 << 64 << QByteArray("00IN");
        QTest::newRow("filter pattern") << 2 << 64 << QByteArray("*.pcx");
        // With room for 3 bytes, two characters and the closing NUL fit. The expected return value
        // is therefore 2, the length without the NUL.
        QTest::newRow("cut to the buffer, NUL kept") << 0 << 3 << QByteArray("00");
        QTest::newRow("beyond the last pair") << 4 << 64 << QByteArray();
        QTest::newRow("negative number") << -1 << 64 << QByteArray();
        QTest::newRow("no room") << 0 << 0 << QByteArray();
    }
    void pluginInfo()
    {
        QFETCH(int, number);
        QFETCH(int, bufferLength);
        QFETCH(QByteArray, text);
        char buffer[64];
        // The filler makes a missing NUL visible: the text would run on into the x bytes and
        // differ from the expected one.
        memset(buffer, 'x', sizeof buffer);
        QCOMPARE(m_info(number, buffer, bufferLength), int(text.size()));
        // In the rows without text the buffer may still be all filler with no NUL in it, and
        // building a QByteArray from it would then read past its end.
        if (!text.isEmpty())
            QCOMPARE(QByteArray(buffer), text);
        QVERIFY(m_info(1, buffer, sizeof buffer) > 0);
        QVERIFY(m_info(3, buffer, sizeof buffer) > 0);
    }

    void decodesFileAndMemoryAlike_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QImage>("expected");
        QTest::addColumn<int>("bitCount");
        PcxEncoder::Options rle;
        PcxEncoder::Options across;
        across.runsAcrossLines = true;
        PcxEncoder::Options raw;
        raw.compressed = false;
        PcxEncoder::Options noPalette;
        noPalette.endPalette = false;

        // An odd width of 301 makes the padded rows longer than the pixels in them, so mixing up
        // the two lengths shifts the picture.
        const QImage indexed = randomIndexed(301, 37, 256, 1);
        QTest::newRow("8-bit, odd width")
            << PcxEncoder::indexed8(indexed, rle) << indexed.convertToFormat(QImage::Format_RGB32) << 8;
        QTest::newRow("8-bit, runs across scan lines")
            << PcxEncoder::indexed8(indexed, across) << indexed.convertToFormat(QImage::Format_RGB32) << 8;
        QTest::newRow("8-bit, raw") << PcxEncoder::indexed8(indexed, raw)
                                    << indexed.convertToFormat(QImage::Format_RGB32) << 8;
        // Without an end palette the index itself is taken as the grey level. The image gets the
        // table i to (i, i, i), so that its own conversion to RGB gives the same colours.
        QImage grey = randomIndexed(9, 4, 256, 2);
        QList<QRgb> greys;
        for (int i = 0; i < 256; ++i)
            greys.append(qRgb(i, i, i));
        grey.setColorTable(greys);
        QTest::newRow("8-bit without end palette is grey")
            << PcxEncoder::indexed8(grey, noPalette) << grey.convertToFormat(QImage::Format_RGB32) << 8;
        const QImage rgb = randomRgb(5, 3, 3);
        QTest::newRow("24-bit, odd width") << PcxEncoder::rgb24(rgb, rle) << rgb << 24;
        const QImage wide = randomRgb(130, 70, 4);
        QTest::newRow("24-bit, runs across lines") << PcxEncoder::rgb24(wide, across) << wide << 24;
        const QImage mono = monoPicture(13, 5);
        QTest::newRow("1-bit") << PcxEncoder::mono(mono, rle) << mono.convertToFormat(QImage::Format_RGB32)
                               << 1;
        // The four planes hold one bit of the index each, but the plug-in answers with 8 bits a
        // pixel, hence the 8 in the last column.
        const QImage ega = randomIndexed(11, 6, 16, 5);
        QTest::newRow("16 colours in 4 planes")
            << PcxEncoder::ega16(ega, rle) << ega.convertToFormat(QImage::Format_RGB32) << 8;
        // The smallest picture has 3 bytes of pixel data in a row of 4 bytes.
        const QImage dot = randomRgb(1, 1, 6);
        QTest::newRow("1 x 1") << PcxEncoder::rgb24(dot, rle) << dot << 24;
    }
    void decodesFileAndMemoryAlike()
    {
        QFETCH(QByteArray, file);
        QFETCH(QImage, expected);
        QFETCH(int, bitCount);

        Blocks fromMemory;
        QCOMPARE(m_getPicture(file.constData(), file.size(), SPI_INPUT_MEMORY, &fromMemory.info,
                              &fromMemory.bits, nullptr, 0),
                 int(SPI_SUCCESS));
        // The info block starts with a 40-byte bitmap header in little-endian order. Reading it at
        // fixed offsets checks the bytes themselves: width at 4, height at 8, planes at 12 and bit
        // count at 14.
        const auto *h = static_cast<const uchar *>(fromMemory.info);
        QCOMPARE(qFromLittleEndian<quint32>(h), 40u);
        QCOMPARE(qFromLittleEndian<qint32>(h + 4), expected.width());
        QCOMPARE(qFromLittleEndian<qint32>(h + 8), expected.height()); // positive: bottom-up
        QCOMPARE(qFromLittleEndian<quint16>(h + 12), quint16(1));
        QCOMPARE(int(qFromLittleEndian<quint16>(h + 14)), bitCount);
        // Rows are padded to whole 4-byte units. For 301 pixels at 8 bits, (2408 + 31) / 32 is 76,
        // which gives 304 bytes. For 5 pixels at 24 bits, (120 + 31) / 32 is 4, which gives 16
        // bytes.
        const size_t stride = size_t(expected.width() * bitCount + 31) / 32 * 4;
        QVERIFY(malloc_usable_size(fromMemory.bits) >= stride * size_t(expected.height()));
        // Offset 32 holds the number of colours used, and each takes 4 bytes after the header. The
        // block may be larger than needed, so this is a lower bound.
        QVERIFY(malloc_usable_size(fromMemory.info) >= 40 + 4 * size_t(qFromLittleEndian<quint32>(h + 32)));
        QCOMPARE(DibImage::toImage(fromMemory.info, fromMemory.bits), expected);

        // The same picture behind 100 bytes of something else, by file name and offset.
        const QString path = m_work.filePath(QStringLiteral("picture.bin"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray(100, 'z') + file);
        out.close();
        Blocks fromFile;
        // For file input the second argument is the offset of the picture in the file, while for
        // memory input above it was the length of the data.
        QCOMPARE(m_getPicture(QFile::encodeName(path).constData(), 100, SPI_INPUT_FILE, &fromFile.info,
                              &fromFile.bits, nullptr, 0),
                 int(SPI_SUCCESS));
        QCOMPARE(DibImage::toImage(fromFile.info, fromFile.bits), expected);
    }

    void refusesMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("answer");
        PcxEncoder::Options rle;
        const QByteArray good = PcxEncoder::rgb24(randomRgb(20, 10, 7), rle);
        // Changes one byte in a copy, so every patched row starts from the same valid file and
        // differs from it in one place.
        auto patched = [&good](int at, char value) {
            QByteArray copy = good;
            copy[at] = value;
            return copy;
        };
        QTest::newRow("empty") << QByteArray() << int(SPI_UNKNOWN_FORMAT);
        // The PCX header is 128 bytes long, so this is one byte short.
        QTest::newRow("header cut short") << good.left(127) << int(SPI_UNKNOWN_FORMAT);
        QTest::newRow("wrong maker byte") << patched(0, 0x0B) << int(SPI_UNKNOWN_FORMAT);
        QTest::newRow("unknown encoding") << patched(2, 2) << int(SPI_UNKNOWN_FORMAT);
        QTest::newRow("2 planes") << patched(65, 2) << int(SPI_UNKNOWN_FORMAT);
        QTest::newRow("4 bits a pixel") << patched(3, 4) << int(SPI_UNKNOWN_FORMAT);
        // Byte 4 is the low byte of xmin. The picture is 20 pixels wide, so an xmin of 30 lies
        // beyond its last column.
        QTest::newRow("xmax below xmin") << patched(4, 30) << int(SPI_UNKNOWN_FORMAT);
        // Byte 66 is the low byte of the line length. Four bytes cannot hold 20 pixels at 8 bits
        // per plane.
        QTest::newRow("scan line shorter than the width") << patched(66, 4) << int(SPI_UNKNOWN_FORMAT);
        QTest::newRow("pixel data cut") << good.left(good.size() - 10) << int(SPI_BROKEN_DATA);
        QTest::newRow("header only") << good.left(128) << int(SPI_BROKEN_DATA);
        // 0xC5 announces a run of 5, but the value to repeat would be the next byte and the data
        // ends here.
        QTest::newRow("run marker as the last byte")
            << good.left(128) + QByteArray(1, char(0xC5)) << int(SPI_BROKEN_DATA);
        // A row would take 196608 bytes and the picture about 12.9 billion, more than 32 bits can
        // count. The expected answer is out of memory, not a small buffer from a wrapped product.
        QByteArray huge = PcxEncoder::header(65535, 65535, 8, 3, 65535, true) + QByteArray(64, char(0xFF));
        QTest::newRow("65535 x 65535 at 24 bits") << huge << int(SPI_NO_MEMORY);
        // A truncated 8-bit picture must not read its end palette as pixels.
        PcxEncoder::Options raw;
        raw.compressed = false;
        // The cut keeps 19 of the 20 rows of 40 bytes and then the last 769 bytes, a marker and
        // 256 colours of 3 bytes. One row is missing, and the palette would be long enough to fill
        // it unnoticed.
        const QByteArray paletted = PcxEncoder::indexed8(randomIndexed(40, 20, 256, 8), raw);
        QTest::newRow("8-bit raw data cut before the palette")
            << paletted.left(128 + 40 * 19) + paletted.right(769) << int(SPI_BROKEN_DATA);
    }
    void refusesMalformedInput()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, answer);
        // Made-up addresses that are compared but not followed. They show that a refused picture
        // leaves both output pointers as they were, which null could not tell apart from being
        // cleared.
        void *info = reinterpret_cast<void *>(0x1);
        void *bits = reinterpret_cast<void *>(0x2);
        // A heap copy of exactly the given size lets a sanitizer see overruns.
        std::unique_ptr<char[]> exact(new char[size_t(std::max<qsizetype>(file.size(), 1))]);
        memcpy(exact.get(), file.constData(), size_t(file.size()));
        QCOMPARE(m_getPicture(exact.get(), file.size(), SPI_INPUT_MEMORY, &info, &bits, nullptr, 0), answer);
        QCOMPARE(info, reinterpret_cast<void *>(0x1));
        QCOMPARE(bits, reinterpret_cast<void *>(0x2));
    }

    void reportsFileAndArgumentErrors()
    {
        Blocks blocks;
        const QByteArray missing = QFile::encodeName(m_work.filePath(QStringLiteral("missing.pcx")));
        QCOMPARE(m_getPicture(missing.constData(), 0, SPI_INPUT_FILE, &blocks.info, &blocks.bits, nullptr, 0),
                 int(SPI_READ_ERROR));
        const QString path = m_work.filePath(QStringLiteral("small.pcx"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(PcxEncoder::rgb24(randomRgb(2, 2, 9), PcxEncoder::Options()));
        out.close();
        const QByteArray name = QFile::encodeName(path);
        // An offset one byte past the end of the file.
        QCOMPARE(m_getPicture(name.constData(), out.size() + 1, SPI_INPUT_FILE, &blocks.info, &blocks.bits,
                              nullptr, 0),
                 int(SPI_READ_ERROR));
        QCOMPARE(m_getPicture(name.constData(), -1, SPI_INPUT_FILE, &blocks.info, &blocks.bits, nullptr, 0),
                 int(SPI_READ_ERROR));
        QCOMPARE(m_getPicture(name.constData(), 0, 2, &blocks.info, &blocks.bits, nullptr, 0),
                 int(SPI_UNKNOWN_FORMAT));
        QCOMPARE(m_getPicture(name.constData(), 0, SPI_INPUT_FILE, nullptr, &blocks.bits, nullptr, 0),
                 int(SPI_INTERNAL_ERROR));
        const QByteArray folder = QFile::encodeName(m_work.path());
        QCOMPARE(m_getPicture(folder.constData(), 0, SPI_INPUT_FILE, &blocks.info, &blocks.bits, nullptr, 0),
                 int(SPI_READ_ERROR));
        // Has to come before the successful call below, which fills both pointers. Until here not
        // one failure may have stored anything.
        QVERIFY(!blocks.info && !blocks.bits);
        // Flag bits above the input kind do not change the input kind.
        QCOMPARE(m_getPicture(name.constData(), 0, 0x10, &blocks.info, &blocks.bits, nullptr, 0),
                 int(SPI_SUCCESS));
    }

    void progressReportsAndCancels()
    {
        const QByteArray file = PcxEncoder::rgb24(randomRgb(8, 100, 10), PcxEncoder::Options());
        QList<QPair<int, int>> calls;
        Blocks done;
        QCOMPARE(m_getPicture(file.constData(), file.size(), SPI_INPUT_MEMORY, &done.info, &done.bits,
                              recordProgress, reinterpret_cast<intptr_t>(&calls)),
                 int(SPI_SUCCESS));
        QVERIFY(calls.size() >= 2);
        // Progress counts scan lines: it starts at 0 and ends at the full height of 100.
        QCOMPARE(calls.first(), qMakePair(0, 100));
        QCOMPARE(calls.last(), qMakePair(100, 100));

        calls.clear();
        // Plain pointers are enough here, because a cancelled call must leave both null and there
        // is nothing to free.
        void *info = nullptr;
        void *bits = nullptr;
        QCOMPARE(m_getPicture(file.constData(), file.size(), SPI_INPUT_MEMORY, &info, &bits, cancelAt,
                              reinterpret_cast<intptr_t>(&calls)),
                 int(SPI_ABORT));
        QVERIFY(!info && !bits);
        // The last entry shows that a report came at exactly 32 lines and that the callback was
        // not called again after asking to stop.
        QCOMPARE(calls.last().first, 32);
    }

    void isSupportedReadsTheHeader()
    {
        const QByteArray good = PcxEncoder::indexed8(randomIndexed(4, 4, 256, 11), PcxEncoder::Options());
        // The second argument of IsSupported holds either the address of the first
        // SPI_HEADER_BYTES bytes of the file or a file descriptor. The buffer always has that full
        // size, with zeros after a shorter file.
        QByteArray first(SPI_HEADER_BYTES, '\0');
        memcpy(first.data(), good.constData(), size_t(std::min<qsizetype>(good.size(), first.size())));
        QCOMPARE(m_isSupported("x.pcx", reinterpret_cast<uintptr_t>(first.constData())), 1);
        first[0] = 'B';
        QCOMPARE(m_isSupported("x.pcx", reinterpret_cast<uintptr_t>(first.constData())), 0);

        const QString path = m_work.filePath(QStringLiteral("probe.pcx"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(good);
        out.close();
        const int fd = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        lseek(fd, 0, SEEK_END); // the position must not matter
        QCOMPARE(m_isSupported("probe.pcx", uintptr_t(fd)), 1);
        // The probe also has to leave the position alone, so it is still at the end where lseek
        // put it.
        QCOMPARE(lseek(fd, 0, SEEK_CUR), off_t(good.size()));
        close(fd);
        QCOMPARE(m_isSupported("probe.pcx", uintptr_t(fd)), 0); // closed descriptor

        const QString shortPath = m_work.filePath(QStringLiteral("short.pcx"));
        QFile shortFile(shortPath);
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // Sixty bytes are less than half of the header, so the probe cannot read all of it and
        // must say no.
        shortFile.write(good.left(60));
        shortFile.close();
        const int shortFd = open(QFile::encodeName(shortPath).constData(), O_RDONLY | O_CLOEXEC);
        QCOMPARE(m_isSupported("short.pcx", uintptr_t(shortFd)), 0);
        close(shortFd);
    }

private:
    NativeLibrary m_plugin;
    QTemporaryDir m_work;
    // These point into m_plugin and are usable only while it stays loaded, which is why it is a
    // member and not a local of initTestCase.
    SpiGetPluginInfoFunc m_info = nullptr;
    SpiIsSupportedFunc m_isSupported = nullptr;
    SpiGetPictureFunc m_getPicture = nullptr;
};

QTEST_GUILESS_MAIN(TstPcxPlugin)
#include "tst_pcxplugin.moc"
