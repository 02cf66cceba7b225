#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drives a modal window that the code under test opens and waits on:
// whenModal arms a watch before the call; once a modal window shows, the
// action runs with it (cast to Window, nullptr when it is of another
// class), and the window is closed if the action left it open. A check that
// fails inside the action only leaves the action, so a failing test never
// waits forever.
template <typename Window> void whenModal(std::function<void(Window *)> action, bool *appeared = nullptr)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, action, appeared] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        if (appeared)
            *appeared = true;
        action(qobject_cast<Window *>(modal));
        if (modal->isVisible())
            modal->close();
    });
    poll->start();
}
