#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs an action on the next modal window that shows up, so that a test can
// answer a dialog that a call under test runs with exec().
inline void whenModalShows(std::function<void(QWidget *)> action)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// Presses OK of a dialog (QFileDialog keeps its accept() protected).
inline void acceptDialog(QWidget *dialog)
{
    QMetaObject::invokeMethod(dialog, "accept");
}
