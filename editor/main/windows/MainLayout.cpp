/*
 * Places the window's parts from the client size, the wanted pane width m_dirWidth and the
 * gutter's measures. A splitter drag reports back through callbacks: a release stores the new
 * width and runs resize(), Esc puts the splitter back beside the pane. showBars() changes only
 * visibility and where the tool bar lives, so a resize() has to follow it to share out the space
 * anew. setBars() must come before showBars(), which uses the tool bar unchecked, while resize()
 * copes without the bars.
 */
#include "MainLayout.h"

#include "AppVersion.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "FolderFilters.h"
#include "FolderPane.h"
#include "InstanceLog.h"
#include "LineNumberGutter.h"
#include "MainSettingKeys.h"
#include "MainStatusBar.h"
#include "Toolbar1.h"
#include "Twips.h"

#include <QAction>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>

#include <functional>
#include <utility>

namespace {

// The splitter on the folder pane's right edge: a press with the left button
// starts a drag, which shows the splitter grey; a drag moves it between 1500
// twips and the client width, the release sets the pane's width and Esc puts
// it back. It swallows every key.
class FrameReSise : public QWidget
{
public:
    // The MainLayout constructor fills these by position, so their order matters.
    struct Events
    {
        std::function<void()> started;
        std::function<void(int right)> released;
        std::function<void()> cancelled;
    };

    FrameReSise(QWidget *parent, Events events) : QWidget(parent), m_events(std::move(events))
    {
        setCursor(Qt::SplitHCursor);
        setFocusPolicy(Qt::ClickFocus);
        // At rest the splitter is not drawn: the pane shows through it.
        QPalette grey = palette();
        grey.setColor(QPalette::Window, QColor(100, 100, 100));
        setPalette(grey);
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        setDragging(true);
        m_events.started();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // The event counts from the splitter's own left edge, so x() makes it a client position: a
        // splitter at 196 with the pointer 10 pixels into it moves to 206. Both limits are
        // exclusive; outside them the splitter stays at its last accepted place.
        const int p = x() + int(e->position().x());
        if (m_dragging && p > Twips::toPixels(1500) && p < parentWidget()->width())
            move(p, y());
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton || !m_dragging)
            return;
        setDragging(false);
        // The pane starts at 0, so the splitter's right edge is the pane's new width.
        m_events.released(x() + width());
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        e->accept();
        if (e->key() == Qt::Key_Escape && m_dragging) {
            setDragging(false);
            m_events.cancelled();
        }
    }

private:
    void setDragging(bool dragging)
    {
        m_dragging = dragging;
        // Qt paints the grey Window colour behind the widget only while auto-fill is on.
        setAutoFillBackground(dragging);
        update();
    }

    Events m_events;
    bool m_dragging = false;
};

} // namespace

MainLayout::MainLayout(QMainWindow *window, QWidget *client, FolderPane *dirFrame, EditControl *mainText,
                       LineNumberGutter *gutter, MainSettings &settings, const InstanceLog &instanceLog)
    : QObject(window), m_window(window), m_client(client), m_dirFrame(dirFrame), m_mainText(mainText),
      m_gutter(gutter), m_instanceLog(instanceLog), m_settings(settings)
{
    m_frameReSise = new FrameReSise(m_client, {[this] {
                                                   // The label comes later through setHintLabel(), so
                                                   // it may still be null here.
                                                   if (m_hintLabel)
                                                       m_hintLabel->hide();
                                               },
                                               [this](int right) { splitterReleased(right); },
                                               [this] { splitterCancelled(); }});
    m_frameReSise->setObjectName(QStringLiteral("FrameReSise"));
}

void MainLayout::setBars(QToolBar *toolBar, QAction *textFrameAction, QWidget *textFrame,
                         MainStatusBar *statusBar)
{
    m_toolBar = toolBar;
    m_textFrameAction = textFrameAction;
    m_textFrame = textFrame;
    m_statusBar = statusBar;
}

std::pair<QStringList, int> MainLayout::storedFilters()
{
    MainSettingKeys keys(m_settings);
    const QStringList filters =
        FolderFilters::entries(keys.text(SettingId::UserExt), keys.number(SettingId::FileArcOpen) != 0);
    const int start = FolderFilters::startIndex(keys.number(SettingId::ExtIndex) != 0,
                                                keys.int16(SettingId::ExtIndexNo), int(filters.size()));
    return {filters, start};
}

void MainLayout::prepareFolderPane(const QString &folder)
{
    const auto [filters, start] = storedFilters();
    m_dirFrame->prepare(filters, start, folder);
    MainSettingKeys keys(m_settings);
    // The present width serves as the default: at 15 twips per pixel, 200 pixels go in as 3000
    // twips and come back as 200. The pane itself changes at the next resize().
    m_dirWidth =
        Twips::toPixels(keys.int32(SettingId::Bar_DirectoryTreeWidth, Twips::fromPixels(m_dirWidth)));
}

void MainLayout::refreshFolderFilters()
{
    // A hidden pane fills its list when it is shown again.
    if (m_dirFrame->isHidden())
        return;
    const auto [filters, start] = storedFilters();
    m_dirFrame->setFilters(filters, start);
}

void MainLayout::restoreDirWidth()
{
    m_dirWidth = Twips::toPixels(MainSettingKeys(m_settings).int32(SettingId::Bar_DirectoryTreeWidth));
}

// Writes the wanted width, not the smaller one resize() may use in a narrow window.
void MainLayout::storeDirWidth()
{
    MainSettingKeys(m_settings).writeInt(SettingId::Bar_DirectoryTreeWidth, Twips::fromPixels(m_dirWidth));
}

void MainLayout::splitterReleased(int right)
{
    // A release where the press was changes nothing, not even the focus.
    if (right == m_dirWidth)
        return;
    m_dirWidth = right;
    resize();
    m_mainText->setFocus();
}

void MainLayout::splitterCancelled()
{
    const QRect pane = m_dirFrame->geometry();
    const int grip = Twips::toPixels(SplitterTwips);
    // QRect::right() is left + width - 1, hence the + 1: a 200-pixel pane at 0 and a grip of 4
    // give 196, the same place as in resize(). The drag moved only the splitter, so the pane's
    // geometry still marks the old edge.
    m_frameReSise->setGeometry(pane.right() + 1 - grip, pane.top(), grip, pane.height());
    m_mainText->setFocus();
}

void MainLayout::resize()
{
    if (m_window->isMinimized())
        return;
    const int w = m_client->width();
    const int h = m_client->height();
    int left = 0;
    // The pane's own switch decides, not whether the window is on screen yet:
    // the first layout runs before the window is shown.
    if (!m_dirFrame->isHidden()) {
        // A wanted width of 200 in a client 150 wide gives 150. m_dirWidth keeps the 200, so the
        // pane widens again with the window.
        left = qBound(0, m_dirWidth, qMax(0, w));
        m_dirFrame->setGeometry(0, 0, left, h);
        const int grip = Twips::toPixels(SplitterTwips);
        m_frameReSise->setGeometry(left - grip, 0, grip, h);
        m_frameReSise->raise();
    }
    // The gutter takes a column and the ruler a row off the box. With left 200, gutter 40, ruler
    // 20 and a client of 800 by 600, the box sits at (240, 20) and measures 560 by 580.
    if (m_mainText->isSubclassed()) {
        const int gw = m_gutter->gutterWidth();
        const int rh = m_gutter->rulerHeight();
        m_gutter->setGeometry(left, rh, gw, h - rh);
        m_gutter->ruler()->setGeometry(left + gw, 0, qMax(0, w - left - gw), rh);
        m_mainText->setGeometry(left + gw, rh, qMax(0, w - left - gw), qMax(0, h - rh));
    } else {
        m_mainText->setGeometry(left, 0, qMax(0, w - left), h);
    }
    if (EditorSettings::program().isOn(SettingId::Bar_Dkg) && m_toolbar1 && m_textFrameAction) {
        // The text frame adds its width only while its action is visible. The floating window gets
        // the smaller of this limit and the main window's width, and keeps its height.
        const int limit = Twips::toPixels(7890) + (m_textFrameAction->isVisible() ? m_textFrame->width() : 0);
        m_toolbar1->resize(qMin(m_window->width(), limit), m_toolbar1->height());
    }
    if (m_statusBar)
        m_statusBar->fitToWidth(m_client->width());
}

void MainLayout::showBars(int tool, int status, bool toolDkg, int dirTree)
{
    if (tool == 0) {
        if (m_toolBar->parentWidget() != m_window)
            m_window->addToolBar(Qt::TopToolBarArea, m_toolBar);
        m_toolBar->hide();
    } else if (toolDkg) {
        if (!m_toolbar1) {
            m_toolbar1 = new Toolbar1(m_settings, AppVersion::instanceMark(m_instanceLog.number()), m_window);
            // Closing deletes the tool window and the QPointer turns null, so the next float
            // builds a new one.
            m_toolbar1->setAttribute(Qt::WA_DeleteOnClose);
            connect(m_toolbar1, &Toolbar1::dockRequested, this, &MainLayout::dockRequested);
            connect(m_toolbar1, &Toolbar1::activated, this, &MainLayout::floatingBarActivated);
        }
        m_window->removeToolBar(m_toolBar);
        m_toolbar1->hold(m_toolBar);
        m_toolbar1->show();
    } else {
        // The bar returns to the main window before the tool window closes, since Qt deletes a
        // closed window's children with it. The show() is needed because removeToolBar() hid the
        // bar.
        if (m_toolBar->parentWidget() != m_window)
            m_window->addToolBar(Qt::TopToolBarArea, m_toolBar);
        m_toolBar->show();
        if (m_toolbar1)
            m_toolbar1->close();
    }
    m_window->statusBar()->setVisible(status != 0);
    m_dirFrame->setVisible(dirTree != 0);
    m_frameReSise->setVisible(dirTree != 0);
}
