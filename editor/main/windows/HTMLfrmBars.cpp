// The main window's bars, panes, menu hints and the subclassing switch.

#include "AppVersion.h"
#include "ClickMenH.h"
#include "EditControl.h"
#include "FolderFilters.h"
#include "FolderPane.h"
#include "HTMLfrm.h"
#include "LineNumberGutter.h"
#include "MainTextProc.h"
#include "MenuHints.h"
#include "NoticeBox.h"
#include "QorvState.h"
#include "Toolbar1.h"
#include "Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

namespace {

struct ButtonEntry
{
    const char *key;
    const char16_t *tip;
    bool dropDown;
};

// The twenty buttons of the tool bar; a null key is a separator.
const ButtonEntry Buttons[] = {
    {"Top", u"常に手前に表示する", false},
    {nullptr, nullptr, false},
    {"New", u"新規作成", true},
    {nullptr, nullptr, false},
    {"Open", u"開く", true},
    {"ReSave", u"上書き保存", true},
    {nullptr, nullptr, false},
    {"Cut", u"切り取り", false},
    {"Copy", u"ｺﾋﾟｰ", false},
    {"Past", u"貼り付け", false},
    {"Search", u"次を検索 >> 下へ", true},
    {nullptr, nullptr, false},
    {"Run", u"実行 [WYSIWYGｴﾃﾞｨﾀ起動/単一ｺﾝﾊﾟｲﾙ]", true},
    {"TestRun", u"WYSIWYGｴﾃﾞｨﾀ起動 [ﾃｽﾄ]", false},
    {nullptr, nullptr, false},
    {"Tool", u"Tool", true},
    {"Tokusyu", u"特殊文字", true},
    {"Color", u"HTMLｶﾗｰ", true},
    {"Font", u"ﾌｫﾝﾄ", true},
    {nullptr, nullptr, false},
};

// A small picture for a button, drawn from the first letter of its key.
QIcon buttonIcon(const char *key)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(70, 110, 170));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    p.setPen(Qt::white);
    QFont f;
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromLatin1(key, 2));
    return QIcon(pixmap);
}

} // namespace

void HTMLfrm::buildToolBar()
{
    m_toolBar = new QToolBar(QStringLiteral("ToolBar"), this);
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setMovable(false);
    for (const ButtonEntry &b : Buttons) {
        if (!b.key) {
            m_lastSeparator = m_toolBar->addSeparator();
            continue;
        }
        QAction *a = m_toolBar->addAction(buttonIcon(b.key), QString::fromUtf16(b.tip));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setCheckable(qstrcmp(b.key, "Top") == 0);
        // The commands behind the buttons are wired by their own owners.
        a->setEnabled(false);
    }
    m_textFrame = new QLabel(m_toolBar);
    m_textFrame->setObjectName(QStringLiteral("TextFrame"));
    m_textFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_textFrame->setMinimumWidth(Twips::toPixels(1515));
    m_textFrameAction = m_toolBar->addWidget(m_textFrame);
    m_textFrameAction->setVisible(false);
    m_lastSeparator->setVisible(false);
    m_gutter->setLineBox(m_textFrame);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void HTMLfrm::buildStatusBar()
{
    const int widths[5] = {3000, 900, 600, 600, 1200};
    for (int i = 0; i < 5; ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        m_panels[i]->setMinimumWidth(Twips::toPixels(widths[i]));
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusBar()->addPermanentWidget(m_panels[i], i == 0 ? 1 : 0);
    }
    statusBar()->setSizeGripEnabled(false);
}

void HTMLfrm::connectMenuHints()
{
    const QList<QMenu *> all = menuBar()->findChildren<QMenu *>();
    for (QMenu *menu : all) {
        connect(menu, &QMenu::hovered, this, [this, menu](QAction *action) { showMenuHint(menu, action); });
        if (std::find(m_menus.begin(), m_menus.end(), menu) != m_menus.end())
            connect(menu, &QMenu::aboutToHide, this, [this] { showMenuHint(nullptr, nullptr); });
    }
}

void HTMLfrm::showMenuHint(QMenu *menu, QAction *action)
{
    // The hints belong to the main window's own handling.
    if (!sQorv.isSubclassed() || !statusBar()->isVisible() || sQorv.MenuHints == 0)
        return;
    QString hint;
    if (menu && action) {
        const auto top = std::find(m_menus.begin(), m_menus.end(), menu);
        if (top != m_menus.end())
            hint = MenuHints::hint(sQorv.MenuHint, int(top - m_menus.begin()),
                                   int(menu->actions().indexOf(action)));
        else
            hint = MenuHints::captionHint(action->text());
    }
    setPanelText(1, hint);
}

void HTMLfrm::BarSet(int tool, int status, bool toolDkg, int dirTree)
{
    if (tool == 0) {
        if (m_toolBar->parentWidget() != this)
            addToolBar(Qt::TopToolBarArea, m_toolBar);
        m_toolBar->hide();
    } else if (toolDkg) {
        if (!m_toolbar1) {
            m_toolbar1 = new Toolbar1(m_settings, AppVersion::instanceMark(sQorv.InstanceNumber), this);
            m_toolbar1->setAttribute(Qt::WA_DeleteOnClose);
            connect(m_toolbar1, &Toolbar1::dockRequested, this, [this] { dockToolBar(); });
            connect(m_toolbar1, &Toolbar1::activated, this, &HTMLfrm::FormsTopMostRefresh);
        }
        removeToolBar(m_toolBar);
        m_toolbar1->hold(m_toolBar);
        m_toolbar1->show();
    } else {
        if (m_toolBar->parentWidget() != this)
            addToolBar(Qt::TopToolBarArea, m_toolBar);
        m_toolBar->show();
        if (m_toolbar1)
            m_toolbar1->close();
    }
    statusBar()->setVisible(status != 0);
    if (dirTree != 0)
        prepareFolderPane();
    m_dirFrame->setVisible(dirTree != 0);
    m_frameReSise->setVisible(dirTree != 0);
    // The view menu's ticks follow the bars; a floating bar cannot be hidden there.
    const bool floating = tool != 0 && toolDkg;
    m_items.get(QStringLiteral("MenV"), 0)->setChecked(tool != 0);
    m_items.get(QStringLiteral("MenV"), 0)->setEnabled(!floating);
    m_items.get(QStringLiteral("MenV"), 1)->setChecked(status != 0);
    m_items.get(QStringLiteral("MenV"), 2)->setChecked(dirTree != 0);
}

void HTMLfrm::prepareFolderPane()
{
    const QString setting = QStringLiteral("Setting");
    const QStringList filters = FolderFilters::entries(
        m_settings.text(setting, QStringLiteral("UserExt"), FolderFilters::defaultUserExt()),
        m_settings.number(setting, QStringLiteral("FileArcOpen"), 0) != 0);
    const int start = FolderFilters::startIndex(
        m_settings.number(setting, QStringLiteral("ExtIndex"), 0) != 0,
        m_settings.int16(setting, QStringLiteral("ExtIndexNo"), 1), int(filters.size()));
    m_dirFrame->prepare(filters, start, sQorv.NawPath);
    m_dirWidth = Twips::toPixels(m_settings.int32(QStringLiteral("Bar"), QStringLiteral("DirectoryTreeWidth"),
                                                  Twips::fromPixels(m_dirWidth)));
}

void HTMLfrm::wireOwnItems()
{
    for (int i = 0; i < 3; ++i) {
        QAction *item = m_items.get(QStringLiteral("MenV"), i);
        item->setCheckable(true);
        // The handler inverts the tick itself, as the menu command does.
        m_items.wire(QStringLiteral("MenV"), i, this, [this, item, i] {
            item->setChecked(!item->isChecked());
            MenV_Click(i);
        });
    }
    m_items.wire(QStringLiteral("MenV3"), 1, this, [this] { MenV3_Click(1); });
    m_items.wire(QStringLiteral("MenFileM"), 18, this, [this] { close(); });
}

void HTMLfrm::dockToolBar()
{
    sQorv.DkgToolBar = false;
    const QString bar = QStringLiteral("Bar");
    BarSet(m_settings.int16(bar, QStringLiteral("ToolBarShow0"), 1),
           m_settings.int16(bar, QStringLiteral("StatusBar0"), 1), false,
           m_settings.int16(bar, QStringLiteral("DirTree"), 1));
    Form_Resize();
}

void HTMLfrm::SubClassSwitch(int on)
{
    if (on == 1) {
        if (sQorv.isSubclassed())
            return;
        m_lastSeparator->setVisible(true);
        m_textFrameAction->setVisible(true);
        sQorv.MainTextOldProc = 1;
        sQorv.FormOldProc = 1;
        EofMarkReset();
        m_mainText->setHandler(m_proc.get());
        m_mainText->setSubclassed(true);
        Form_Resize();
        m_mainText->refreshGutter();
        return;
    }
    m_gutter->hide();
    m_gutter->ruler()->hide();
    m_lastSeparator->setVisible(false);
    m_textFrameAction->setVisible(false);
    m_mainText->setSubclassed(false);
    sQorv.MainTextOldProc = -1;
    sQorv.FormOldProc = -1;
    Form_Resize();
}

void HTMLfrm::EofMarkReset()
{
    m_gutter->EofMarkReset(sQorv.EofMark, m_window.EofMarkType);
    m_gutter->show();
    m_gutter->ruler()->show();
}

void HTMLfrm::FocusMainText()
{
    m_mainText->setFocus();
    m_mainText->refreshGutter();
}

void HTMLfrm::MenV_Click(int index)
{
    if (countRunningInstances() > 1) {
        NoticeBox::show(this, NoticeBox::Critical, AppVersion::title(),
                        AppVersion::title() +
                            QStringLiteral("が複数起動されている場合は設定が変更できません"));
        return;
    }
    QAction *item = m_items.get(QStringLiteral("MenV"), index);
    if (!item)
        return;
    item->setChecked(!item->isChecked());
    const QString bar = QStringLiteral("Bar");
    m_settings.write(bar, QStringLiteral("DirectoryTreeWidth"),
                     QString::number(Twips::fromPixels(m_dirWidth)));
    const auto tick = [this](int i) { return m_items.get(QStringLiteral("MenV"), i)->isChecked() ? 1 : 0; };
    BarSet(tick(0), tick(1), sQorv.DkgToolBar, tick(2));
    m_settings.write(bar, QStringLiteral("ToolBarShow0"), QString::number(tick(0)));
    m_settings.write(bar, QStringLiteral("StatusBar0"), QString::number(tick(1)));
    m_settings.write(bar, QStringLiteral("DirTree"), QString::number(tick(2)));
    Form_Resize();
}

void HTMLfrm::MenV3_Click(int index)
{
    if (index != 1)
        return;
    Form_Resize();
    update();
    m_mainText->refreshGutter();
}
