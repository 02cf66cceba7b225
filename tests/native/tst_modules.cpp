/*
 * Exercises the library wrappers and the memory helper against one real module, whose path the
 * build supplies as a macro. NativeLibrary goes through loading, lookup, closing, failed loads and
 * moves. LazyLibrary shows that its load waits for the first lookup, and LocalMemory is handed a
 * plain malloc block. The slots share nothing but the constant path, so each one builds its own
 * objects and can run alone.
 */
#include <QtTest>

#include <cstdlib>
#include <cstring>

#include "LazyLibrary.h"
#include "LocalMemory.h"
#include "NativeLibrary.h"

namespace {
using MarkerFunc = int (*)();
const QString EmptyModule = QStringLiteral(QV_SPIEMPTY);
} // namespace

class TstModules : public QObject
{
    Q_OBJECT
private slots:
    void loadsAndResolvesByExactName()
    {
        NativeLibrary library(EmptyModule);
        QVERIFY2(library.isLoaded(), qPrintable(library.errorString()));
        QVERIFY(library.handle());
        QCOMPARE(library.path(), EmptyModule);
        const auto marker = library.resolveAs<MarkerFunc>("spiEmptyMarker");
        QVERIFY(marker);
        QCOMPARE(marker(), 1234);
        // This must come before the failing lookup below, which fills the error text.
        QVERIFY(library.errorString().isEmpty());
        // The name differs from the exported one only in case, so a lookup that ignored case would
        // fail here.
        QVERIFY(!library.resolve("spiemptymarker"));
        QVERIFY(!library.errorString().isEmpty());
        QVERIFY(!library.resolve(nullptr));
        library.close();
        QVERIFY(!library.isLoaded());
        QVERIFY(!library.resolve("spiEmptyMarker"));
    }

    void failsWithAnErrorText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/lib.so");
        QTest::newRow("not a library") << QStringLiteral("/proc/self/status");
        QTest::newRow("empty path") << QString();
        // A bare name is taken relative to the working folder, never looked
        // up on the library search path.
        QTest::newRow("bare name of a system library") << QStringLiteral("libc.so.6");
    }
    void failsWithAnErrorText()
    {
        QFETCH(QString, path);
        NativeLibrary library;
        QVERIFY(!library.load(path));
        QVERIFY(!library.isLoaded());
        QVERIFY(!library.errorString().isEmpty());
    }

    void moveHandsTheLibraryOver()
    {
        NativeLibrary first(EmptyModule);
        // The handle is read before the move, because afterwards first no longer holds the
        // library.
        void *const handle = first.handle();
        NativeLibrary second(std::move(first));
        QCOMPARE(second.handle(), handle);
        QVERIFY(!first.isLoaded());
        NativeLibrary third;
        third = std::move(second);
        QCOMPARE(third.handle(), handle);
        QVERIFY(!second.isLoaded());
        QVERIFY(third.resolve("spiEmptyMarker"));
    }

    void lazyLibraryLoadsOnFirstResolve()
    {
        LazyLibrary lazy(EmptyModule);
        QVERIFY(!lazy.isLoaded());
        QCOMPARE(lazy.path(), EmptyModule);
        QVERIFY(lazy.resolveAs<MarkerFunc>("spiEmptyMarker"));
        QVERIFY(lazy.isLoaded());
        // A symbol that is not there fails the lookup but leaves the library loaded.
        QVERIFY(!lazy.resolve("missing"));
        QVERIFY(lazy.isLoaded());

        LazyLibrary absent(QStringLiteral("/nonexistent/x.so"));
        QVERIFY(!absent.resolve("x"));
        QVERIFY(!absent.isLoaded());
        QVERIFY(!absent.errorString().isEmpty());
    }

    void localMemoryIsTheMallocBlock()
    {
        void *block = std::malloc(100);
        QVERIFY(block);
        std::memset(block, 0x5A, 100);
        QCOMPARE(LocalMemory::lock(block), block);
        // An allocator may round a block up, so the 100 bytes asked for are only a lower bound.
        QVERIFY(LocalMemory::size(block) >= 100);
        QVERIFY(LocalMemory::unlock(block));
        // This releases the block, so it has to stay the last use of it. The calls below show what
        // null gets.
        QCOMPARE(LocalMemory::free(block), nullptr);
        QCOMPARE(LocalMemory::size(nullptr), size_t(0));
        QCOMPARE(LocalMemory::lock(nullptr), nullptr);
        QVERIFY(!LocalMemory::unlock(nullptr));
        QCOMPARE(LocalMemory::free(nullptr), nullptr);
    }
};

QTEST_GUILESS_MAIN(TstModules)
#include "tst_modules.moc"
