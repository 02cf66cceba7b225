#pragma once

#include <QString>

// The desktop's input method as ibus offers it on its own D-Bus bus: the
// engine of the input context that has the focus (this program's, while one
// of its windows is active) and the engine's properties, through which an
// engine offers its input modes and tools. ibus takes calls to an input
// context only from the connection that made it, so this goes through the
// connection of Qt's own ibus input method, which made ours. Everything
// answers "" or false when the program does not use ibus.
class IBusInputMethod
{
public:
    // The name under which Qt's ibus input method keeps its connection.
    static QString qtConnectionName();

    explicit IBusInputMethod(const QString &connectionName = qtConnectionName());

    bool isConnected() const;
    // The name of the focused input context's engine ("mozc-jp"); "" when
    // there is no such context.
    QString engine() const;
    // Activates a property of the focused context's engine (a mode or a
    // tool); false when no context took the call.
    bool activate(const QString &property) const;

private:
    QString focusedContext() const;

    QString m_connection;
};
