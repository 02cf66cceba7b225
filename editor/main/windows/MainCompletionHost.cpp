/*
 * Answers completion's requests by passing them to the main window's parts: the box, the document
 * host, the settings, the status bar and the tag hints. It keeps no copies of their state, so each
 * answer reflects the moment of the call. The only link set after construction is the controller,
 * which is needed for tag analysis alone.
 */
#include "MainCompletionHost.h"

#include "AppVersion.h"
#include "CompletionController.h"
#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorSettings.h"
#include "HintLabel.h"
#include "MainDocumentHost.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "MainStatusBar.h"
#include "MainTagHints.h"
#include "NoticeBox.h"
#include "Twips.h"

EditControl *MainCompletionHost::completionBox() const
{
    return m_mainText;
}

bool MainCompletionHost::isDocumentReadOnly() const
{
    return m_documentHost.document().isReadOnly();
}

QString MainCompletionHost::completionSetting(const SettingKeys::Key &key) const
{
    return MainSettingKeys(m_settings).text(key);
}

CompletionSwitches MainCompletionHost::completionSwitches() const
{
    // A snapshot: a caller that keeps the structure does not see later changes of the settings or
    // the document kind.
    CompletionSwitches switches;
    switches.htmlNAV = EditorSettings::program().number(SettingId::htmlNAV);
    switches.htmlNAVkeyB = EditorSettings::program().number(SettingId::htmlNAVkeyB);
    switches.htmlNAVkeyB_AUTO = EditorSettings::program().number(SettingId::htmlNAVkeyB_AUTO);
    switches.documentKind = m_documentHost.document().kind();
    switches.trpString = EditorSettings::program().text(SettingId::TrpString);
    return switches;
}

int MainCompletionHost::keyDownMark() const
{
    return m_mainText->keyMark();
}

void MainCompletionHost::setKeyDownMark(int mark)
{
    // The mark is stored in the box itself, so a value set here is the one the box's own handlers
    // find.
    m_mainText->setKeyMark(mark);
}

QString MainCompletionHost::tabToSpace(const QString &text) const
{
    return m_documents.TabToSpace(text);
}

void MainCompletionHost::insertEditText(const QString &text)
{
    EditBoxUtilities::InsertEditText(m_documents, m_mainText, text, true, true);
}

void MainCompletionHost::messageToStatusBar(const QString &text)
{
    m_statusBar.notice(text);
}

void MainCompletionHost::reportFailure(const QString &text)
{
    // No parent: the main window may be closing.
    NoticeBox::show(nullptr, NoticeBox::Warning, AppVersion::title(), text);
}

void MainCompletionHost::setStatusText(const QString &text)
{
    // Writes straight to panel 1, whereas messageToStatusBar() goes through the status bar's
    // notice().
    m_statusBar.setText(1, text);
}

void MainCompletionHost::seTagHide()
{
    m_tagHints.seTagHide();
}

bool MainCompletionHost::seTagHintPriSet()
{
    // The result is passed on unchanged; the tag hint command reports false as a caret outside any
    // tag.
    return m_tagHints.seTagHintPriSet();
}

void MainCompletionHost::tipComments(const QString &text)
{
    m_tagHints.TipComments(text);
}

void MainCompletionHost::setHintLabelTag(const QString &tag)
{
    m_tagHints.label()->setTag(tag);
}

int MainCompletionHost::hintLabelHeight() const
{
    const HintLabel *label = m_tagHints.label();
    // A hidden label takes no room and counts as 0; a visible one is measured in pixels and
    // converted, so callers must reckon in twips.
    return label->isVisible() ? Twips::fromPixels(label->height()) : 0;
}

QWidget *MainCompletionHost::mainWindow() const
{
    return m_window;
}

void MainCompletionHost::tagAnalyse()
{
    // The controller is built on this host, so the pointer is null until setController() is
    // called; a request before that does nothing.
    if (m_controller)
        m_controller->tagAnalyse();
}

QString MainCompletionHost::documentPath() const
{
    return m_documentHost.documentPath();
}
