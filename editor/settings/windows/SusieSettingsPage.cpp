/*
 * Lets the user choose a plug-in folder and lists the plug-ins found there. The read-only folder
 * box drives the page: loading, restoring defaults and picking a folder each end in
 * FillPluginList, which rebuilds the list from the text in the box at that moment.
 */
#include "SusieSettingsPage.h"

#include "ClassSusie.h"
#include "SettingsPickers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SusieSettingsPage::SusieSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context)
    : SettingsPage(page, context)
{
    auto *dirLabel = new QLabel(QStringLiteral("Plug-in Directory:"), this);
    dirLabel->setObjectName(QStringLiteral("Label25"));
    column()->addWidget(dirLabel);
    auto *row = new QHBoxLayout;
    m_folder = addKeyText(QStringLiteral("SusieDirText"), SettingId::Susie_Plugin_LoadDirectory, row);
    m_folder->setReadOnly(true);
    auto *pick = new QPushButton(QStringLiteral("..."), this);
    pick->setObjectName(QStringLiteral("SusieSelectCommand"));
    row->addWidget(pick);
    column()->addLayout(row);
    auto *listLabel = new QLabel(QStringLiteral("Loading Plug-in:"), this);
    listLabel->setObjectName(QStringLiteral("Label26"));
    column()->addWidget(listLabel);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("susieList"));
    column()->addWidget(m_list, 1);
    connect(pick, &QPushButton::clicked, this, &SusieSettingsPage::SusieSelectCommand_Click);
}

void SusieSettingsPage::load()
{
    // The base class goes first because FillPluginList reads the folder box, not the setting.
    SettingsPage::load();
    FillPluginList();
}

void SusieSettingsPage::restoreDefaults()
{
    SettingsPage::restoreDefaults();
    FillPluginList();
}

void SusieSettingsPage::FillPluginList()
{
    m_list->clear();
    ClassSusie susie;
    // The folder has to be set before the count is asked for, since the reader starts out knowing
    // nothing of the box.
    susie.setLoadDirectory(m_folder->text());
    for (qint16 i = 0; i < susie.PluginCount(); ++i)
        m_list->addItem(susie.PluginInfo(i, 1));
}

void SusieSettingsPage::SusieSelectCommand_Click()
{
    const auto chosen =
        SettingsPickers::folder(window(), QStringLiteral("Select Plug-in Directory"), m_folder->text());
    // With no folder chosen, the box and the list stay as they were.
    if (!chosen)
        return;
    m_folder->setText(*chosen);
    m_folder->selectAll();
    FillPluginList();
    m_folder->setFocus();
}
