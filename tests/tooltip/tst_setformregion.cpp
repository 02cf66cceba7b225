/*
 * Checks that SetFormRegion cuts a label to the pixels of its picture that are not black, by
 * comparing the label's mask with a region worked out by hand. The call depends on the Rimcut
 * library being found in the program folder, so the tests steer that folder: it normally points at
 * the built library and for one test at an empty folder. The live handle count is compared around
 * the calls to see that they give back the handles they take.
 */
#include "APIRimcut.h"
#include "Folders.h"
#include "QvGdi.h"
#include "WindowShape.h"

#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture of the given size: white, with black where the painter draws.
template <typename Draw> QPixmap picture(const QSize &size, Draw draw)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    draw(painter);
    return pixmap;
}

// A label that shows exactly the picture, nothing around it.
class PictureLabel : public QLabel
{
public:
    // The label is sized to its picture with no margins and top left alignment, so a pixel's
    // position in the picture is also its position in the mask.
    explicit PictureLabel(const QPixmap &pixmap)
    {
        setContentsMargins(0, 0, 0, 0);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setPixmap(pixmap);
        resize(pixmap.size());
    }
};

} // namespace

class TstSetFormRegion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void shapeFollowsNonBlackPixels_data();
    void shapeFollowsNonBlackPixels();
    void allBlackShowsNoPixel();
    void missingLibraryLeavesPlainRectangle();

private:
    QTemporaryDir m_emptyFolder;
};

void TstSetFormRegion::initTestCase()
{
    QVERIFY(m_emptyFolder.isValid());
    // Only the program folder holds the library; the System folder is empty.
    qputenv("QUORVEL_SYSTEM_DIR", m_emptyFolder.path().toLocal8Bit());
    const QString programBin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
    // A failure in this function makes Qt Test skip the test functions, so an unbuilt library is
    // reported once here.
    QVERIFY2(QFile::exists(programBin + QStringLiteral("/Rimcut.so")), "Rimcut.so is not built");
    Folders::setProgramFolderForTesting(programBin);
}

void TstSetFormRegion::cleanup()
{
    // Restores the folder after each test, even when the missing library test stops halfway with
    // the empty folder still set.
    Folders::setProgramFolderForTesting(qEnvironmentVariable("QUORVEL_PROGRAM_BIN"));
}

void TstSetFormRegion::shapeFollowsNonBlackPixels_data()
{
    QTest::addColumn<QPixmap>("pixmap");
    QTest::addColumn<QRegion>("expected");
    QTest::newRow("no black") << picture(QSize(12, 8), [](QPainter &) {}) << QRegion(0, 0, 12, 8);
    QTest::newRow("black border") << picture(QSize(20, 10), [](QPainter &p) {
        p.fillRect(0, 0, 20, 10, Qt::black);
        p.fillRect(2, 2, 16, 6, Qt::white);
    }) << QRegion(2, 2, 16, 6);
    // The full square less a 2 by 2 block at each corner, which leaves 84 of the 100 pixels.
    const QRegion corners = QRegion(0, 0, 10, 10) - QRegion(0, 0, 2, 2) - QRegion(8, 0, 2, 2) -
                            QRegion(0, 8, 2, 2) - QRegion(8, 8, 2, 2);
    QTest::newRow("black corners") << picture(QSize(10, 10), [](QPainter &p) {
        for (const QPoint &at : {QPoint(0, 0), QPoint(8, 0), QPoint(0, 8), QPoint(8, 8)})
            p.fillRect(QRect(at, QSize(2, 2)), Qt::black);
    }) << corners;
    // Nearly black is not black.
    QTest::newRow("blue 1") << picture(QSize(4, 4), [](QPainter &p) {
        // The upper two rows differ from black by a single step of blue and must stay; the lower
        // two are pure black and are cut away.
        p.fillRect(0, 0, 4, 2, QColor(0, 0, 1));
        p.fillRect(0, 2, 4, 2, Qt::black);
    }) << QRegion(0, 0, 4, 2);
}

void TstSetFormRegion::shapeFollowsNonBlackPixels()
{
    QFETCH(QPixmap, pixmap);
    QFETCH(QRegion, expected);
    PictureLabel label(pixmap);
    // Taken after the label is built, so a difference at the end can only come from the call.
    const int handles = qvLiveHandleCount();
    QVERIFY(APIRimcut::SetFormRegion(&label) != 0);
    QCOMPARE(label.mask(), expected);
    QCOMPARE(qvLiveHandleCount(), handles);
}

void TstSetFormRegion::allBlackShowsNoPixel()
{
    PictureLabel label(picture(QSize(6, 6), [](QPainter &p) { p.fillRect(0, 0, 6, 6, Qt::black); }));
    const int handles = qvLiveHandleCount();
    QVERIFY(APIRimcut::SetFormRegion(&label) != 0);
    // To Qt an empty mask means no mask, which would show the whole label. The shape for "nothing
    // visible" therefore has to be a region that is not empty yet lies outside the label, as the
    // next line checks.
    QVERIFY(!label.mask().isEmpty());
    QVERIFY((label.mask() & label.rect()).isEmpty());
    QCOMPARE(label.mask(), WindowShape::emptyShape());
    QCOMPARE(qvLiveHandleCount(), handles);
}

void TstSetFormRegion::missingLibraryLeavesPlainRectangle()
{
    PictureLabel label(picture(QSize(20, 10), [](QPainter &p) { p.fillRect(0, 0, 5, 5, Qt::black); }));
    // Gives the label a shape first, so that the failing call below has one to remove.
    QVERIFY(APIRimcut::SetFormRegion(&label) != 0);
    QVERIFY(!label.mask().isEmpty());

    Folders::setProgramFolderForTesting(m_emptyFolder.path());
    const int handles = qvLiveHandleCount();
    // Without the library the call returns 0 and also clears the earlier shape, leaving the full
    // rectangle.
    QCOMPARE(APIRimcut::SetFormRegion(&label), 0);
    QVERIFY(label.mask().isEmpty());
    QCOMPARE(qvLiveHandleCount(), handles);

    // The library is found again once it is back in place.
    Folders::setProgramFolderForTesting(qEnvironmentVariable("QUORVEL_PROGRAM_BIN"));
    QVERIFY(APIRimcut::SetFormRegion(&label) != 0);
    QCOMPARE(label.mask(), QRegion(0, 0, 20, 10) - QRegion(0, 0, 5, 5));
}

QTEST_MAIN(TstSetFormRegion)
#include "tst_setformregion.moc"
