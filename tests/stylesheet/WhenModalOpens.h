#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Runs `act` on the modal dialog of class T once it is shown, so a test can
// drive a window that its caller runs with exec().
template <class T> void whenModalOpens(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start(10);
}
