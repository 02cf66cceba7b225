#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The start-up's message boxes (OK button only). On the offscreen platform
// with QUORVEL_NOTICE_TO_STDERR=1 a box is written to standard error instead
// ("title: text", line breaks kept), so that a test run never waits on it.
class NoticeBox
{
public:
    enum Icon
    {
        NoIcon,
        Information,
        Warning,
        Critical
    };

    // Shows the box modally and returns when it is closed.
    static void show(QWidget *parent, Icon icon, const QString &title, const QString &text);

    // True when boxes go to standard error.
    static bool printsInstead();

    // "title\ntext" of every box of this process, oldest first.
    static QStringList history();
};
