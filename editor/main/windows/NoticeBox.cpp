/*
 * Shows start-up notices and remembers them for the life of the process. show() records the text
 * before it prints it or opens the box, so history() already holds a notice that is still on
 * screen.
 */
#include "NoticeBox.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

QStringList &shown()
{
    static QStringList list;
    return list;
}

} // namespace

bool NoticeBox::printsInstead()
{
    // Both conditions must hold; the variable alone does not silence boxes on a real display.
    return qEnvironmentVariable("QUORVEL_NOTICE_TO_STDERR") == QLatin1String("1") &&
           QGuiApplication::platformName() == QLatin1String("offscreen");
}

void NoticeBox::show(QWidget *parent, Icon icon, const QString &title, const QString &text)
{
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown().append(title + QLatin1Char('\n') + plain);
    if (printsInstead()) {
        const QByteArray line = (title + QStringLiteral(": ") + plain + QLatin1Char('\n')).toUtf8();
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        return;
    }
    // Indexed by the Icon value, so the order must match the enum in the header.
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                              QMessageBox::Warning, QMessageBox::Critical};
    QMessageBox box(icons[icon], title, plain, QMessageBox::Ok, parent);
    box.exec();
}

QStringList NoticeBox::history()
{
    return shown();
}
