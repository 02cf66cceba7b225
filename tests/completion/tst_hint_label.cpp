/*
 * Shows a HintLabel inside a bare 600 by 400 window and checks its size, place, colours, mask and
 * settings after each call. Positions go in as twips, 15 to a pixel, and are read back as widget
 * pixels. init and cleanup build and drop the window and the CompletionFixture around each test;
 * the fixture supplies the paths of the data files. The caret test does not call the label
 * directly but reaches it through an edit box, a host and a controller.
 */
#include "CompletionFixture.h"
#include "EditControl.h"
#include "EditorTagHintHost.h"
#include "HintLabel.h"
#include "TagHintController.h"

#include <QFile>
#include <QFontMetrics>
#include <QTest>
#include <QVBoxLayout>

class TestHintLabel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void textFormFramesTheLines();
    void staysInsideTheWindow();
    void missingPictureFallsBackToText();
    void pictureFormCutsBlackAway();
    void resetEmptiesTheLabel();
    void tagHintAtTheCaret();

private:
    std::unique_ptr<CompletionFixture> m_fixture;
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child, so the pointer is good only between init and cleanup.
    HintLabel *m_label = nullptr;
};

void TestHintLabel::init()
{
    m_fixture = std::make_unique<CompletionFixture>();
    m_window = std::make_unique<QWidget>();
    m_window->resize(600, 400);
    m_label = new HintLabel(m_window.get());
    m_window->show();
    // isVisible() is false for a child of a window that is not shown, so the window has to be up
    // before a test asks whether the label is visible.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestHintLabel::cleanup()
{
    // Takes the label, and an edit box a test has added, down with it while the fixture still
    // exists.
    m_window.reset();
    m_fixture.reset();
}

void TestHintLabel::textFormFramesTheLines()
{
    m_label->TipComments(u"first\r\nsecond line"_qs, QPoint(1500, 1500));
    QVERIFY(m_label->isVisible());
    QVERIFY(!m_label->pictureForm());
    // The expected sizes are measured with the label's own font set to 9 points, so they hold for
    // whatever font family the desktop supplies.
    QFont font = m_label->font();
    font.setPointSize(9);
    const QFontMetrics metrics(font);
    // Each line begins with a blank and the last one ends with one; 80
    // twips of height are added.
    QCOMPARE(m_label->width(), metrics.horizontalAdvance(u" second line "_qs));
    // The division is in whole numbers: 80 / 15 adds 5 pixels to the height of the two lines.
    QCOMPARE(m_label->height(), 2 * metrics.height() + 80 / 15);
    // 1500 twips are 100 pixels, with no shift downwards. Across, the label starts 30 twips
    // further right and goes back by a sixth of its width: at 90 pixels wide, (1530 - 225) / 15 =
    // 87.
    QCOMPARE(m_label->y(), 100);
    // Twips round to whole pixels: one pixel either way.
    QVERIFY(qAbs(m_label->x() - (1530 - m_label->width() * 15 / 6) / 15) <= 1);
    // The frame is lighter at the top and left than at the bottom. Each edge is sampled at its
    // middle, away from the corners where two shades meet.
    const QImage &drawing = m_label->drawing();
    QCOMPARE(drawing.pixelColor(m_label->width() / 2, 0), QColor(150, 150, 150));
    QCOMPARE(drawing.pixelColor(0, m_label->height() / 2), QColor(150, 150, 150));
    QCOMPARE(drawing.pixelColor(m_label->width() / 2, m_label->height() - 2), QColor(50, 50, 50));
}

void TestHintLabel::staysInsideTheWindow()
{
    // The point is the window's lower right corner in twips, so the label has to be pushed back on
    // both axes. QRect's right() and bottom() name the last pixel inside, hence the width and
    // height less one.
    m_label->TipComments(u"a hint near the corner"_qs, QPoint(600 * 15, 400 * 15));
    QVERIFY(qAbs(m_label->geometry().right() - (m_window->width() - 1)) <= 1);
    QVERIFY(qAbs(m_label->geometry().bottom() - (m_window->height() - 1)) <= 1);
    m_label->followCaret(QPoint(-3000, 0));
    QCOMPARE(m_label->x(), 0);
    // Out of sight is not hidden: the label sits just past the upper left corner and still counts
    // as visible.
    m_label->moveOutOfSight();
    QCOMPARE(m_label->pos(), QPoint(-m_label->width(), -m_label->height()));
    QVERIFY(m_label->isVisible());
}

void TestHintLabel::missingPictureFallsBackToText()
{
    // The same IMGTint with a picture that exists gives the picture form, so here it is the
    // missing file that brings the text back.
    m_label->imageSettings().IMGTint = 1;
    m_label->imageSettings().IMGPath = m_fixture->dataFile(u"none.bmp"_qs);
    m_label->TipComments(u"x"_qs, QPoint(0, 0));
    QVERIFY(!m_label->pictureForm());
    QVERIFY(m_label->isVisible());
}

void TestHintLabel::pictureFormCutsBlackAway()
{
    const QString bin = qEnvironmentVariable("QUORVEL_PROGRAM_BIN");
    if (!QFile::exists(bin + u"/Rimcut.so"_qs))
        QSKIP("the region library is not built beside the programs");
    // Set before TipComments, which needs the region library for the mask. The variable stays set
    // for the tests that run later in this process.
    qputenv("QUORVEL_SYSTEM_DIR", bin.toLocal8Bit());
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // Leaves a black border 5 pixels wide: x from 5 to 54 and y from 5 to 34 are light. Of the
    // points tested below, (1, 1) lies in the border and (30, 20) in the light part.
    for (int y = 5; y < 35; ++y)
        for (int x = 5; x < 55; ++x)
            picture.setPixelColor(x, y, QColor(255, 255, 200));
    const QString path = m_fixture->dataFile(u"hint.bmp"_qs);
    QVERIFY(picture.save(path, "BMP"));
    m_label->imageSettings().IMGTint = 1;
    m_label->imageSettings().IMGPath = path;
    m_label->TipComments(u"x"_qs, QPoint(1500, 1500));
    QVERIFY(m_label->pictureForm());
    QCOMPARE(m_label->size(), QSize(60, 40));
    QVERIFY(!m_label->mask().contains(QPoint(1, 1)));
    QVERIFY(m_label->mask().contains(QPoint(30, 20)));
}

void TestHintLabel::resetEmptiesTheLabel()
{
    m_label->imageSettings().IMGTint = 1;
    m_label->imageSettings().IMGWorp = 20;
    m_label->setTag(u"_TiHeTag00_a"_qs);
    m_label->TipComments(u"x"_qs, QPoint(0, 0));
    // A reset does not clear all settings alike: IMGTint keeps its 1, while IMGWorp goes from 20
    // to 50 and not to 0.
    m_label->TipCommentsReset(true);
    QVERIFY(!m_label->isVisible());
    QCOMPARE(m_label->tag(), QString());
    QCOMPARE(m_label->geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(m_label->imageSettings().IMGTint, 1);
    QCOMPARE(m_label->imageSettings().IMGWorp, 50);
    QCOMPARE(m_label->imageSettings().IMGFontSize, 0);
}

void TestHintLabel::tagHintAtTheCaret()
{
    // The name, the explanation and the tag text of one entry are tied together by the shared
    // number 001.
    m_fixture->writeData(u"SelectTAG.lib"_qs, {u"[NAME]"_qs, u"001=a"_qs, u"[EXPLAIN]"_qs, u"001=リンク"_qs,
                                               u"[DEFTAG]"_qs, u"001=<a href=\"\">"_qs});
    auto *box = new EditControl(m_window.get());
    box->setGeometry(0, 0, 600, 300);
    box->show();
    box->setText(u"\r\n<a href=\"x\">"_qs);
    // With CR and LF counted as two characters, offset 5 is just behind "<a ", inside the tag.
    // Offset 0, used further down, is on the empty first line and outside it.
    box->setSelStart(5);
    EditorTagHintHost host(box, m_label, m_fixture->dataFile(u"SelectTAG.lib"_qs));
    TagHintController controller(host);
    QVERIFY(controller.seTagHintPriSet());
    QVERIFY(m_label->isVisible());
    QCOMPARE(m_label->tag(), u"_TiHeTag00_a"_qs);
    // The label's top is on the line below the caret's.
    const QRect caret = box->caretWidgetRect();
    QVERIFY2(qAbs(m_label->y() - (box->y() + caret.bottom())) <= caret.height(),
             qPrintable(QStringLiteral("%1 %2").arg(m_label->y()).arg(caret.bottom())));
    box->setSelStart(0);
    controller.timerTick(false, true);
    QVERIFY(!m_label->isVisible());
}

QTEST_MAIN(TestHintLabel)
#include "tst_hint_label.moc"
