// The main window's completion wiring.

#include "HTMLfrm.h"

#include "CompletionController.h"
#include "EditControl.h"
#include "MainCompletionHost.h"
#include "MainTextEvents.h"
#include "MainTextProc.h"

void HTMLfrm::buildCompletion()
{
    m_completionHost = std::make_unique<MainCompletionHost>(this, m_mainText, *m_statusBar, m_settings,
                                                            *m_documents, *m_host, *m_tagHints);
    m_completion = std::make_unique<CompletionController>(*m_completionHost);
    m_completionHost->setController(m_completion.get());
    m_events = std::make_unique<MainTextEvents>(
        m_mainText, *m_statusBar, *m_documents, *m_host, *m_completion, [this] { m_proc->endTextDrag(); },
        *m_tagHints);
    m_proc->setEvents(m_events.get());
    // The key and mouse handlers run whether or not subclassing is on.
    m_mainText->setHandler(m_proc.get());
    m_completion->watchInputMethod(m_mainText);
}
