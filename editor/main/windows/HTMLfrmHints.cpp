// The main window's completion wiring, tag hint and hint timer.

#include "HTMLfrm.h"

#include "CompletionController.h"
#include "DateTimeText.h"
#include "EditControl.h"
#include "HintLabel.h"
#include "MainCompletionHost.h"
#include "MainTagHintHost.h"
#include "MainTextEvents.h"
#include "MainTextProc.h"
#include "TagHintController.h"

#include <QApplication>
#include <QLocale>
#include <QTime>
#include <QTimer>

void HTMLfrm::buildCompletion()
{
    m_completionHost = std::make_unique<MainCompletionHost>(*this);
    m_completion = std::make_unique<CompletionController>(*m_completionHost);
    m_tagHintHost = std::make_unique<MainTagHintHost>(m_mainText, m_labelText);
    m_tagHint = std::make_unique<TagHintController>(*m_tagHintHost);
    m_events = std::make_unique<MainTextEvents>(*this, *m_completion, *m_proc);
    m_proc->setEvents(m_events.get());
    // The key and mouse handlers run whether or not subclassing is on.
    m_mainText->setHandler(m_proc.get());
    m_completion->watchInputMethod(m_mainText);
    connect(m_mainText, &QPlainTextEdit::textChanged, this, [this] { m_events->boxChanged(); });
    connect(this, &HTMLfrm::unloadAssistantWindows, this, &HTMLfrm::unloadCompletionWindows);
    m_labelText->installEventFilter(this);
}

void HTMLfrm::unloadCompletionWindows()
{
    m_completion->unloadPopup();
    m_completion->unloadFabFrm();
}

void HTMLfrm::seTagHide()
{
    m_tagHint->seTagHide();
}

void HTMLfrm::seTagHint()
{
    m_tagHint->seTagHint();
}

bool HTMLfrm::seTagHintPriSet()
{
    return m_tagHint->seTagHintPriSet();
}

void HTMLfrm::dismissTagHint()
{
    m_tagHint->dismiss();
}

void HTMLfrm::TipComments(const QString &Comments)
{
    m_tagHintHost->tipComments(Comments);
}

void HTMLfrm::TipCommentsReset(bool ParamReset)
{
    m_tagHintHost->tipCommentsReset(ParamReset);
}

void HTMLfrm::TimeP_Timer()
{
    if (isMinimized())
        return;
    setPanelText(5, DateTimeText::clockText(QTime::currentTime(), QLocale()));
    m_tagHint->timerTick(false, QApplication::focusWidget() == m_mainText);
}
