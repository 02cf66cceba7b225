#include "MainImeCommands.h"

#include "ClickMenH.h"
#include "Commands.h"
#include "DocumentState.h"
#include "EditBoxUtilities.h"
#include "EditControl.h"
#include "IBusInputMethod.h"
#include "IBusPropertyWatch.h"
#include "InputMethodItems.h"

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

namespace {

constexpr int ModeCount = 9;
constexpr int ToolCount = 3;

CommandId modeCommand(int index)
{
    return CommandId(int(CommandId::ImeMode0) + index);
}

CommandId toolCommand(int index)
{
    return CommandId(int(CommandId::ImeProperties) + index);
}

} // namespace

MainImeCommands::MainImeCommands(QWidget *window, EditControl *mainText, const DocumentState &document,
                                 Commands &commands)
    : QObject(window), m_mainText(mainText), m_document(document), m_commands(commands),
      m_modes(new IBusPropertyWatch(IBusInputMethod::qtConnectionName(), this))
{}

MainImeCommands *MainImeCommands::install(QWidget *window, EditControl *mainText,
                                          const DocumentState &document, ClickMenH *clickMenH,
                                          Commands &commands)
{
    auto *made = new MainImeCommands(window, mainText, document, commands);
    Commands &table = commands;
    for (int i = 0; i < ModeCount; ++i) {
        table.action(modeCommand(i))->setCheckable(true);
        // "(ﾃﾞﾌｫﾙﾄ)" only sets the box's own mode and always works.
        table.bind(
            modeCommand(i), made, [made, i] { made->MenIMEsub_Click(i); },
            [made, i] { return i == 0 || !InputMethodItems::modeProperty(made->m_engine, i).isEmpty(); });
    }
    for (int i = 0; i < ToolCount; ++i) {
        table.bind(
            toolCommand(i), made, [made, i] { made->MenIMES_Click(i); },
            [made, i] { return !InputMethodItems::toolProperty(made->m_engine, i).isEmpty(); });
    }
    // The modes' keys: their items sit in the pop-up holder outside the
    // window, so the window carries the keys itself, and the engine is asked
    // first, as the menu asks it when it opens.
    for (int i = 0; i < ModeCount; ++i) {
        const QString key = CommandTable::entry(modeCommand(i)).shortcut;
        if (key.isEmpty())
            continue;
        auto *shortcut = new QShortcut(QKeySequence(key), window);
        connect(shortcut, &QShortcut::activated, made, [made, i] {
            made->refresh();
            made->m_commands.run(modeCommand(i));
        });
    }
    // Before the menu's items are prepared, which reads the answer.
    connect(clickMenH->popup(0), &QMenu::aboutToShow, made, &MainImeCommands::refresh);
    return made;
}

void MainImeCommands::refresh()
{
    m_engine = IBusInputMethod().engine();
    m_modes->follow();
    const int engineMode = InputMethodItems::engineMode(m_engine, m_modes->checkedProperties());
    const int mode = engineMode >= 0 ? engineMode : EditBoxUtilities::imeMode(m_mainText);
    for (int i = 0; i < ModeCount; ++i)
        m_commands.action(modeCommand(i))->setChecked(InputMethodItems::checked(i, mode));
}

void MainImeCommands::MenIMEsub_Click(int index)
{
    if (m_document.isReadOnly())
        return;
    EditBoxUtilities::SetImeMode(m_mainText, index);
    activateLater(InputMethodItems::modeProperty(m_engine, index));
}

void MainImeCommands::MenIMES_Click(int index)
{
    activateLater(InputMethodItems::toolProperty(m_engine, index));
}

void MainImeCommands::activateLater(const QString &property)
{
    if (property.isEmpty())
        return;
    // Once the menu has closed and the box has the focus again, so that the
    // box's input context is the focused one.
    QTimer::singleShot(0, this, [property] { IBusInputMethod().activate(property); });
}
