#pragma once

#include <QObject>
#include <QString>

class ClickMenH;
class Commands;
class DocumentState;
class EditControl;
class IBusPropertyWatch;
class QWidget;

// The context menu's input-method items: the nine modes and the engine's
// tools, carried out by the desktop's input method (ibus) where its engine
// offers them. Which items can work is asked as the context menu opens; the
// others stay disabled, and so does "再変換", which no input method here can
// be asked for. The check marks show the engine's mode where it told it, as
// keys and the desktop's panel change it too.
class MainImeCommands : public QObject
{
    Q_OBJECT
public:
    explicit MainImeCommands(QWidget *window, EditControl *mainText, const DocumentState &document,
                             Commands &commands);

    static MainImeCommands *install(QWidget *window, EditControl *mainText, const DocumentState &document,
                                    ClickMenH *clickMenH, Commands &commands);

    // Asks the input method for its engine and sets the mode items' check
    // marks from the engine's mode, else from the editing box's mode.
    void refresh();
    void MenIMEsub_Click(int index);
    void MenIMES_Click(int index);

private:
    void activateLater(const QString &property);

    EditControl *m_mainText;
    const DocumentState &m_document;
    Commands &m_commands;
    IBusPropertyWatch *m_modes;
    // The engine of the focused input context when the menu last opened.
    QString m_engine;
};
