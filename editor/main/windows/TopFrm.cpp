/*
 * Shows the splash window with a picture, version labels and a status line. A single instance is
 * made on first request and shows itself empty at once; IMGTopFrm then supplies the user's picture
 * or the built-in one and asks for a repaint. The built-in drawing is started in the constructor
 * and collected only when needed.
 */
#include "TopFrm.h"

#include "AppVersion.h"
#include "MainSettingKeys.h"
#include "Twips.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSvgRenderer>

// Turns null by itself when the splash is deleted, so instance() can make a new one.
QPointer<TopFrm> TopFrm::s_instance;

namespace {

QRect twipRect(int left, int top, int width, int height)
{
    return QRect(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
                 Twips::toPixels(height));
}

QLabel *hiddenLabel(QWidget *parent, const QRect &r)
{
    auto *label = new QLabel(parent);
    label->setGeometry(r);
    label->hide();
    return label;
}

// May run on a worker thread, hence a QImage: a QPixmap belongs to the GUI thread. An invalid
// drawing gives a null image, which IMGTopFrm reports as a failure.
QImage drawBuiltInPicture(const QSize &size)
{
    QSvgRenderer renderer(QStringLiteral(":/quorvo/splash.svg"));
    if (!renderer.isValid())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it needs a ground before drawing.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

TopFrm::TopFrm() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(Twips::toPixels(6225), Twips::toPixels(3735));
    // Drawing the picture loads the picture's font; done on a worker, it
    // overlaps the making of the window, which is the start's first and
    // slowest. Without a thread to spare it is drawn when first asked for.
    m_builtInDrawing = std::async(std::launch::async | std::launch::deferred, drawBuiltInPicture, size());
    setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
    m_label5 = hiddenLabel(this, twipRect(4170, 2700, 1845, 225));
    m_label4 = hiddenLabel(this, twipRect(3720, 1590, 825, 240));
    m_label3 = hiddenLabel(this, twipRect(3030, 1980, 540, 180));
    QFont versionFont(QStringLiteral("ＭＳ ゴシック"), 12);
    versionFont.setBold(true);
    m_label4->setFont(versionFont);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres on the primary screen, whose origin need not be 0: on a screen 1920 wide at x =
        // 0, a splash 400 wide would start at 760.
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
}

TopFrm *TopFrm::instance()
{
    if (!s_instance)
        s_instance = new TopFrm();
    return s_instance;
}

bool TopFrm::exists()
{
    return !s_instance.isNull();
}

void TopFrm::unload()
{
    if (s_instance)
        s_instance->close();
    // Closing only schedules the deletion; the splash must be gone for
    // whoever asks next.
    delete s_instance.data();
}

void TopFrm::showLabels(const QString &version)
{
    m_label3->setText(AppVersion::legalNotice());
    m_label3->adjustSize();
    m_label3->show();
    m_label4->setText(version);
    m_label4->adjustSize();
    m_label4->show();
}

void TopFrm::IMGTopFrm(MainSettings &settings)
{
    MainSettingKeys keys(settings);
    const QString picture = keys.text(SettingId::Wall_Picture);
    if (!picture.isEmpty() && QFileInfo::exists(picture)) {
        QImageReader reader(picture);
        const QImage image = reader.read();
        if (image.isNull()) {
            // A user picture that cannot be read ends the drawing: the
            // splash stays up empty.
            update();
            return;
        }
        m_picture = QPixmap::fromImage(image);
        m_stretch = keys.int16(SettingId::Wall_WinResize) == 1;
        // Unstretched, the scroll values move the picture up and left: a horizontal value of 30
        // puts its origin at -30 and hides the first 30 columns.
        if (!m_stretch)
            m_pictureOrigin =
                QPoint(-keys.int16(SettingId::Wall_WallHScroll), -keys.int16(SettingId::Wall_WallVScroll));
        showLabels(QStringLiteral("Ver. ") + AppVersion::paddedVersion());
    } else {
        m_picture = QPixmap::fromImage(builtInPicture());
        m_pictureFailed = m_picture.isNull();
        showLabels(AppVersion::paddedVersion());
    }
    update();
}

QImage TopFrm::builtInPicture()
{
    // get() waits for the worker, or draws right here if the task was deferred. It leaves the
    // future invalid, so later calls return the kept image.
    if (m_builtInDrawing.valid())
        m_builtIn = m_builtInDrawing.get();
    return m_builtIn;
}

void TopFrm::setStatus(const QString &text)
{
    m_label5->setText(text);
    m_label5->adjustSize();
    m_label5->show();
    // Lets the new text be painted before the caller goes on working. Other pending events are
    // handled too, so callers must expect handlers to run here.
    QCoreApplication::processEvents();
}

void TopFrm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (m_pictureFailed) {
        // The point given to drawText is the baseline, so the first line starts one line height
        // down to stay visible.
        const int line = fontMetrics().height();
        painter.drawText(QPoint(0, line), QStringLiteral("TOP IMAGE PRINT REEOR !!"));
        painter.drawText(QPoint(0, 2 * line), QStringLiteral("   \"RES TOPTITLE\""));
        return;
    }
    if (m_picture.isNull())
        return;
    if (m_stretch)
        painter.drawPixmap(rect(), m_picture);
    else
        painter.drawPixmap(m_pictureOrigin, m_picture);
}
