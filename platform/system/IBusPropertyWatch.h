#pragma once

#include "IBusInputMethod.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QDBusArgument;
class QDBusMessage;

// The modes of the desktop's input-method engine as the engine itself
// announces them on ibus's bus: all its properties whenever an input context
// takes the focus, and each property that changes, whoever changed it (a
// key such as Zenkaku_Hankaku, the panel, a menu item). ibus offers no call
// that asks for them, so they are followed from the start. Follows nothing
// while the program does not use ibus.
class IBusPropertyWatch : public QObject
{
    Q_OBJECT
public:
    explicit IBusPropertyWatch(const QString &connectionName = IBusInputMethod::qtConnectionName(),
                               QObject *parent = nullptr);

    // Starts listening on the connection, also when it came up or was made
    // anew (ibus restarted) since the last call; does nothing otherwise.
    void follow();
    // The radio and toggle properties that the engine last announced as
    // checked ("InputMode.Hiragana").
    QStringList checkedProperties() const;

private slots:
    void propertiesRegistered(const QDBusMessage &message);
    void propertyUpdated(const QDBusMessage &message);

private:
    void takeList(const QDBusArgument &list);
    void takeProperty(const QDBusArgument &property);

    QString m_connection;
    // The bus name of the connection listened on, "" before the first.
    QString m_followed;
    QHash<QString, bool> m_checked;
};
