/*
 * Turns the text of the editing box into an HTML page, writes it to the temporary page file and
 * passes the path to showPage. The page builder gets the text, an optional template from the data
 * folder, the current time and the user name.
 */
#include "MainAsciiArtCommands.h"

#include "AppVersion.h"
#include "AsciiArtPage.h"
#include "ClassCommon.h"
#include "Commands.h"
#include "EditControl.h"
#include "Folders.h"
#include "MainPreviewCommands.h"
#include "NoticeBox.h"
#include "TemporaryPage.h"

MainAsciiArtCommands::MainAsciiArtCommands(QWidget *window, EditControl *mainText,
                                           MainPreviewCommands &preview)
    : QObject(window), m_window(window), m_mainText(mainText), m_preview(preview)
{
    // A default that can be replaced: Preview2chText() calls whatever showPage holds at that
    // moment.
    showPage = [this](const QString &page) { m_preview.view(page); };
}

MainAsciiArtCommands::~MainAsciiArtCommands() = default;

MainAsciiArtCommands *MainAsciiArtCommands::install(QWidget *window, EditControl *mainText,
                                                    Commands &commands, MainPreviewCommands &preview)
{
    // The window becomes the QObject parent and deletes the object, so the caller must not.
    auto *made = new MainAsciiArtCommands(window, mainText, preview);
    commands.bind(CommandId::AsciiArtPreview, made, [made] { made->Preview2chText(); });
    return made;
}

QString MainAsciiArtCommands::pagePath() const
{
    return m_pagePath;
}

void MainAsciiArtCommands::Preview2chText()
{
    const ClassCommon common;
    QString pageTemplate;
    // An unreadable template is no failure: the page builder then gets nullopt instead of a text.
    const bool haveTemplate = common.ReadTextFile(
        AsciiArtPage::templatePath(Folders::programFolder() + QStringLiteral("/DataFiles")), pageTemplate);
    const QString page =
        AsciiArtPage::page(m_mainText->text(), haveTemplate ? std::optional(pageTemplate) : std::nullopt,
                           QDateTime::currentDateTime(), common.GetUserName());
    // The page goes where the settings name the temporary page file.
    const QString path = m_preview.temporaryPagePath();
    if (!TemporaryPage::writeFile(path, page)) {
        NoticeBox::show(m_window, NoticeBox::Critical, AppVersion::title(),
                        path + QStringLiteral(" が作成せきません"));
        return;
    }
    // Set only after a successful write, so a failed preview leaves pagePath() at the previous
    // page.
    m_pagePath = path;
    showPage(m_pagePath);
}
