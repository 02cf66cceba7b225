/*
 * Writes the message to standard error first, then opens the box if the environment names a
 * display.
 */
#include "SendToNotice.h"

#include "ProgramSetup.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {

bool boxCanShow()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

void SendToNotice::show(int &argc, char **argv, const QString &title, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    std::fflush(stderr);
    if (!boxCanShow())
        return;
    // Made after the display check, because QApplication aborts the process when no platform
    // plugin can start. The caller must not have an application object yet, as a process holds one
    // at a time.
    QApplication app(argc, argv);
    ProgramSetup::apply(title);
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}
