#include "EditorSettingFrm.h"

#include "SettingsPages.h"
#include "SettingValues.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int PageRole = Qt::UserRole;

const SettingKeys::Key &backUpKey()
{
    return SettingsFile::key("Path", QStringLiteral("UserBackUp"));
}

} // namespace

EditorSettingFrm::EditorSettingFrm(const SettingsFile &file, QWidget *parent)
    : QDialog(parent), m_file(file), m_tree(new QTreeWidget(this)), m_pages(new QStackedWidget(this)),
      m_description(new QLabel(QStringLiteral("**"), this))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    m_tree->setObjectName(QStringLiteral("TreeView"));
    m_tree->setHeaderHidden(true);
    m_pages->setObjectName(QStringLiteral("Page"));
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
    right->addWidget(m_pages, 1);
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
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { showNode(item); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { showNode(item); });
    m_tree->setCurrentItem(m_tree->topLevelItem(0)->child(0));
}

void EditorSettingFrm::buildTree()
{
    QTreeWidgetItem *parent = nullptr;
    for (const SettingsPages::Page &page : SettingsPages::pages()) {
        if (!parent || parent->data(0, PageRole).toString() != page.parentKey) {
            parent = new QTreeWidgetItem(m_tree, QStringList{page.parentText});
            parent->setData(0, PageRole, page.parentKey);
        }
        auto *child = new QTreeWidgetItem(parent, QStringList{page.text});
        child->setData(0, PageRole, page.key);
        m_pages->addWidget(buildPage(page.key, page.caption));
    }
    // The shortcut pages stay folded.
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = m_tree->topLevelItem(i);
        top->setExpanded(top->data(0, PageRole).toString() != u"REG_SETTING");
    }
}

QWidget *EditorSettingFrm::buildPage(const QString &pageKey, const QString &caption)
{
    auto *frame = new QGroupBox(caption);
    frame->setObjectName(QStringLiteral("Page_") + pageKey);
    auto *column = new QVBoxLayout(frame);
    for (const SettingsPages::Check &check : SettingsPages::checks()) {
        if (check.pageKey != pageKey)
            continue;
        auto *box = new QCheckBox(check.caption, frame);
        box->setObjectName(QStringLiteral("CheckE_%1").arg(check.index));
        column->addWidget(box);
        m_checks[check.index] = {box, false, &SettingsFile::key(check.section, check.name)};
    }
    if (pageKey == u"PATH") {
        column->addWidget(new QLabel(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾌｫﾙﾀﾞ"), frame));
        m_backUp = new QLineEdit(frame);
        m_backUp->setObjectName(QStringLiteral("BackUpText"));
        column->addWidget(m_backUp);
    }
    column->addStretch();
    return frame;
}

void EditorSettingFrm::load()
{
    for (auto &[index, bound] : m_checks) {
        // A stored text that is no number leaves the box as designed.
        bool ok = false;
        const int value = m_file.read(*bound.key).trimmed().toInt(&ok);
        if (ok && value >= 0 && value <= 1)
            bound.box->setChecked(value == 1);
        bound.loaded = bound.box->isChecked();
    }
    m_backUpLoaded = SettingValues::backupFolderShown(m_file.read(backUpKey()));
    m_backUp->setText(m_backUpLoaded);
}

void EditorSettingFrm::showNode(QTreeWidgetItem *item)
{
    if (!item || !item->parent())
        return;
    const QString key = item->data(0, PageRole).toString();
    const auto &pages = SettingsPages::pages();
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].key == key) {
            m_pages->setCurrentIndex(int(i));
            m_description->setText(pages[i].caption);
        }
    }
    setWindowTitle(SettingsPages::caption(item->text(0)));
}

QCheckBox *EditorSettingFrm::check(int index) const
{
    const auto it = m_checks.find(index);
    return it == m_checks.end() ? nullptr : it->second.box;
}

void EditorSettingFrm::applyAndClose()
{
    for (const auto &[index, bound] : m_checks) {
        if (bound.box->isChecked() != bound.loaded)
            m_file.write(*bound.key, SettingValues::switchText(bound.box->isChecked()));
    }
    const QString backUp = SettingValues::backupFolderShown(m_backUp->text());
    if (backUp != m_backUpLoaded)
        m_file.write(backUpKey(), backUp);
    accept();
}

void EditorSettingFrm::restoreDefaults()
{
    for (auto &[index, bound] : m_checks)
        bound.box->setChecked(
            SettingValues::switchOn(SettingKeys::defaultValue(*bound.key, m_file.context()), false));
    m_backUp->setText(SettingValues::noBackup());
}
