// The command table and the one place that enables commands: ids found by
// their items, unbound commands disabled everywhere, states from the
// document, shortcuts that re-check, views that follow.

#include "EditControl.h"
#include "EditorFixture.h"
#include "MainDocumentHost.h"

#include "MenuPictures.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QToolBar>

namespace {

// Names the picture an item shows, by comparing it with each of our own
// drawings; "a/b" for a switch that shows a when unticked and b when ticked.
class PictureNames
{
public:
    PictureNames()
    {
        for (int p = 0; p < int(MenuPicture::Count); ++p)
            m_own.append(image(MenuPictures::icon(MenuPicture(p)), QIcon::Off));
    }
    QString name(const QIcon &icon) const
    {
        if (icon.isNull())
            return QString();
        const QString off = find(image(icon, QIcon::Off));
        const QString on = find(image(icon, QIcon::On));
        return off == on ? off : off + QLatin1Char('/') + on;
    }

private:
    static QImage image(const QIcon &icon, QIcon::State state)
    {
        return icon.pixmap(QSize(16, 16), QIcon::Normal, state)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    }
    QString find(const QImage &shown) const
    {
        const int at = int(m_own.indexOf(shown));
        return at < 0 ? QStringLiteral("?") : QFileInfo(MenuPictureTable::file(MenuPicture(at))).baseName();
    }
    QList<QImage> m_own;
};

// One line per item as the user meets it: its place in the tree, caption,
// shortcut, picture and kind, plus the item's name and whether anything
// runs when it is chosen.
void describe(QStringList &lines, const PictureNames &pictures, const QSet<QAction *> &wired,
              const QList<QAction *> &items, int depth)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    for (QAction *item : items) {
        QString line = indent + item->objectName();
        if (item->isSeparator()) {
            lines << line + QStringLiteral(" ---") +
                         (item->isVisible() ? QString() : QStringLiteral(" hidden"));
            continue;
        }
        line += QStringLiteral(" \"%1\"").arg(item->text());
        if (!item->shortcut().isEmpty())
            line += QStringLiteral(" [%1]").arg(item->shortcut().toString(QKeySequence::PortableText));
        const QString picture = pictures.name(item->icon());
        if (!picture.isEmpty())
            line += QStringLiteral(" <%1>").arg(picture);
        if (!item->isVisible())
            line += QStringLiteral(" hidden");
        if (item->isCheckable())
            line += QStringLiteral(" checkable");
        if (wired.contains(item))
            line += QStringLiteral(" wired");
        lines << line;
        if (item->menu())
            describe(lines, pictures, wired, item->menu()->actions(), depth + 1);
    }
}

} // namespace

class TstEditorMainCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandsAndMenuItemsPairUp()
    {
        Editor e;
        QVERIFY(e.m_loaded);
        QSet<QAction *> items;
        std::function<void(QMenu *)> walk = [&](QMenu *menu) {
            for (QAction *item : menu->actions()) {
                if (item->menu())
                    walk(item->menu());
                else if (!item->isSeparator())
                    items.insert(item);
            }
        };
        for (QMenu *menu : e->menus().top)
            walk(menu);
        for (int i = 0; i < 7; ++i)
            walk(e.m_menus.popup(i));

        // Every command is the item shown in a menu, but those that only the
        // tool bar or the program's own code runs.
        const QSet<CommandId> withoutItem = {CommandId::ToolNewHtml, CommandId::ToolRun, CommandId::ToolTool,
                                             CommandId::AsciiArtPreview};
        QSet<QAction *> commandItems;
        for (int i = 0; i < CommandTable::count(); ++i) {
            const auto id = CommandId(i);
            QAction *action = e->findChild<Commands *>()->action(id);
            QVERIFY2(items.contains(action) != withoutItem.contains(id), CommandTable::entry(id).key);
            commandItems.insert(action);
        }
        // A further item of a command runs that command.
        for (const MenuItems *holder :
             std::array<const MenuItems *, 2>{&e->menus().items, &e.m_menus.items()}) {
            for (const MenuItems::Placed &view : holder->views()) {
                QVERIFY2(items.contains(e->findChild<Commands *>()->action(view.id)),
                         CommandTable::entry(view.id).key);
                commandItems.insert(view.action);
            }
        }

        // Every other item is one that carries no command of the table.
        QSet<QString> withoutCommand = {
            // Hidden placeholders and the items still to come.
            "mnuNothing", "nmuEdit", "LineSw32", "Line34der5e", "Line324342", "MenFileM(16)", "MenTool(7)",
            // Items that stay greyed: nothing on this desktop does what they name.
            "MenFileMs(0)", "MenFileMs(1)", "MenV3(0)"};
        // The context menu's recent files, filled as their submenu opens.
        for (int i = 0; i <= 9; ++i)
            withoutCommand.insert(QStringLiteral("PopUpMenuOenL(%1)").arg(i));
        QStringList strays;
        for (QAction *item : std::as_const(items)) {
            if (!commandItems.contains(item) && !withoutCommand.contains(item->objectName()))
                strays.append(item->objectName());
        }
        strays.sort();
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(" ")));
    }

    void menusAsTheUserSeesThem()
    {
        // Captions, shortcuts, pictures and order of every menu, pop-up and
        // tool-bar button, compared with the recorded picture of them.
        Editor e("[Setting]\r\nMenIcon=1\r\n");
        QVERIFY(e.m_loaded);
        const PictureNames pictures;
        // What runs something: the commands with a handler, and the parts
        // of the menu bar and the pop-up menus that were wired.
        QSet<QAction *> wired;
        for (int i = 0; i < CommandTable::count(); ++i) {
            if (e->findChild<Commands *>()->isBound(CommandId(i)))
                wired.insert(e->findChild<Commands *>()->action(CommandId(i)));
        }
        for (const MenuItems *holder :
             std::array<const MenuItems *, 2>{&e->menus().items, &e.m_menus.items()}) {
            for (int p = 0; p < int(MenuPart::Count); ++p) {
                if (holder->isWired(MenuPart(p)))
                    wired.insert(holder->part(MenuPart(p)));
            }
        }
        QStringList lines;
        for (QMenu *menu : e->menus().top) {
            lines << menu->menuAction()->objectName() + QStringLiteral(" \"%1\"").arg(menu->title());
            describe(lines, pictures, wired, menu->actions(), 1);
        }
        for (int i = 0; i < 7; ++i) {
            lines << e.m_menus.popup(i)->menuAction()->objectName();
            describe(lines, pictures, wired, e.m_menus.popup(i)->actions(), 1);
        }
        lines << QStringLiteral("ToolBar");
        describe(lines, pictures, wired, e->toolBar().bar()->actions(), 1);
        // The outside programs' captions name the test's program folder.
        const QString actual =
            lines.join(QLatin1Char('\n')).replace(e.m_dir.path(), QStringLiteral("%PROGRAM%")) +
            QLatin1Char('\n');

        QFile written(qEnvironmentVariable("QUORVEL_TEST_WORK") + "/menus.actual.txt");
        if (QDir().mkpath(QFileInfo(written).path()) && written.open(QIODevice::WriteOnly))
            written.write(actual.toUtf8());
        QFile golden(QStringLiteral(QV_MENUS_GOLDEN));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QStringList expected = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'));
        const QStringList shown = actual.split(QLatin1Char('\n'));
        for (int i = 0; i < qMin(expected.size(), shown.size()); ++i)
            QCOMPARE(shown.at(i), expected.at(i));
        QCOMPARE(shown.size(), expected.size());
    }

    void needs_data()
    {
        QTest::addColumn<unsigned>("needs");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<bool>("allowed");
        using namespace CommandNeeds;
        QTest::newRow("nothing needed") << unsigned(None) << true << false << true;
        QTest::newRow("cut, writable with selection")
            << unsigned(Writable | Selection) << false << true << true;
        QTest::newRow("cut, read-only") << unsigned(Writable | Selection) << true << true << false;
        QTest::newRow("cut, no selection") << unsigned(Writable | Selection) << false << false << false;
        QTest::newRow("copy, read-only") << unsigned(Selection) << true << true << true;
    }
    void needs()
    {
        QFETCH(unsigned, needs);
        QFETCH(bool, readOnly);
        QFETCH(bool, selection);
        QFETCH(bool, allowed);
        CommandState state;
        state.readOnly = readOnly;
        state.selection = selection;
        QCOMPARE(CommandTable::allowed(needs, state), allowed);
    }

    void unboundCommandStaysDisabled()
    {
        // On its own table, so that no subsystem binding the command can
        // hide a fault here.
        Commands commands;
        commands.setStateSource([] { return CommandState{}; });
        commands.prepare();
        QAction *item = commands.action(CommandId::InsertTemplate);
        QVERIFY(!item->isEnabled());
        QVERIFY(!commands.run(CommandId::InsertTemplate));

        int runs = 0;
        {
            QObject context;
            commands.bind(CommandId::InsertTemplate, &context, [&runs] { ++runs; });
            commands.prepare();
            QVERIFY(item->isEnabled());
            QVERIFY(commands.run(CommandId::InsertTemplate));
        }
        // The handler went with its context: the command is unbound again.
        commands.prepare();
        QVERIFY(!item->isEnabled());
        QVERIFY(!commands.run(CommandId::InsertTemplate));
        QCOMPARE(runs, 1);
    }

    void adoptedItemMayGoFirst()
    {
        // At exit the pop-up holder may be destroyed before the parts that
        // bound commands on its items; unbinding then must not reach them.
        Commands commands;
        auto menus = std::make_unique<ClickMenH>();
        commands.adopt(menus->items());
        QAction *adopted = commands.action(CommandId::FolderViewer);
        QCOMPARE(adopted->objectName(), QStringLiteral("DirTreeSubSubMenu(3)"));
        auto *context = new QObject;
        commands.bind(CommandId::FolderViewer, context, [] {});
        menus.reset();
        delete context;
        QAction *now = commands.action(CommandId::FolderViewer);
        QVERIFY(now != adopted);
        QVERIFY(!now->isEnabled());
        commands.prepare();
        QVERIFY(!commands.run(CommandId::FolderViewer));
    }

    void boundCommandFollowsTheDocument()
    {
        Editor e;
        QVERIFY(e.m_loaded);
        int runs = 0;
        e->findChild<Commands *>()->bind(CommandId::ToUpperCase, e.m_window.get(), [&runs] { ++runs; });
        QAction *item = e->findChild<Commands *>()->action(CommandId::ToUpperCase);
        e->mainText()->setPlainText("abc");
        e->findChild<Commands *>()->prepare();
        QVERIFY(!item->isEnabled());
        e->mainText()->selectAll();
        e->findChild<Commands *>()->prepare();
        QVERIFY(item->isEnabled());

        // A shortcut or a stale item: the state is checked again first.
        e->parts().documentHost->document().setReadOnly(true);
        QVERIFY(item->isEnabled());
        item->trigger();
        QCOMPARE(runs, 0);
        QVERIFY(!item->isEnabled());

        e->parts().documentHost->document().setReadOnly(false);
        e->findChild<Commands *>()->prepare();
        item->trigger();
        QCOMPARE(runs, 1);
    }

    void ownConditionAndContext()
    {
        Editor e;
        QVERIFY(e.m_loaded);
        bool ready = false;
        auto *owner = new QObject;
        e->findChild<Commands *>()->bind(
            CommandId::FolderViewer, owner, [] {}, [&ready] { return ready; });
        e->findChild<Commands *>()->prepare();
        QAction *item = e->findChild<Commands *>()->action(CommandId::FolderViewer);
        QVERIFY(!item->isEnabled());
        ready = true;
        e->findChild<Commands *>()->prepare();
        QVERIFY(item->isEnabled());
        delete owner;
        QVERIFY(!item->isEnabled());
        e->findChild<Commands *>()->prepare();
        QVERIFY(!item->isEnabled());
    }

    void viewsFollowTheirCommand()
    {
        Editor e;
        QVERIFY(e.m_loaded);
        int runs = 0;
        e->findChild<Commands *>()->bind(CommandId::Copy, e.m_window.get(), [&runs] { ++runs; });
        QAction *copyButton = toolButton(e.window(), "Copy");
        QAction *popupItem = e.m_menus.items().view(CommandId::Copy);
        e->mainText()->setPlainText("abc");
        e->findChild<Commands *>()->prepare();
        QVERIFY(!copyButton->isEnabled() && !popupItem->isEnabled());
        e->mainText()->selectAll();
        QTRY_VERIFY(copyButton->isEnabled() && popupItem->isEnabled());
        popupItem->trigger();
        copyButton->trigger();
        QCOMPARE(runs, 2);
    }

    void editMenuStates_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("text");
        // Expected: cut, copy, select all, upper case, line-end submenu, slot creation.
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("plain") << false << false << "abc"
                               << QList<bool>{false, false, true, false, true, true};
        QTest::newRow("selection") << false << true << "abc"
                                   << QList<bool>{true, true, true, true, true, true};
        QTest::newRow("read-only with selection")
            << true << true << "abc" << QList<bool>{false, true, true, false, false, false};
        QTest::newRow("empty") << false << false << ""
                               << QList<bool>{false, false, false, false, true, false};
    }
    void editMenuStates()
    {
        QFETCH(bool, readOnly);
        QFETCH(bool, selection);
        QFETCH(QString, text);
        QFETCH(QList<bool>, expected);
        Editor e;
        e->mainText()->setText(text);
        if (selection)
            e->mainText()->select(0, 2);
        e->parts().documentHost->document().setReadOnly(readOnly);
        QMenu *edit = e->menus().top[1];
        QMetaObject::invokeMethod(
            edit, [edit] { edit->close(); }, Qt::QueuedConnection);
        edit->popup(QPoint(0, 0));
        QTRY_VERIFY(!edit->isVisible());
        const QList<QAction *> items = {e->findChild<Commands *>()->action(CommandId::Cut),
                                        e->findChild<Commands *>()->action(CommandId::Copy),
                                        e->findChild<Commands *>()->action(CommandId::SelectAll),
                                        e->findChild<Commands *>()->action(CommandId::ToUpperCase),
                                        e->menus().items.part(MenuPart::LineEnds),
                                        e->menus().items.part(MenuPart::SlotSave)};
        for (int i = 0; i < items.size(); ++i)
            QVERIFY2(items[i]->isEnabled() == expected[i], qPrintable(items[i]->objectName()));
    }
};

QTEST_MAIN(TstEditorMainCommands)
#include "tst_editormain_commands.moc"
