// Freed memory stays with the process for the next blocks of a like size,
// in the main thread as in a worker thread, so that taking it again faults
// no pages in; a block from the mapping size on goes back to the system.
// Told by whether the freed block's pages are still mapped and resident.

#include "HeapTuning.h"

#include <QtTest>

#include <QThread>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

// Takes a block, writes every page of it and frees it again; whether all of
// its whole pages are still the process's, in memory.
bool keptAfterFree(std::size_t bytes)
{
    auto *block = static_cast<char *>(std::malloc(bytes));
    if (!block)
        return false;
    std::memset(block, 1, bytes);
    // The compiler may not drop the block as unused.
    asm volatile("" : : "r"(block) : "memory");
    const std::uintptr_t page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (std::uintptr_t(block) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (std::uintptr_t(block) + bytes) & ~(page - 1);
    std::free(block);
    std::vector<unsigned char> resident((end - first) / page);
    // Fails for pages no longer mapped.
    if (::mincore(reinterpret_cast<void *>(first), end - first, resident.data()) != 0)
        return false;
    return std::all_of(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) != 0; });
}

bool keptAfterFree(std::size_t bytes, bool inWorker)
{
    if (!inWorker)
        return keptAfterFree(bytes);
    bool kept = false;
    QThread *worker = QThread::create([&] { kept = keptAfterFree(bytes); });
    worker->start();
    worker->wait();
    delete worker;
    return kept;
}

} // namespace

class TstHeapTuning : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer serves the blocks, not the C library's heap");
#endif
        HeapTuning::apply();
    }

    void freedBlocksStay_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("inWorker");
        // From above the C library's own first mark to just below the size
        // that gets a mapping of its own.
        QTest::newRow("512 KiB, worker") << qint64(512 * 1024) << true;
        QTest::newRow("6 MiB, worker") << qint64(6 * 1024 * 1024) << true;
        QTest::newRow("30 MiB, worker") << qint64(30 * 1024 * 1024) << true;
        QTest::newRow("256 KiB, main thread") << qint64(256 * 1024) << false;
        QTest::newRow("4 MiB, main thread") << qint64(4 * 1024 * 1024) << false;
        QTest::newRow("31 MiB, main thread") << qint64(31 * 1024 * 1024) << false;
    }
    void freedBlocksStay()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, inWorker);
        QVERIFY(keptAfterFree(std::size_t(bytes), inWorker));
    }

    void largeBlocksGoBackToTheSystem_data()
    {
        QTest::addColumn<bool>("inWorker");
        QTest::newRow("worker") << true;
        QTest::newRow("main thread") << false;
    }
    void largeBlocksGoBackToTheSystem()
    {
        QFETCH(bool, inWorker);
        QVERIFY(!keptAfterFree(HeapTuning::MmapThreshold + 1024 * 1024, inWorker));
    }
};

QTEST_GUILESS_MAIN(TstHeapTuning)
#include "tst_heap_tuning.moc"
