/*
 * Checks which desktop entry is found as the default for a list of MIME types, what name an entry
 * shows and whether launching it runs its program. The set-up writes one shell script and
 * registers it under two entries, so the later tests depend on those entries and defaults being in
 * place. The script leaves a file behind when it runs, and the launch test reads that file as its
 * evidence.
 */
#include "DesktopApplications.h"
#include "DesktopAssociations.h"

#include <QFile>
#include <QTest>

namespace {

// Before GLib reads the XDG folders.
const DesktopAssociations desktop;

} // namespace

class TstDesktopApplications : public QObject
{
    Q_OBJECT

    QString m_marker;

private slots:
    void initTestCase()
    {
        m_marker = desktop.applications() + "/viewer.sh";
        QFile program(m_marker);
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The script writes its argument count to its own path plus ".ran", so a launch without a
        // document leaves "0" in viewer.sh.ran.
        program.write("#!/bin/sh\nprintf '%s' \"$#\" > \"$0.ran\"\n");
        program.close();
        QVERIFY(program.setPermissions(program.permissions() | QFile::ExeOwner));
        // Pictures: the desktop chose a viewer for JPEG only. A text editor
        // is the default for plain text, the parent type of RTF, but no word
        // processor is there.
        QVERIFY(desktop.addApplication("qv-viewer.desktop", m_marker, "image/jpeg"));
        QVERIFY(desktop.addApplication("qv-editor.desktop", m_marker, "text/plain"));
        QVERIFY(
            desktop.setDefaults({{"image/jpeg", "qv-viewer.desktop"}, {"text/plain", "qv-editor.desktop"}}));
    }

    void defaults_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("found");
        QTest::newRow("first type without a default")
            << DesktopApplications::pictureTypes() << "qv-viewer.desktop";
        QTest::newRow("none for any type, the parent's left out")
            << DesktopApplications::wordProcessorTypes() << "";
        QTest::newRow("plain text") << QStringList{"text/plain"} << "qv-editor.desktop";
        QTest::newRow("no types") << QStringList() << "";
    }
    void defaults()
    {
        QFETCH(QStringList, types);
        QFETCH(QString, found);
        QCOMPARE(DesktopApplications::defaultFor(types), found);
    }

    void launchStartsWithoutADocument()
    {
        QCOMPARE(DesktopApplications::displayName("qv-viewer.desktop"), QStringLiteral("qv-viewer.desktop"));
        QVERIFY(DesktopApplications::launch("qv-viewer.desktop"));
        QFile ran(m_marker + ".ran");
        // The shell creates the file before printf fills it, so waiting for existence alone could
        // read an empty file. The size has to be above zero too.
        QTRY_VERIFY(ran.exists() && ran.size() > 0);
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QCOMPARE(ran.readAll(), QByteArray("0"));
    }

    void unknownEntry()
    {
        // An entry that does not exist gives a refused launch and an empty name, not a fallback to
        // the entry's file name.
        QVERIFY(!DesktopApplications::launch("qv-no-such.desktop"));
        QCOMPARE(DesktopApplications::displayName("qv-no-such.desktop"), QString());
    }
};

QTEST_GUILESS_MAIN(TstDesktopApplications)
#include "tst_desktopapplications.moc"
