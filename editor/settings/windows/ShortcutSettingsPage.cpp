/*
 * Keeps the shortcut rows in m_rows and shows them in a tree view that refresh() rebuilds from
 * them. load() builds the rows; a double click, the delete button and restoring defaults change
 * marks in memory only. store() hands all rows to SendToShortcuts::apply, the step that acts on
 * the marks. View and vector must stay in the same order, because a row is found by its position.
 */
#include "ShortcutSettingsPage.h"

#include "AppVersion.h"
#include "CommonPaths.h"
#include "Folders.h"
#include "SettingsHost.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

ShortcutSettingsPage::ShortcutSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context), m_view(new QTreeWidget(this))
{
    auto *label = new QLabel(explanation(), this);
    label->setObjectName(QStringLiteral("Label28"));
    column()->addWidget(label);
    m_view->setObjectName(QStringLiteral("ShCutView"));
    m_view->setRootIsDecorated(false);
    // The first column has no title; it holds the mark and, for some rows, an icon.
    m_view->setHeaderLabels({QString(), QStringLiteral("ｼｮｰﾄｶｯﾄ名"), QStringLiteral("説明"),
                             QStringLiteral("作成場所"), QStringLiteral("ﾘﾝｸ先")});
    m_view->header()->setSectionsClickable(false);
    column()->addWidget(m_view, 1);
    // The button marks every row "×"; OK then removes the shortcuts, so
    // that nothing is deleted before the user confirms the dialog.
    auto *deleteAll =
        new QPushButton(QStringLiteral("送るﾒﾆｭｰへ作成されているｼｮｰﾄｶｯﾄをすべて削除する"), this);
    deleteAll->setObjectName(QStringLiteral("DelStCutCommand"));
    column()->addWidget(deleteAll);
    connect(deleteAll, &QPushButton::clicked, this, [this] {
        SendToShortcuts::unmarkAll(m_rows);
        refresh();
    });
    // The signal's item and column are not used: the handler works on the current item.
    connect(m_view, &QTreeWidget::itemDoubleClicked, this, &ShortcutSettingsPage::ShCutView_DblClick);
}

QString ShortcutSettingsPage::explanation()
{
    return QStringLiteral("送るﾒﾆｭｰへ 作成可能なｼｮｰﾄｶｯﾄ 一覧\n\n"
                          "項目をﾀﾞﾌﾞﾙｸﾘｯｸすると○・×によって作成を指定できます\n"
                          "○：送るﾒﾆｭｰへｼｮｰﾄｶｯﾄを作成する\n"
                          "×：送るﾒﾆｭｰへ作成されたｼｮｰﾄｶｯﾄを削除する");
}

void ShortcutSettingsPage::load()
{
    SettingsPage::load();
    // The rows are built anew, so marks changed since the last load are dropped.
    m_rows =
        SendToShortcuts::build(file().context().programFolder, Folders::sendToFolder(), AppVersion::title());
    refresh();
}

void ShortcutSettingsPage::store()
{
    SettingsPage::store();
    // The failures of all rows are gathered into one text, so the user gets a single message, and
    // none when the text is empty.
    const QString failures = SendToShortcuts::failureText(SendToShortcuts::apply(m_rows));
    if (!failures.isEmpty())
        context().host.notice(SettingsHost::Notice::Exclamation, failures);
}

void ShortcutSettingsPage::restoreDefaults()
{
    SettingsPage::restoreDefaults();
    SendToShortcuts::unmarkAll(m_rows);
    refresh();
}

void ShortcutSettingsPage::refresh()
{
    // The position is remembered instead of the item, because clear() deletes the items. It is -1
    // when no row is current.
    const int current = m_view->currentItem() ? m_view->indexOfTopLevelItem(m_view->currentItem()) : -1;
    m_view->clear();
    const CommonPaths paths;
    for (const SendToShortcuts::Row &row : m_rows) {
        // Giving the view as parent appends the item, so item n shows m_rows[n].
        auto *item = new QTreeWidgetItem(
            m_view, QStringList{row.mark, row.name, row.description, row.folder, row.target});
        // Only a shortcut that was there when the page was filled has a picture.
        if (row.loaded == SendToShortcuts::wantedMark())
            item->setIcon(0, QIcon(paths.GetFileIcon(SendToShortcuts::shortcutPath(row), 1)));
    }
    if (current >= 0)
        m_view->setCurrentItem(m_view->topLevelItem(current));
}

void ShortcutSettingsPage::ShCutView_DblClick()
{
    // Nothing happens without a selected row.
    QTreeWidgetItem *item = m_view->currentItem();
    if (!item)
        return;
    // The item's position serves as the index into m_rows, which holds only while the view is not
    // sorted or filtered.
    SendToShortcuts::Row &row = m_rows[size_t(m_view->indexOfTopLevelItem(item))];
    SendToShortcuts::flip(row);
    // The mark is the only thing shown that a flip changes here. The icon depends on the loaded
    // mark, so no full refresh is needed.
    item->setText(0, row.mark);
}
