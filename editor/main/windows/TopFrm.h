#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <future>

class MainSettings;
class QLabel;

// The splash window: a start picture, the legal notice, the version and a
// status line written while the editor starts. Top-most, never activated,
// created on first use and closed by the start-up.
class TopFrm : public QWidget
{
    Q_OBJECT
public:
    // The one splash window, created (and shown) on first use.
    static TopFrm *instance();
    // True while the splash window exists.
    static bool exists();
    // Closes the splash window; nothing when there is none.
    static void unload();

    // Draws the user's [Wall] picture when it exists, else the built-in one,
    // and fills the notice and version labels.
    void IMGTopFrm(MainSettings &settings);

    // Writes the status line, makes it visible and lets it paint at once.
    void setStatus(const QString &text);
    // The status line (Label5).
    QLabel *statusLabel() const { return m_label5; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TopFrm();
    void showLabels(const QString &version);
    // The built-in picture, drawn on a worker since the window was made.
    QImage builtInPicture();

    QLabel *m_label3 = nullptr;
    QLabel *m_label4 = nullptr;
    QLabel *m_label5 = nullptr;
    QPixmap m_picture;
    QPoint m_pictureOrigin;
    bool m_stretch = false;
    bool m_pictureFailed = false;
    std::future<QImage> m_builtInDrawing;
    QImage m_builtIn;

    static QPointer<TopFrm> s_instance;
};
