/*
 * Runs a small browser window that shows the document as saved on disk or an address, and that can
 * hide its owner meanwhile. View and the save button both end in navigate, which picks a local
 * file or an address and starts the load; the engine's signals then set the caption and status
 * text. m_failed keeps a failure caption until the next load starts. The window's place is read by
 * Form_Load and written by closeEvent, which also brings a hidden owner back.
 */
#include "HTMLDWFrm.h"

#include "SettingsFile.h"
#include "ShownInPlace.h"
#include "Twips.h"
#include "WebEngineStart.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <iterator>

namespace {

// The window's left, top, width and height in twips (the last key is
// spelled so in the file).
constexpr SettingId RectKeys[] = {SettingId::MINIWEB_Left, SettingId::MINIWEB_Top, SettingId::MINIWEB_Width,
                                  SettingId::MINIWEB_Heiht};

} // namespace

HTMLDWFrm::HTMLDWFrm(QWidget *owner, const QString &titleBase)
    : QMainWindow(owner, Qt::Window), m_owner(owner), m_titleBase(titleBase)
{
    WebEngineStart::prepare();
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new QWebEngineView(this);
    setCentralWidget(m_browser);

    auto *bar = addToolBar(QStringLiteral("Toolbar1"));
    bar->setMovable(false);
    struct Button
    {
        const char *key;
        QString tip;
        QStyle::StandardPixmap icon;
    };
    const Button buttons[] = {
        {"MainHide", QStringLiteral("Main Hide"), QStyle::SP_TitleBarMinButton},
        {"SaveOpen", QStringLiteral("実行(上書き保存)"), QStyle::SP_DialogSaveButton},
        {"Refresh", QStringLiteral("更新"), QStyle::SP_BrowserReload},
        {"Stop", QStringLiteral("中止"), QStyle::SP_BrowserStop},
        {"Back", QStringLiteral("戻る"), QStyle::SP_ArrowBack},
        {"Next", QStringLiteral("進む"), QStyle::SP_ArrowForward},
    };
    for (const Button &b : buttons) {
        QAction *action = bar->addAction(style()->standardIcon(b.icon), b.tip);
        // button() looks the actions up by this name, so the keys here must match the ones used in
        // the connections below.
        action->setObjectName(QLatin1String(b.key));
        action->setToolTip(b.tip);
    }
    QAction *hide = button(QStringLiteral("MainHide"));
    hide->setCheckable(true);
    connect(hide, &QAction::toggled, this, [this](bool pressed) {
        if (!m_owner)
            return;
        // Pressing hides the owner and releasing brings it back. The rectangle is taken before
        // hiding, because showOwner needs it to restore the place.
        if (!pressed) {
            showOwner();
            return;
        }
        m_ownerPlace = m_owner->normalGeometry();
        m_owner->hide();
    });
    connect(button(QStringLiteral("SaveOpen")), &QAction::triggered, this, &HTMLDWFrm::saveOpen);
    connect(button(QStringLiteral("Refresh")), &QAction::triggered, m_browser, &QWebEngineView::reload);
    connect(button(QStringLiteral("Stop")), &QAction::triggered, m_browser, &QWebEngineView::stop);
    connect(button(QStringLiteral("Back")), &QAction::triggered, m_browser, &QWebEngineView::back);
    connect(button(QStringLiteral("Next")), &QAction::triggered, m_browser, &QWebEngineView::forward);

    statusBar()->addWidget(new QLabel(statusBar()), 1);

    connect(m_browser, &QWebEngineView::loadStarted, this, [this] {
        m_failed = false;
        setStatus(QStringLiteral(" 接続中..."));
    });
    connect(m_browser, &QWebEngineView::loadFinished, this, [this](bool ok) {
        // m_lastTarget is the text last given to navigate, so a failure shows what was asked for
        // rather than the address the engine ended on.
        if (!ok && !m_lastTarget.isEmpty()) {
            showFailure(m_lastTarget);
            return;
        }
        setStatus(QStringLiteral("URL - ") + m_browser->url().toString());
    });
    connect(m_browser, &QWebEngineView::titleChanged, this, [this](const QString &text) {
        // A title that arrives after a failure would overwrite the failure caption.
        if (m_failed)
            return;
        // The engine names an untitled page by its address.
        const bool untitled = text.isEmpty() || text == m_browser->url().toString() ||
                              m_browser->url().toString().endsWith(text);
        setWindowTitle(untitled ? QStringLiteral(" No Title - ") + m_titleBase
                                : QLatin1Char(' ') + text + QStringLiteral(" - ") + m_titleBase);
    });
    Form_Load();
}

HTMLDWFrm::~HTMLDWFrm() = default;

QAction *HTMLDWFrm::button(const QString &key) const
{
    return findChild<QAction *>(key);
}

QString HTMLDWFrm::statusText() const
{
    const auto *label = statusBar()->findChild<QLabel *>();
    return label ? label->text() : QString();
}

void HTMLDWFrm::setStatus(const QString &text)
{
    if (auto *label = statusBar()->findChild<QLabel *>())
        label->setText(text);
}

// Runs on construction and again on each View, so a window the user has moved goes back to the
// place stored at the last close.
void HTMLDWFrm::Form_Load()
{
    setWindowTitle(QLatin1Char(' ') + m_titleBase);
    const SettingsFile file = SettingsFile::editor();
    int pixels[std::size(RectKeys)];
    for (std::size_t i = 0; i < std::size(RectKeys); ++i)
        pixels[i] = Twips::toPixels(file.wholeNumberAtStart(RectKeys[i]));
    setGeometry(pixels[0], pixels[1], pixels[2], pixels[3]);
}

void HTMLDWFrm::View(const QString &file)
{
    Form_Load();
    show();
    raise();
    navigate(file);
}

void HTMLDWFrm::navigate(const QString &file)
{
    m_lastTarget = file;
    // An existing file wins over an address. The path is made absolute because a file URL needs
    // one; anything else, such as a bare host name, is completed by fromUserInput.
    const QUrl url = QFileInfo::exists(file) ? QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath())
                                             : QUrl::fromUserInput(file);
    if (!url.isValid() || file.isEmpty()) {
        showFailure(file);
        return;
    }
    m_browser->setUrl(url);
}

void HTMLDWFrm::showFailure(const QString &file)
{
    m_failed = true;
    setWindowTitle(QStringLiteral("ﾍﾟｰｼﾞは表示できませんでした - ") + m_titleBase);
    setStatus(file);
}

// Saves the document and shows it. A file that exists but cannot be written is shown without
// saving; a file that does not exist yet still goes to overwriteSave, whose false stops
// everything.
void HTMLDWFrm::saveOpen()
{
    const QString path = documentPath ? documentPath() : QString();
    const QFileInfo info(path);
    const bool readOnly = info.exists() && !info.isWritable();
    if (!readOnly && overwriteSave && !overwriteSave())
        return;
    // The path is asked for again, because saving may have given the document another one.
    navigate(documentPath ? documentPath() : path);
}

void HTMLDWFrm::closeEvent(QCloseEvent *event)
{
    const SettingsFile file = SettingsFile::editor();
    const int pixels[] = {x(), y(), width(), height()};
    for (std::size_t i = 0; i < std::size(RectKeys); ++i)
        file.write(RectKeys[i], QString::number(Twips::fromPixels(pixels[i])));
    // Without this the owner would stay hidden after the window that can bring it back is gone.
    if (m_owner && !m_owner->isVisible())
        showOwner();
    QMainWindow::closeEvent(event);
}

void HTMLDWFrm::showOwner()
{
    // The main window comes back where it was hidden, not where the window
    // manager would put a new window; a maximised one comes back as such.
    if (m_owner->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) || !m_ownerPlace.isValid())
        m_owner->show();
    else
        ShownInPlace::show(m_owner, m_ownerPlace);
}
