#pragma once

#include <QObject>
#include <QPointer>

class QLocalServer;
class QWidget;

// Keeps the dictionary editor to one window per user: a second start brings
// the running window to the front and ends.
class DovrelInstance : public QObject
{
    Q_OBJECT
public:
    explicit DovrelInstance(QObject *parent = nullptr);
    ~DovrelInstance() override;

    // True when another process of this program runs for the user.
    bool anotherRuns() const;
    // Asks the running program to bring its window to the front; false when
    // it could not be reached (the second start ends all the same).
    bool activateOther() const;
    // Brings window to the front whenever a later start asks for it.
    void serve(QWidget *window);

    // The local socket name shared by the user's processes of the program
    // file programName.
    static QString serverName(const QString &programName);

private:
    // The file name of this program.
    static QString programName();

    QLocalServer *m_server = nullptr;
    QPointer<QWidget> m_window;
};
