#include "WebEngineStart.h"

#include <QByteArray>
#include <QtGlobal>

#include <unistd.h>

void WebEngineStart::prepare()
{
    // Read by the engine when its first profile starts, so it must be set
    // before any view is made.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}
