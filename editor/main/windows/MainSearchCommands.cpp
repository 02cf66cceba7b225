/*
 * Carries out the main window's search, text statistics and URL extraction commands. install binds
 * them, and those served by SearEdit_Click are told apart by their position in a table. The menu
 * searches take their word from m_searchStr, filled from the selection or a prompt, and pass it to
 * SearchWord, which moves through the box and reports a miss. The search window is given a pointer
 * to the same word, so the two ways of searching share it.
 */
#include "MainSearchCommands.h"

#include "AppVersion.h"
#include "BoxSearch.h"
#include "Commands.h"
#include "CommonShell.h"
#include "CommonText.h"
#include "Documents.h"
#include "EditControl.h"
#include "FolderPane.h"
#include "InstanceLog.h"
#include "LineIndexFrm.h"
#include "MainBoxAids.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainStatusBar.h"
#include "MainTagHints.h"
#include "NoticeBox.h"
#include "SearchTexts.h"
#include "SearFrm.h"
#include "TextConversions.h"
#include "TextSearch.h"
#include "URLFrm.h"

#include <QApplication>
#include <QInputDialog>
#include <QLocale>
#include <QStatusBar>

MainSearchCommands::MainSearchCommands(QWidget *window, EditControl *mainText, MainStatusBar &statusBar,
                                       MainSettings &settings, InstanceLog &instanceLog, Documents &documents,
                                       MainTagHints &tagHints, MainBoxAids &boxAids, QObject *parent)
    : QObject(parent), m_window(window), m_mainText(mainText), m_statusBar(statusBar), m_settings(settings),
      m_instanceLog(instanceLog), m_documents(documents), m_tagHints(tagHints), m_boxAids(boxAids)
{}

MainSearchCommands *MainSearchCommands::install(QWidget *window, EditControl *mainText, Commands &commands,
                                                FolderPane *folderPane, MainStatusBar &statusBar,
                                                MainSettings &settings, InstanceLog &instanceLog,
                                                Documents &documents, MainTagHints &tagHints,
                                                MainBoxAids &boxAids)
{
    auto *made = new MainSearchCommands(window, mainText, statusBar, settings, instanceLog, documents,
                                        tagHints, boxAids, window);
    // The position in this table is the index SearEdit_Click switches on: FindUp is 1, FindDown is
    // 2 and ByteCount is 6. Reordering it means changing the switch and the test for 5 below as
    // well.
    const CommandId ids[] = {CommandId::SearchTerm,       CommandId::FindUp,   CommandId::FindDown,
                             CommandId::SearchProperties, CommandId::FindLine, CommandId::CharacterIndex,
                             CommandId::ByteCount};
    for (int i = 0; i < int(std::size(ids)); ++i) {
        std::function<bool()> available;
        // CharacterIndex and ByteCount show their result only in the status bar, so they are
        // offered only while it is not hidden. isHidden tells whether the bar itself was switched
        // off and, unlike a test for visibility, is not affected by a hidden main window.
        if (i >= 5)
            available = [bar = statusBar.bar()] { return !bar->isHidden(); };
        // The index is captured by value, since the loop variable is gone when the command runs.
        commands.bind(
            ids[i], made, [made, i] { made->SearEdit_Click(i); }, available);
    }
    commands.bind(CommandId::PopupSearch, made, [made] { made->searchWindow()->showKeepingText(); });
    commands.bind(CommandId::FolderGrep, made,
                  [made, folderPane] { made->searchWindow()->OpenGrep(folderPane->folder()); });
    commands.bind(CommandId::FileOpenUrl, made, [made] { made->showUrlExtraction(QString()); });
    // Shared by the handler and the availability test, so both agree on what counts as a file. A
    // null pane gives an empty name, the same as no selection.
    const auto selectedFile = [folderPane] {
        const FolderPane *pane = folderPane;
        return pane ? pane->selectedFile() : QString();
    };
    commands.bind(
        CommandId::ListExtractUrls, made, [made, selectedFile] { made->showUrlExtraction(selectedFile()); },
        [selectedFile] { return !selectedFile().isEmpty(); });
    return made;
}

int MainSearchCommands::menuMode() const
{
    // Only the value 1 asks for an exact match; other values search folded.
    return MainSettingKeys(m_settings).number(SettingId::SearLU) == 1 ? TextSearch::Exact
                                                                      : TextSearch::Folded;
}

bool MainSearchCommands::SearchWord(int mode, bool upward, bool alert)
{
    EditControl *box = m_mainText;
    const bool found = BoxSearch::find(box, m_searchStr, mode, upward);
    // The tag hint is hidden whether or not the word was found.
    m_tagHints.seTagHide();
    if (found) {
        box->refreshGutter();
    } else if (alert) {
        QApplication::beep();
        m_statusBar.notice(SearchTexts::notFoundStatus(m_searchStr));
    }
    return found;
}

bool MainSearchCommands::SearchInput()
{
    EditControl *box = m_mainText;
    // The selection replaces the remembered word before the prompt opens, so it stays remembered
    // even when the prompt is cancelled. A typed answer is stored only when it is confirmed and
    // not empty.
    if (box->selLength() > 0)
        m_searchStr = box->selText();
    bool ok = false;
    const QString answer = QInputDialog::getText(m_window, QStringLiteral("検索語句の入力"),
                                                 QStringLiteral("検索語句を入力して下さい"),
                                                 QLineEdit::Normal, m_searchStr, &ok);
    if (!ok || answer.isEmpty())
        return false;
    m_searchStr = answer;
    return true;
}

SearFrm *MainSearchCommands::searchWindow()
{
    // m_searFrm is a QPointer, so it reads as null once the window has been destroyed, and the
    // next call builds a new one with a fresh host.
    if (!m_searFrm) {
        SearFrm::Host host;
        host.box = m_mainText;
        host.documents = &m_documents;
        host.settingsPath = m_settings.path();
        host.searchStr = &m_searchStr;
        // The number is padded to two digits: 3 gives "#03", 12 gives "#12" and 123 gives "#123".
        host.instanceMark = QStringLiteral("#%1").arg(m_instanceLog.number(), 2, 10, QLatin1Char('0'));
        host.programTitle = AppVersion::title();
        m_searFrm = new SearFrm(host, m_window);
        // finished is emitted for accepting and rejecting alike, so the focus goes back to the box
        // either way.
        connect(m_searFrm, &QDialog::finished, m_window, [this] { m_boxAids.FocusMainText(); });
    }
    return m_searFrm;
}

void MainSearchCommands::SearEdit_Click(int index)
{
    EditControl *box = m_mainText;
    switch (index) {
    case 0:
        // This command always asks, even when a word is remembered, and then searches downward.
        if (SearchInput())
            SearchWord(menuMode(), false, true);
        break;
    case 1:
    case 2:
        // The selection comes first, then the remembered word, and the prompt appears only when
        // both are empty. Cancelling that prompt ends the command without a search.
        if (box->selLength() > 0)
            m_searchStr = box->selText();
        else if (m_searchStr.isEmpty() && !SearchInput())
            break;
        // Index 1 searches upward and index 2 downward.
        SearchWord(menuMode(), index == 1, true);
        break;
    case 3:
        searchWindow()->Show2(0);
        break;
    case 4: {
        LineIndexFrm frm(box, m_window);
        // The window lives on the stack and exec blocks until it closes, so the callbacks may
        // capture it and this object directly.
        frm.statusMessage = [this](const QString &text) { m_statusBar.notice(text); };
        frm.warn = [&frm](const QString &text) {
            NoticeBox::show(&frm, NoticeBox::Warning, AppVersion::title(), text);
        };
        frm.exec();
        break;
    }
    case 5:
        box->setSelStart(box->selStart());
        m_statusBar.setText(
            1, QStringLiteral("%1(ｲﾝﾃﾞｯｸｽ) / %2(総ｲﾝﾃﾞｯｸｽ)").arg(box->selStart()).arg(box->textLength()));
        break;
    case 6: {
        // Counts the selection when there is one, otherwise the whole text; the wording of the
        // message follows the same choice.
        const bool selection = box->selLength() > 0;
        const qint64 bytes = CommonText().GetTextByte(selection ? box->selText() : box->text());
        // Digits grouped by threes with commas whatever the desktop's
        // language: "1.50ｷﾛﾊﾞｲﾄ (1,500ﾊﾞｲﾄ)".
        QLocale grouped = QLocale::c();
        // The C locale leaves out group separators by default, and the default number options turn
        // them back on.
        grouped.setNumberOptions(QLocale::DefaultNumberOptions);
        // A kilobyte is 1000 bytes here, not 1024, so 2048 bytes show as 2.05 and 2,048.
        m_statusBar.setText(
            1, (selection ? QStringLiteral("ｾﾙのﾃｷｽﾄｻｲｽﾞは ") : QStringLiteral("現在のﾃｷｽﾄの総ｻｲｽﾞは ")) +
                   QStringLiteral("%1ｷﾛﾊﾞｲﾄ (%2ﾊﾞｲﾄ) です")
                       .arg(grouped.toString(double(bytes) / 1000, 'f', 2), grouped.toString(bytes)));
        break;
    }
    default:
        break;
    }
}

void MainSearchCommands::showUrlExtraction(const QString &file)
{
    // A false answer to the save question stops here, before any window is built.
    if (!m_documents.FileReEditReturn(QStringLiteral("URLを抽出して開く")))
        return;
    URLFrm window(m_documents, m_window);
    window.narrow = TextConversions::toHalfWidth;
    // The menu command passes an empty name and leaves the window's own source as it is; only the
    // folder pane's command presets a file.
    if (!file.isEmpty())
        window.setDefFile(file);
    CommonShell().ShowModalWindow(&window, m_window);
}
