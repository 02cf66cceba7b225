#include "SharedGlContext.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Qt's own setter of the context that QOpenGLContext::globalShareContext()
// answers, which the application object otherwise makes at its start.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
QT_END_NAMESPACE

namespace {
void release()
{
    // Before the platform that made it goes away.
    delete QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
}
} // namespace

void SharedGlContext::prepare()
{
    if (exists())
        return;
    auto *context = new QOpenGLContext;
    // Without a usable GL (no display, no driver) the context stays invalid;
    // the engine then draws in software, as it would without any.
    context->create();
    qt_gl_set_global_share_context(context);
    qAddPostRoutine(release);
    // The application attribute that asks for the context at the start is
    // not set: once the application exists Qt only warns about it, and the
    // windows that draw with GL share with the context as it is.
}

bool SharedGlContext::exists()
{
    return QOpenGLContext::globalShareContext() != nullptr;
}
