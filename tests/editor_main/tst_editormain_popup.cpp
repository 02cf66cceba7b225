// The editing box's context menu: its recent files read as it opens, and no
// blank rows.

#include "Documents.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FakeIBus.h"
#include "IBusInputMethod.h"
#include "MainDocumentHost.h"

#include <QAction>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>

// No menu is shown on the screen. The tests emit aboutToShow, the signal on which the menus bring
// their items up to date, and then read the actions. Tests of the input method set up their own
// FakeIBus and connect it before they build the Editor.
class TstEditorMainPopup : public QObject
{
    Q_OBJECT

    // The captions the recent-file submenu shows, after "開く(&O)" opened.
    static QStringList shownRecent(Editor &e)
    {
        // The signal is that of the parent menu, not of the recent-file submenu whose rows are
        // read next.
        emit e.m_menus.items().menu(MenuPart::PopupOpen)->aboutToShow();
        QStringList shown;
        for (QAction *a : e.m_menus.items().menu(MenuPart::PopupRecent)->actions()) {
            // Hidden rows are left out and disabled ones put in brackets, so the lone "(なし)" row
            // reads "[(なし)]".
            if (a->isVisible())
                shown << (a->isEnabled() ? a->text() : "[" + a->text() + "]");
        }
        return shown;
    }

    static void visibleRows(const QMenu *menu, QStringList &blank)
    {
        for (QAction *a : menu->actions()) {
            // Separators have no text by nature, and a hidden row cannot be seen as blank.
            if (!a->isVisible() || a->isSeparator())
                continue;
            // A blank row has no caption to report, so it is named by its menu's title and its
            // object name.
            if (a->text().isEmpty())
                blank << menu->title() + "/" + a->objectName();
            // Submenus are searched as well, at any depth, but only below a visible row.
            if (a->menu())
                visibleRows(a->menu(), blank);
        }
    }

private slots:
    void initTestCase() { qputenv("QUORVEL_NOTICE_TO_STDERR", "1"); }

    void recentFilesReadAsTheMenuOpens_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << QByteArray() << QStringList{"[(なし)]"};
        // Both the word Empty!! and an empty value count as no file.
        QTest::newRow("placeholders only")
            << QByteArray("FileReg00=Empty!!\r\nFileReg01=\r\n") << QStringList{"[(なし)]"};
        // The digit comes from the entry's number, not from its place in the menu, so FileReg01 is
        // "&1" even as the first row. The "&" in the name is doubled, as a single one would mark
        // the next letter as the access key.
        QTest::newRow("first empty, second set")
            << QByteArray("FileReg00=\r\nFileReg01=/w/a&b.htm\r\n") << QStringList{"&1 ： /w/a&&b.htm"};
        // Entries 00 to 09 are shown and 10 is dropped; the missing ones in between leave no gap.
        QTest::newRow("only the first ten")
            << QByteArray("FileReg00=/a.htm\r\nFileReg09=/j.htm\r\nFileReg10=/k.htm\r\n")
            << QStringList{"&0 ： /a.htm", "&9 ： /j.htm"};
    }
    void recentFilesReadAsTheMenuOpens()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QStringList, shown);
        Editor e;
        // A first opening with another list: the items follow the file.
        QFile ini(e.iniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[FileReg]\r\nFileReg03=/first.htm\r\n");
        ini.close();
        // A list that is really shown comes first, so the check after the second write also proves
        // that the old row "&3" is gone.
        QTRY_COMPARE(shownRecent(e), QStringList{"&3 ： /first.htm"});
        // Opening for writing empties the file, so FileReg03 from the first list does not survive.
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[FileReg]\r\n" + stored);
        ini.close();
        // The settings file tells of a change through the event loop.
        QTRY_COMPARE(shownRecent(e), shown);
    }

    void recentFileOpens()
    {
        Editor e;
        const QString path = e.work() + "/recent.txt";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("recent text");
        file.close();
        QFile ini(e.iniPath());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[FileReg]\r\nFileReg02=" + path + "\r\n").toUtf8());
        ini.close();
        QCOMPARE(shownRecent(e).size(), 1);
        // The item's number is the entry's: FileReg02 belongs to PopupRecent2.
        e.m_menus.items().part(MenuPart::PopupRecent2)->trigger();
        QCOMPARE(e->mainText()->text(), QStringLiteral("recent text"));
        // The text alone could have been put in by other means; the path shows that the file
        // became the document.
        QCOMPARE(e->parts().documentHost->documentPath(), path);
    }

    // What each input-method item can do with the engine of the focused
    // input context; "" for no ibus at all.
    void inputMethodItems_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("enabled");
        // Items: reconversion, the modes 0 to 8, the three tools.
        QTest::newRow("mozc") << "mozc-jp"
                              << "- +++-+++++ ++-";
        // A plain keyboard layout offers no modes and no tools, so the items stand as they do
        // without ibus: only mode 0 can be chosen.
        QTest::newRow("keyboard layout only") << "xkb:jp::jpn"
                                              << "- +-------- ---";
        QTest::newRow("no ibus") << ""
                                 << "- +-------- ---";
    }
    void inputMethodItems()
    {
        QFETCH(QString, engine);
        QFETCH(QString, enabled);
        FakeIBus ibus;
        QVERIFY(!ibus.address().isEmpty());
        ibus.setEngine(engine);
        // What Qt's ibus input method connects when the desktop runs ibus.
        const QString connection = IBusInputMethod::qtConnectionName();
        // For the row without ibus the connection is never made, although the fake bus itself is
        // running.
        if (!engine.isEmpty())
            QVERIFY(QDBusConnection::connectToBus(ibus.address(), connection).isConnected());
        // A failed check returns early, and the next row needs the connection name free again, so
        // a guard does the disconnecting. It is declared between ibus and the Editor: the window
        // goes first, then the connection, then the bus.
        const auto disconnect =
            qScopeGuard([&connection] { QDBusConnection::disconnectFromBus(connection); });
        Editor e;
        emit e.m_menus.popup(0)->aboutToShow();
        // The reconversion item, the nine modes, then properties, word
        // registration and pad.
        const auto item = [&](CommandId first, int n) {
            // Counts on from the first id, so the ids of the modes and those of the tools each
            // have to stay in sequence.
            return e->findChild<Commands *>()->action(CommandId(int(first) + n));
        };
        QString shown = item(CommandId::ImeReconvert, 0)->isEnabled() ? "+ " : "- ";
        for (int i = 0; i <= 8; ++i)
            shown += item(CommandId::ImeMode0, i)->isEnabled() ? "+" : "-";
        shown += " ";
        for (int i = 0; i <= 2; ++i)
            shown += item(CommandId::ImeProperties, i)->isEnabled() ? "+" : "-";
        QCOMPARE(shown, enabled);
        // The other rows have no engine that could take a mode or a tool, so they end here.
        if (engine != u"mozc-jp")
            return;

        // A mode goes to the engine and becomes the box's mode; the menu's
        // next opening checks it, and "ON" with it.
        item(CommandId::ImeMode0, 5)->trigger();
        QTRY_COMPARE(ibus.activated(), QStringList{"InputMode.Katakana=1"});
        QCOMPARE(EditBoxUtilities::imeMode(e->mainText()), 5);
        emit e.m_menus.popup(0)->aboutToShow();
        // Two marks at once: 1 is "ON", and 5 is the mode itself.
        for (int i = 0; i <= 8; ++i)
            QCOMPARE(item(CommandId::ImeMode0, i)->isChecked(), i == 1 || i == 5);
        item(CommandId::ImeProperties, 1)->trigger();
        // The second activation is the tool's; the first was the mode's.
        QTRY_COMPARE(ibus.activated().size(), 2);
        QCOMPARE(ibus.activated().last(), QStringLiteral("word_register_dialog=1"));
        // A read-only box keeps its mode.
        e->parts().documentHost->document().setReadOnly(true);
        item(CommandId::ImeMode0, 8)->trigger();
        QCOMPARE(EditBoxUtilities::imeMode(e->mainText()), 5);
        // Lets events that are already queued run, so a call sent by mistake has a chance to
        // arrive before the count is read again.
        QTest::qWait(0);
        QCOMPARE(ibus.activated().size(), 2);
    }

    // The mode items' check marks as the menu opens, after "ON" was chosen
    // there and the engine then told its own mode (or nothing).
    void modeMarksFollowTheEngine_data()
    {
        QTest::addColumn<QString>("told");
        QTest::addColumn<QString>("marked");
        // Marks of the items 0 to 8.
        QTest::newRow("nothing told") << ""
                                      << "-+-------";
        // Direct input switches off: the mark moves from item 1 to item 2, and no mode is marked
        // beside it.
        QTest::newRow("off by Zenkaku_Hankaku") << "InputMode.Direct"
                                                << "--+------";
        // The other modes keep item 1 marked and add their own: hiragana 4, half-width katakana 6,
        // half-width letters 8.
        QTest::newRow("hiragana") << "InputMode.Hiragana"
                                  << "-+--+----";
        QTest::newRow("half-width katakana") << "InputMode.HalfWidthKatakana"
                                             << "-+----+--";
        QTest::newRow("half-width letters") << "InputMode.Latin"
                                            << "-+------+";
    }
    void modeMarksFollowTheEngine()
    {
        QFETCH(QString, told);
        QFETCH(QString, marked);
        FakeIBus ibus;
        QVERIFY(!ibus.address().isEmpty());
        ibus.setEngine("mozc-jp");
        const QString connection = IBusInputMethod::qtConnectionName();
        QVERIFY(QDBusConnection::connectToBus(ibus.address(), connection).isConnected());
        const auto disconnect =
            qScopeGuard([&connection] { QDBusConnection::disconnectFromBus(connection); });
        Editor e;
        const auto marks = [&e] {
            // Each reading opens the menu anew, since the marks are set as it opens. The repeated
            // tries at the end rely on this.
            emit e.m_menus.popup(0)->aboutToShow();
            QString shown;
            for (int i = 0; i <= 8; ++i)
                shown +=
                    e->findChild<Commands *>()->action(CommandId(int(CommandId::ImeMode0) + i))->isChecked()
                        ? "+"
                        : "-";
            return shown;
        };
        QCOMPARE(marks(), QStringLiteral("+--------"));
        e->findChild<Commands *>()->action(CommandId(int(CommandId::ImeMode0) + 1))->trigger();
        // The engine has to have received the choice before it tells its own mode; otherwise the
        // order that the row describes would not be certain.
        QTRY_COMPARE(ibus.activated(), QStringList{"InputMode.Hiragana=1"});
        if (!told.isEmpty()) {
            FakeIBus::Property menu{"InputMode", 3, 0, {}};
            // The engine announces its whole list of modes, with state 1 for the one told and 0
            // for the rest.
            for (const char *mode : {"InputMode.Direct", "InputMode.Hiragana", "InputMode.Katakana",
                                     "InputMode.HalfWidthKatakana", "InputMode.WideLatin", "InputMode.Latin"})
                menu.subProperties << FakeIBus::Property{mode, 2, told == QLatin1String(mode) ? 1u : 0u, {}};
            ibus.announce("UpdateProperty", {menu});
        }
        // The announcement travels over the bus, so the marks may change only after some turns of
        // the event loop.
        QTRY_COMPARE(marks(), marked);
    }

    void noBlankRows()
    {
        Editor e;
        // The commands are prepared before the walk, so the captions are judged in the state they
        // have then.
        e->findChild<Commands *>()->prepare();
        QStringList blank;
        visibleRows(e.m_menus.popup(0), blank);
        // The message lists all blank rows, not just the first one found.
        QVERIFY2(blank.isEmpty(), qPrintable(blank.join(", ")));
    }
};

QTEST_MAIN(TstEditorMainPopup)
#include "tst_editormain_popup.moc"
