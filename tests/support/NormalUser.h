#pragma once

#include <QTest>

#include <unistd.h>

// Read-only files and unreadable folders bind a normal user only: root reads
// and writes them all. A test of them is registered with AS_USER, which runs
// it as a normal user when the tests run as root; run as root anyway, it
// fails rather than passing without having tried.
#define QV_VERIFY_NORMAL_USER()                                                                              \
    QVERIFY2(::geteuid() != 0, "permissions do not bind root; the test is to be registered AS_USER")
