/*
 * Assembles the settings dialog from the page table in SettingsPages: tree nodes on the left and a
 * stack of page widgets on the right, tied together by a key on each node and a frame number on
 * each page. The constructor builds the pages, loads them and then connects the tree, so no page
 * is displayed before its controls are filled. From then on showNode follows the tree's current
 * item. The pages share m_context, which gives them the host and the loading flag. OK walks over
 * the pages to store them, and the reset button asks each for its defaults.
 */
#include "EditorSettingFrm.h"

#include "BusyPointer.h"
#include "EditorSettings.h"
#include "SettingsPageFactory.h"
#include "SettingsPages.h"
#include "StandaloneSettingsHost.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A page node carries its page key under this role and a category node its parent key. showNode
// tells them apart by whether SettingsPages knows the key as a page.
constexpr int PageRole = Qt::UserRole;

// A caller's host wins; otherwise a standalone one is created and left in own, which keeps it
// alive for the returned reference. The constructor passes m_ownHost here while it initialises
// m_context, so m_ownHost must stay declared before m_context.
SettingsHost &hostOf(SettingsHost *host, std::unique_ptr<SettingsHost> &own)
{
    if (!host)
        own = std::make_unique<StandaloneSettingsHost>();
    return host ? *host : *own;
}

} // namespace

EditorSettingFrm::EditorSettingFrm(const SettingsFile &file, SettingsHost *host, QWidget *parent)
    : QDialog(parent), m_context{file, hostOf(host, m_ownHost), this}, m_tree(new QTreeWidget(this)),
      m_frames(new QStackedWidget(this)), m_description(new QLabel(QStringLiteral("**"), this))
{
    BusyPointer busy;
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    m_tree->setObjectName(QStringLiteral("TreeView"));
    m_tree->setHeaderHidden(true);
    m_frames->setObjectName(QStringLiteral("Page"));
    m_description->setObjectName(QStringLiteral("KEIKOKULabel"));

    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *cancel = new QPushButton(QStringLiteral("&Calsel"), this);
    auto *reset = new QPushButton(QStringLiteral("設定の初期化"), this);
    ok->setObjectName(QStringLiteral("SttingHotButton_0"));
    cancel->setObjectName(QStringLiteral("SttingHotButton_1"));
    reset->setObjectName(QStringLiteral("SttingHotButton_2"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &EditorSettingFrm::applyAndClose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &EditorSettingFrm::restoreDefaults);

    auto *right = new QVBoxLayout;
    right->addWidget(m_frames, 1);
    right->addWidget(m_description);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(reset);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_tree);
    layout->addLayout(right, 1);

    buildTree();
    load();
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { showNode(item); });
    connect(m_tree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem *item) {
        // Folding a category hides the page of its node that was shown.
        QTreeWidgetItem *current = m_tree->currentItem();
        // Selecting the category sends currentItemChanged, which calls showNode, so the other
        // branch alone calls it directly.
        if (current && current->parent() == item)
            m_tree->setCurrentItem(item);
        else
            showNode(current);
    });
    // Needs at least one category with one page. The direct showNode call after it covers the case
    // that this item is already current, where the tree sends no signal.
    m_tree->setCurrentItem(m_tree->topLevelItem(0)->child(0));
    showNode(m_tree->currentItem());
}

EditorSettingFrm::~EditorSettingFrm() = default;

void EditorSettingFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A fixed dialog frame, at the size that holds the largest page; the
    // layout no longer widens its lower limit afterwards.
    if (minimumSize() != maximumSize()) {
        // The first showing fixes the size; after that the minimum equals the maximum and later
        // showings skip this.
        layout()->setSizeConstraint(QLayout::SetNoConstraint);
        setFixedSize(size());
    }
}

void EditorSettingFrm::buildTree()
{
    const auto &pages = SettingsPages::pages();
    m_pages.assign(pages.size(), nullptr);
    QTreeWidgetItem *parent = nullptr;
    for (const SettingsPages::Page &page : pages) {
        // A new category starts whenever the parent key differs from that of the page before, so
        // the pages of one category must stand next to each other in the table, or the category
        // appears twice.
        if (!parent || parent->data(0, PageRole).toString() != page.parentKey) {
            parent = new QTreeWidgetItem(m_tree, QStringList{page.parentText});
            parent->setData(0, PageRole, page.parentKey);
            parent->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
        }
        auto *child = new QTreeWidgetItem(parent, QStringList{page.text});
        child->setData(0, PageRole, page.key);
        child->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        // Frame numbers must run from 0 to the page count minus 1 without repeats; a slot left
        // unfilled would stay null and be dereferenced in load().
        m_pages[size_t(page.frame)] = SettingsPageFactory::create(page, m_context);
    }
    // The frames sit in the stack by their index; the last, empty one is
    // shown while a category is chosen.
    for (SettingsPage *page : m_pages)
        m_frames->addWidget(page);
    // With 3 pages the frames take the indices 0 to 2 and this one gets 3, which showNode reaches
    // as count() - 1.
    m_frames->addWidget(new QWidget(m_frames));
    // The shortcut pages stay folded.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        top->setExpanded(top->data(0, PageRole).toString() != u"REG_SETTING");
    }
}

void EditorSettingFrm::load()
{
    // The flag stays set through both passes, so change handlers can tell a value being loaded
    // from a click by the user. loadFinished runs once every page has its values, so it may rely
    // on other pages' controls too.
    m_context.loading = true;
    for (SettingsPage *page : m_pages)
        page->load();
    for (SettingsPage *page : m_pages)
        page->loadFinished();
    m_context.loading = false;
}

void EditorSettingFrm::showNode(QTreeWidgetItem *item)
{
    // A null item is treated like a category.
    const SettingsPages::Page *page =
        item ? SettingsPages::page(item->data(0, PageRole).toString()) : nullptr;
    if (!page) {
        m_frames->setCurrentIndex(m_frames->count() - 1);
        setWindowTitle(SettingsPages::categoryCaption());
        m_description->setText(SettingsPages::categoryDescription());
        return;
    }
    m_description->setText(page->description);
    m_frames->setCurrentIndex(page->frame);
    // The stack switches first, so the page is the current frame when shown() runs. This can
    // happen repeatedly for the same page, for example after another category is folded.
    m_pages[size_t(page->frame)]->shown();
    setWindowTitle(SettingsPages::caption(page->parentText + QLatin1Char('\\') + page->text));
}

QCheckBox *EditorSettingFrm::check(int index) const
{
    // The search covers the whole dialog, so the box is found on whichever page holds it, visible
    // or not.
    return findChild<QCheckBox *>(QStringLiteral("CheckE_%1").arg(index));
}

SettingsPage *EditorSettingFrm::page(int frame) const
{
    return frame >= 0 && size_t(frame) < m_pages.size() ? m_pages[size_t(frame)] : nullptr;
}

void EditorSettingFrm::applyAndClose()
{
    {
        BusyPointer busy;
        // The windows that follow a running value see the whole OK at once,
        // one change for each value, not the pages one after the other.
        EditorSettings &running = m_context.host.settings();
        running.beginBatch();
        for (const SettingsPages::Page &page : SettingsPages::pages())
            m_pages[size_t(page.frame)]->store();
        running.endBatch();
        // The batch is closed before the host applies the settings, and the inner scope ends
        // before accept(), so the BusyPointer object is gone when the dialog closes.
        m_context.host.applySettings();
    }
    accept();
}

void EditorSettingFrm::restoreDefaults()
{
    // The loading flag is left clear here, so change handlers respond as they do to the user's own
    // changes.
    for (const SettingsPages::Page &page : SettingsPages::pages())
        m_pages[size_t(page.frame)]->restoreDefaults();
}
