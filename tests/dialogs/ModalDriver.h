#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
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

// Runs an action on the next modal window of the given class. Several tests
// queue one handler per dialog they expect; each waits for its own dialog
// rather than taking whichever modal window shows first.
template <class Dialog> void whenDialogShows(std::function<void(Dialog *)> action)
{
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("pendingDialogHandler"));
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->setObjectName(QString());
        timer->deleteLater();
        action(dialog);
    });
    timer->start();
}

// Drops the handlers whose dialog never showed, so that they cannot answer a
// dialog of the next test; answers how many there were.
inline int dropPendingDialogHandlers()
{
    const QList<QTimer *> pending =
        qApp->findChildren<QTimer *>(QStringLiteral("pendingDialogHandler"), Qt::FindDirectChildrenOnly);
    qDeleteAll(pending);
    return int(pending.size());
}

// Presses OK of a dialog (QFileDialog keeps its accept() protected).
inline void acceptDialog(QWidget *dialog)
{
    QMetaObject::invokeMethod(dialog, "accept");
}

// Answers the next file dialog with a path (an empty path cancels it). The
// dialog may still be reading its folder when it shows and then ignores OK, so
// OK is pressed again until the dialog is gone.
inline void chooseInFileDialog(const QString &path)
{
    auto *timer = new QTimer(qApp);
    timer->setObjectName(QStringLiteral("pendingDialogHandler"));
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, path] {
        auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!files || !files->isVisible())
            return;
        if (path.isEmpty()) {
            files->reject();
        } else {
            if (auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                edit->setText(path);
            else
                files->selectFile(path);
            acceptDialog(files);
        }
        if (!files->isVisible()) {
            timer->stop();
            timer->setObjectName(QString());
            timer->deleteLater();
        }
    });
    timer->start();
}
