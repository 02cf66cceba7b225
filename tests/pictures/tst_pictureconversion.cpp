/*
 * Checks the conversions between BMP, JPEG and PNG through ClassIimgctl, and the PNG encoder of
 * PictureFiles directly. Most tests start from one small gradient bitmap that initTestCase saves
 * in a shared temporary folder. A result is judged twice where possible: by marker bytes in the
 * file, which show that an option reached the encoder, and by loading it again with Qt. PNG and
 * BMP must return exactly the same pixels, while JPEG is allowed a limited difference.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "ClassIimgctl.h"
#include "PictureFiles.h"

namespace {

// A smooth picture, so that JPEG keeps every pixel close to its source.
QImage gradient(int width, int height)
{
    // The integer division keeps each channel below 255: with a width of 37 the last column gets
    // 36 * 255 / 37 = 248.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return image;
}

// Returns the greatest difference found in any one colour channel, 0 for equal pictures, and
// ignores alpha. The loops follow the size of a, so b must be at least as large.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// An unreadable file gives an empty array, so the signature checks of the callers fail before any
// byte is read by its index.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstPictureConversion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_bmp = path(QStringLiteral("source.bmp"));
        // The width of 37 is deliberate for BMP: 37 * 3 = 111 bytes is no multiple of four, so the
        // rows need padding.
        QVERIFY(gradient(37, 21).save(m_bmp, "BMP"));
    }

    void bitmapToJpeg_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::addColumn<char>("frameMarker");
        // In a JPEG stream the bytes FF C0 open a baseline frame and FF C2 a progressive one.
        QTest::newRow("baseline") << false << char(0xC0);
        QTest::newRow("progressive") << true << char(0xC2);
    }
    void bitmapToJpeg()
    {
        QFETCH(bool, progressive);
        QFETCH(char, frameMarker);
        const QString target = path(QStringLiteral("out.jpg"));
        // The target comes before the source, and the option is passed as -1 for on and 0 for off.
        QVERIFY(ClassIimgctl().BMPtoJPG(target, m_bmp, 90, progressive ? -1 : 0));
        const QByteArray bytes = bytesOf(target);
        QVERIFY(bytes.startsWith("\xFF\xD8"));
        // Compressed JPEG data puts a zero byte after each FF it contains, so picture data cannot
        // be mistaken for the marker.
        QVERIFY(bytes.contains(QByteArray("\xFF") + frameMarker));
        QImage back;
        QVERIFY(back.load(target, "JPEG"));
        QCOMPARE(back.size(), QSize(37, 21));
        QVERIFY(largestDifference(back, gradient(37, 21)) < 24);
    }

    void qualityReachesTheEncoder()
    {
        const QString low = path(QStringLiteral("low.jpg"));
        const QString high = path(QStringLiteral("high.jpg"));
        const QString big = path(QStringLiteral("big.bmp"));
        QImage noisy = gradient(64, 64);
        // One bright pixel is set in each row, at column i * 7 % 64: rows 0, 1 and 2 use columns
        // 0, 7 and 14, and row 10 uses column 6. Such sharp points cost many bytes at high
        // quality, which sets the two sizes clearly apart.
        for (int i = 0; i < 64; ++i)
            noisy.setPixel(i * 7 % 64, i, qRgb(255, 0, i * 4));
        QVERIFY(noisy.save(big, "BMP"));
        ClassIimgctl library;
        QVERIFY(library.BMPtoJPG(low, big, 5, 0));
        QVERIFY(library.BMPtoJPG(high, big, 100, 0));
        // Only the order of the sizes is compared, because the exact sizes depend on the encoder.
        QVERIFY(QFileInfo(low).size() < QFileInfo(high).size());
    }

    void bitmapToPng_data()
    {
        QTest::addColumn<bool>("interlaced");
        QTest::newRow("plain") << false;
        QTest::newRow("interlaced") << true;
    }
    void bitmapToPng()
    {
        QFETCH(bool, interlaced);
        const QString target = path(QStringLiteral("out.png"));
        QVERIFY(ClassIimgctl().BMPtoPNG(target, m_bmp, interlaced ? -1 : 0));
        // After the 8 signature bytes, the header chunk has 4 bytes of length and 4 of type, so
        // its 13 data bytes fill offsets 16 to 28.
        const QByteArray bytes = bytesOf(target);
        QVERIFY(bytes.startsWith("\x89PNG"));
        // The interlace method is the last byte of the header chunk's data.
        QCOMPARE(int(bytes.at(28)), interlaced ? 1 : 0);
        QImage back;
        QVERIFY(back.load(target, "PNG"));
        // Loading may choose another pixel format, so the picture is brought to the format of the
        // gradient before the two are compared.
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), gradient(37, 21));
    }

    // A picture of noise and edges, where every row filter wins somewhere,
    // comes back pixel for pixel, and the stream says the usual level.
    void pngKeepsEveryPixel_data()
    {
        QTest::addColumn<bool>("alpha");
        QTest::addColumn<bool>("interlaced");
        QTest::newRow("opaque") << false << false;
        QTest::newRow("opaque interlaced") << false << true;
        QTest::newRow("alpha") << true << false;
    }
    void pngKeepsEveryPixel()
    {
        QFETCH(bool, alpha);
        QFETCH(bool, interlaced);
        QImage picture(97, 61, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // A fixed seed gives the same picture in every run. The unsigned arithmetic wraps round by
        // definition, so the sequence does not depend on the platform.
        quint32 state = 12345;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                state = state * 1103515245 + 12345;
                const int noise = int(state >> 24) & 31;
                // Tiles of 13 by 7 pixels take turns: band 0 has noise in red, band 1 in green,
                // and band 2 in neither. The pixel at x 14, y 8 gives (1 + 1) % 3 = 2.
                const int band = (x / 13 + y / 7) % 3;
                // At 97 by 61 pixels, x * 2 reaches at most 192 and y * 4 at most 240, so both fit
                // a channel without a mask; the products need one.
                picture.setPixel(x, y,
                                 qRgba(band == 0 ? noise : x * 2, band == 1 ? 255 - noise : y * 4,
                                       (x * y + noise) & 255, alpha ? (x * 5 + noise) & 255 : 255));
            }
        const QByteArray bytes = PictureFiles::encodePng(picture, interlaced);
        QVERIFY(bytes.startsWith("\x89PNG"));
        // The index points at the chunk's type. The zlib stream starts four bytes later, and its
        // second byte, at idat + 5, holds the level in the top two bits: 0x9C, for example, gives
        // 2.
        const qsizetype idat = bytes.indexOf("IDAT");
        QVERIFY(idat > 0);
        // The zlib header's level field: 2 stands for levels 6 alone.
        QCOMPARE((uchar(bytes.at(idat + 5)) >> 6) & 3, 2);
        const QImage back = QImage::fromData(bytes, "PNG");
        QCOMPARE(back.size(), picture.size());
        QCOMPARE(back.convertToFormat(picture.format()), picture);
    }

    void backToBitmap()
    {
        ClassIimgctl library;
        const QString png = path(QStringLiteral("round.png"));
        const QString bmp = path(QStringLiteral("round.bmp"));
        QVERIFY(library.BMPtoPNG(png, m_bmp, 0));
        // A 24-bit bitmap has 54 bytes of headers, so with its 21 padded rows the file must be 54
        // + 2352 = 2406 bytes long.
        QVERIFY(library.PNGtoBMP(bmp, png));
        // 37 pixels of 3 bytes are padded to 112 bytes a row.
        QCOMPARE(QFileInfo(bmp).size(), qint64(54 + 112 * 21));
        QImage back;
        QVERIFY(back.load(bmp, "BMP"));
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), gradient(37, 21));

        const QString jpg = path(QStringLiteral("round.jpg"));
        const QString fromJpeg = path(QStringLiteral("fromjpeg.bmp"));
        QVERIFY(library.BMPtoJPG(jpg, m_bmp, 95, 0));
        QVERIFY(library.JPGtoBMP(fromJpeg, jpg));
        QVERIFY(back.load(fromJpeg, "BMP"));
        // The limit is tighter than in bitmapToJpeg, as the quality is 95 here and 90 there.
        QVERIFY(largestDifference(back, gradient(37, 21)) < 16);
    }

    void failuresLeaveNoFile_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::newRow("missing bitmap") << QStringLiteral("missing.bmp") << QStringLiteral("a.jpg");
        QTest::newRow("not a bitmap") << QStringLiteral("text.bmp") << QStringLiteral("b.jpg");
        // The source is good in this row, so the failure has to come from writing.
        QTest::newRow("folder missing") << QStringLiteral("source.bmp") << QStringLiteral("none/c.jpg");
    }
    void failuresLeaveNoFile()
    {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFile text(path(QStringLiteral("text.bmp")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // The text begins with the two letters that mark a bitmap, so looking at the signature
        // alone would not be enough to refuse it.
        text.write("BM but not really");
        text.close();
        ClassIimgctl library;
        QVERIFY(!library.BMPtoJPG(path(target), path(source), 80, 0));
        // Both conversions are tried on the same target, and the check below holds for both:
        // neither may leave a file, not even a partial one.
        QVERIFY(!library.BMPtoPNG(path(target), path(source), 0));
        QVERIFY(!QFile::exists(path(target)));
    }

    void replacesAnExistingTarget()
    {
        const QString target = path(QStringLiteral("old.png"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // The old content is no PNG, so the signature found afterwards shows that the file was
        // overwritten from its start.
        old.write("old content");
        old.close();
        QVERIFY(ClassIimgctl().BMPtoPNG(target, m_bmp, 0));
        QVERIFY(bytesOf(target).startsWith("\x89PNG"));
    }

    void namesTheLibraries()
    {
        const QString version = ClassIimgctl().GetVersion();
        QVERIFY2(version.contains(QStringLiteral("libjpeg")), qPrintable(version));
        // The pattern asks for the beginning of a version number after the name, so the bare name
        // libpng does not satisfy it.
        QVERIFY2(version.contains(QStringLiteral("libpng 1.")), qPrintable(version));
    }

private:
    QString path(const QString &name) const { return m_work.filePath(name); }

    QTemporaryDir m_work;
    QString m_bmp;
};

// The tests only work on QImage and files, so they run without a GUI application or a display.
QTEST_GUILESS_MAIN(TstPictureConversion)
#include "tst_pictureconversion.moc"
