#include "MainAsciiArtCommands.h"

#include "AppVersion.h"
#include "AsciiArtPage.h"
#include "ClassCommon.h"
#include "Commands.h"
#include "EditControl.h"
#include "Folders.h"
#include "HTMLfrm.h"
#include "MainParts.h"
#include "MainPreviewCommands.h"
#include "NoticeBox.h"
#include "TemporaryPage.h"

MainAsciiArtCommands::MainAsciiArtCommands(const MainParts &parts) : QObject(parts.window), m_parts(parts)
{
    showPage = [this](const QString &page) {
        if (auto *preview = m_parts.window->findChild<MainPreviewCommands *>())
            preview->view(page);
    };
}

MainAsciiArtCommands::~MainAsciiArtCommands() = default;

MainAsciiArtCommands *MainAsciiArtCommands::install(const MainParts &parts)
{
    auto *commands = new MainAsciiArtCommands(parts);
    parts.commands->bind(CommandId::AsciiArtPreview, commands, [commands] { commands->Preview2chText(); });
    return commands;
}

QString MainAsciiArtCommands::pagePath() const
{
    return m_pagePath;
}

void MainAsciiArtCommands::Preview2chText()
{
    const ClassCommon common;
    QString pageTemplate;
    const bool haveTemplate = common.ReadTextFile(
        AsciiArtPage::templatePath(Folders::programFolder() + QStringLiteral("/DataFiles")), pageTemplate);
    const QString page = AsciiArtPage::page(m_parts.mainText->text(),
                                            haveTemplate ? std::optional(pageTemplate) : std::nullopt,
                                            QDateTime::currentDateTime(), common.GetUserName());
    // The page goes where the settings name the temporary page file.
    const QString path = MainPreviewCommands::temporaryPagePath(m_parts);
    if (!TemporaryPage::writeFile(path, page)) {
        NoticeBox::show(m_parts.window, NoticeBox::Critical, AppVersion::title(),
                        path + QStringLiteral(" が作成せきません"));
        return;
    }
    m_pagePath = path;
    showPage(m_pagePath);
}
