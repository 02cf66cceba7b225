/*
 * Converts a list of pictures on a thread pool and reports the results in list order. start()
 * queues one task per entry; each task posts its outcome back to the runner's own thread, where
 * onWorkerDone() records it and reportInOrder() emits what is due. States and counters are thus
 * changed on that thread and need no lock, while the cancel flag shared with the workers is
 * atomic. The thread needs a running event loop, or no outcome arrives.
 */
#include "BatchRunner.h"

#include "ClassIimgctl.h"

#include <QMetaObject>

BatchRunner::BatchRunner(int threads, QObject *parent) : QObject(parent)
{
    if (threads > 0)
        m_pool.setMaxThreadCount(threads);
}

BatchRunner::~BatchRunner()
{
    // Raised before the wait so that tasks still queued skip their conversion; the wait itself is
    // needed because the tasks use this.
    if (m_cancel)
        *m_cancel = true;
    m_pool.waitForDone();
}

bool BatchRunner::start(std::vector<ConversionPlan::Entry> entries, const Options &options)
{
    if (m_running)
        return false;
    m_entries = std::move(entries);
    m_states.assign(m_entries.size(), State::Waiting);
    m_options = options;
    m_cancel = std::make_shared<std::atomic_bool>(false);
    m_nextReport = 0;
    m_outstanding = int(m_entries.size());
    m_running = true;
    // With no tasks nothing would ever call reportInOrder(), so finished() is emitted here, before
    // start() returns.
    if (m_entries.empty()) {
        m_running = false;
        emit finished(false);
        return true;
    }
    for (int i = 0; i < int(m_entries.size()); ++i)
        submit(i);
    return true;
}

void BatchRunner::cancel()
{
    if (m_cancel)
        *m_cancel = true;
}

void BatchRunner::submit(int index)
{
    const ConversionPlan::Entry entry = m_entries[std::size_t(index)];
    const Options options = m_options;
    const std::shared_ptr<std::atomic_bool> cancelled = m_cancel;
    m_pool.start([this, index, entry, options, cancelled] {
        bool ok = false;
        const bool skipped = cancelled->load();
        // An entry whose target is taken is not converted and, with ok still false, counts as
        // failed rather than skipped.
        if (!skipped && !entry.targetTaken) {
            const ClassIimgctl library;
            const qint32 flag = options.flag ? -1 : 0;
            ok = options.format == ConversionPlan::Format::Jpeg
                     ? library.BMPtoJPG(entry.target, entry.source, qint16(options.quality), flag)
                     : library.BMPtoPNG(entry.target, entry.source, flag);
        }
        QMetaObject::invokeMethod(
            this, [this, index, ok, skipped] { onWorkerDone(index, ok, skipped); }, Qt::QueuedConnection);
    });
}

void BatchRunner::onWorkerDone(int index, bool ok, bool skipped)
{
    m_states[std::size_t(index)] = skipped ? State::Skipped : (ok ? State::Succeeded : State::Failed);
    --m_outstanding;
    reportInOrder();
}

void BatchRunner::reportInOrder()
{
    while (m_nextReport < int(m_states.size())) {
        const State state = m_states[std::size_t(m_nextReport)];
        // With entry 0 done, 1 waiting and 2 done, only 0 is reported now; 2 follows once 1 is in.
        if (state == State::Waiting || state == State::Skipped)
            break;
        const int index = m_nextReport++;
        emit entryDone(index, state == State::Succeeded);
    }
    if (m_outstanding > 0)
        return;
    // A picture finished after an earlier one was skipped is still written;
    // it is reported too, so the log names every file that was made.
    for (; m_nextReport < int(m_states.size()); ++m_nextReport) {
        const State state = m_states[std::size_t(m_nextReport)];
        if (state == State::Succeeded || state == State::Failed)
            emit entryDone(m_nextReport, state == State::Succeeded);
    }
    m_running = false;
    emit finished(m_cancel && m_cancel->load());
}
