#pragma once

#include "ConversionPlan.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>
#include <vector>

// Runs a planned batch conversion on every core, one picture per worker,
// and reports the finished entries strictly in list order, so that the log
// reads as if they were done one after the other. Cancelling lets the
// pictures under way finish; nothing else is started.
class BatchRunner : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        ConversionPlan::Format format = ConversionPlan::Format::Jpeg;
        int quality = 80;
        bool flag = false; // progressive JPEG or interlaced PNG
    };

    // threads 0: one worker a core.
    explicit BatchRunner(int threads = 0, QObject *parent = nullptr);
    ~BatchRunner() override;

    // Starts the run; false while one is going on.
    bool start(std::vector<ConversionPlan::Entry> entries, const Options &options);
    // Asks the run to stop after the pictures under way.
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    // Entry index (0-based, in list order) is done; ok when its file was written.
    void entryDone(int index, bool ok);
    // Every entry was reported, or the run was cancelled and the pictures
    // under way were reported.
    void finished(bool cancelled);

private:
    enum class State
    {
        Waiting,
        Succeeded,
        Failed,
        Skipped
    };

    void submit(int index);
    void onWorkerDone(int index, bool ok, bool skipped);
    void reportInOrder();

    QThreadPool m_pool;
    std::vector<ConversionPlan::Entry> m_entries;
    std::vector<State> m_states;
    Options m_options;
    std::shared_ptr<std::atomic_bool> m_cancel;
    int m_nextReport = 0;
    int m_outstanding = 0;
    bool m_running = false;
};
