/*
 * Keeps a candidate list in memory and mirrors it in a tree view. Loading reads the list and
 * refresh rebuilds the view from it; a change of row or a click goes through rowClicked, which
 * stores the index in the list and lets the derived page fill its boxes. The two buttons change
 * the list and then run refresh and rowClicked, so view, boxes and captions follow the list's
 * selection. A derived page must call addListAndButtons before anything else here runs, as the
 * view and button pointers are null until then.
 */
#include "CandidateSettingsPage.h"

#include "AppVersion.h"
#include "CandidateIcons.h"
#include "CandidateListWriter.h"
#include "CaretTag.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString dataFolder(const SettingsFile &file)
{
    return file.context().programFolder + QStringLiteral("/DataFiles");
}

} // namespace

CandidateSettingsPage::CandidateSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context,
                                             CandidateList::Kind kind)
    : SettingsPage(page, context), m_list(kind)
{}

QString CandidateSettingsPage::registerIdle()
{
    return QStringLiteral("登録.再登録");
}

QString CandidateSettingsPage::registerCaption(const QString &name)
{
    return u'\'' + name + QStringLiteral("' の登録.再登録");
}

QString CandidateSettingsPage::deleteCaption(const QString &name)
{
    return u'\'' + name + QStringLiteral("' の削除");
}

void CandidateSettingsPage::addListAndButtons(const QString &viewName, const QStringList &headers,
                                              const QString &buttonArray)
{
    m_view = new QTreeWidget(this);
    m_view->setObjectName(viewName);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setHeaderLabels(headers);
    // The headers are no buttons: the list keeps the order of its file.
    m_view->header()->setSectionsClickable(false);
    column()->addWidget(m_view, 1);

    auto *buttons = new QHBoxLayout;
    m_register = new QPushButton(QStringLiteral("登録"), this);
    m_register->setObjectName(buttonArray + QStringLiteral("_0"));
    m_delete = new QPushButton(QStringLiteral("削除"), this);
    m_delete->setObjectName(buttonArray + QStringLiteral("_1"));
    // Nothing can be registered before the boxes name it.
    m_register->setEnabled(false);
    buttons->addWidget(m_register);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    column()->addLayout(buttons);

    // Clearing and refilling the view also changes the current item. Without the flag, rowClicked
    // would then overwrite the list's selection before refresh could restore it.
    connect(m_view, &QTreeWidget::currentItemChanged, this, [this] {
        if (!m_refreshing)
            rowClicked();
    });
    // Clicking the row that is already current changes no item, so this signal is what copies it
    // into the boxes again after they were edited.
    connect(m_view, &QTreeWidget::itemClicked, this, [this] { rowClicked(); });
    connect(m_register, &QPushButton::clicked, this, &CandidateSettingsPage::registerClicked);
    connect(m_delete, &QPushButton::clicked, this, &CandidateSettingsPage::deleteClicked);
}

void CandidateSettingsPage::load()
{
    SettingsPage::load();
    m_list.load(QDir(dataFolder(file())).filePath(CandidateList::fileName(m_list.kind())));
    refresh();
}

void CandidateSettingsPage::store()
{
    SettingsPage::store();
    CandidateListWriter::write(m_list, dataFolder(file()));
}

void CandidateSettingsPage::shown()
{
    rowClicked();
}

void CandidateSettingsPage::refresh()
{
    m_refreshing = true;
    m_view->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(m_list.count());
    for (const CandidateList::Row &row : m_list.rows()) {
        auto *item = new QTreeWidgetItem;
        item->setText(0, row.text);
        item->setIcon(0, CandidateIcons::icon(row.picture));
        // A view with a single header takes just the text and the icon.
        if (m_view->columnCount() > 1) {
            item->setText(1, row.explain);
            item->setText(2, row.third);
        }
        items.append(item);
    }
    // Items go in by list order, so a top-level index in the view is also the row index in the
    // list; selecting relies on this.
    m_view->addTopLevelItems(items);
    if (m_list.selected() >= 0) {
        QTreeWidgetItem *item = m_view->topLevelItem(m_list.selected());
        m_view->setCurrentItem(item);
        m_view->scrollToItem(item);
    }
    m_refreshing = false;
}

void CandidateSettingsPage::rowClicked()
{
    QTreeWidgetItem *item = m_view->currentItem();
    // With no current item the list gets -1, and the delete button loses its name and is disabled
    // below.
    m_list.select(item ? m_view->indexOfTopLevelItem(item) : -1);
    if (m_list.selected() < 0) {
        m_delete->setText(QStringLiteral("削除"));
        m_delete->setEnabled(false);
        return;
    }
    const CandidateList::Row &row = m_list.row(m_list.selected());
    // On the attribute page this changes the name box, whose signal updates the register button as
    // well.
    showRow(row);
    m_delete->setText(deleteCaption(row.text));
    m_delete->setEnabled(true);
}

void CandidateSettingsPage::registerClicked()
{
    // The four outcomes with a message return early, so the boxes keep what was typed for
    // correction. A refusal shows no message and, like a success, refills the boxes from the
    // selected row.
    switch (registerBoxes(m_list)) {
    case CandidateRegistration::Outcome::Mismatch:
        QMessageBox::warning(this, AppVersion::title(), QStringLiteral("ﾀｸﾞ名とHTMLﾀｸﾞが一致していません"));
        return;
    case CandidateRegistration::Outcome::Unwritable:
        QMessageBox::warning(this, AppVersion::title(),
                             QStringLiteral("改行や保存できない文字、前後の空白を含む項目は登録できません"));
        return;
    case CandidateRegistration::Outcome::KeywordPrefix:
        QMessageBox::warning(
            this, AppVersion::title(),
            QStringLiteral("!! で始まる名前は属性として登録できません (ｷｰﾜｰﾄﾞを選んで下さい)"));
        return;
    case CandidateRegistration::Outcome::EventPrefix:
        QMessageBox::warning(this, AppVersion::title(), QStringLiteral("ｲﾍﾞﾝﾄ名は on で始めて下さい"));
        return;
    case CandidateRegistration::Outcome::Refused:
    case CandidateRegistration::Outcome::Registered:
        break;
    }
    refresh();
    rowClicked();
}

void CandidateSettingsPage::deleteClicked()
{
    CandidateRegistration::deleteSelected(m_list);
    // The view is rebuilt first, because rowClicked takes its index from the view's current item.
    refresh();
    rowClicked();
}

void CandidateSettingsPage::followName(const QString &name, bool complete)
{
    m_register->setEnabled(complete);
    m_register->setText(complete ? registerCaption(name) : registerIdle());
}

void CandidateSettingsPage::trimBox(QLineEdit *box)
{
    // The text is set back only when it differs, since setText moves the cursor to the end and
    // signals a change: " div" becomes "div", while "div" is left alone.
    const QString trimmed = CaretTag::trimBlanks(box->text()).toString();
    if (trimmed != box->text())
        box->setText(trimmed);
}
