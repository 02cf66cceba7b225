#pragma once

#include <QProcessEnvironment>
#include <QString>

// The desktop's input method as ibus offers it on its own D-Bus bus: the
// engine of the input context that has the focus (this program's, while one
// of its windows is active) and the engine's properties, through which an
// engine offers its input modes and tools. Everything answers "" or false
// when ibus does not run.
class IBusInputMethod
{
public:
    // The bus address: $IBUS_ADDRESS, else the address that the daemon
    // wrote for the display into the user's ibus folder; "" when none.
    static QString address(const QProcessEnvironment &environment, const QString &machineId);
    static QString address();

    explicit IBusInputMethod(const QString &address = IBusInputMethod::address());
    ~IBusInputMethod();
    IBusInputMethod(const IBusInputMethod &) = delete;
    IBusInputMethod &operator=(const IBusInputMethod &) = delete;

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
