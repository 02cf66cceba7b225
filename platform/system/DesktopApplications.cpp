#include "DesktopApplications.h"

#include "PlatformLog.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <memory>

namespace {

template <typename T> struct GObjectDeleter
{
    void operator()(T *object) const
    {
        if (object)
            g_object_unref(object);
    }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectDeleter<T>>;

// Whether the application names the type itself. The database also answers
// with the handler of a type's parent (a text editor for RTF, whose parent is
// plain text), which is not the kind of program asked for.
bool handles(GAppInfo *info, const QByteArray &type)
{
    const char **types = g_app_info_get_supported_types(info);
    for (; types && *types; ++types) {
        if (type == *types)
            return true;
    }
    return false;
}

} // namespace

QStringList DesktopApplications::pictureTypes()
{
    return {QStringLiteral("image/png"), QStringLiteral("image/jpeg"), QStringLiteral("image/bmp")};
}

QStringList DesktopApplications::wordProcessorTypes()
{
    return {QStringLiteral("application/vnd.oasis.opendocument.text"), QStringLiteral("application/rtf"),
            QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.document")};
}

QString DesktopApplications::defaultFor(const QStringList &mimeTypes)
{
    for (const QString &type : mimeTypes) {
        const QByteArray name = type.toUtf8();
        GObjectPtr<GAppInfo> info(g_app_info_get_default_for_type(name.constData(), FALSE));
        if (info && g_app_info_get_id(info.get()) && handles(info.get(), name))
            return QString::fromUtf8(g_app_info_get_id(info.get()));
    }
    return {};
}

QString DesktopApplications::displayName(const QString &desktopId)
{
    const QByteArray id = desktopId.toUtf8();
    GObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new(id.constData()));
    return info ? QString::fromUtf8(g_app_info_get_display_name(G_APP_INFO(info.get()))) : QString();
}

bool DesktopApplications::launch(const QString &desktopId)
{
    const QByteArray id = desktopId.toUtf8();
    GObjectPtr<GDesktopAppInfo> info(g_desktop_app_info_new(id.constData()));
    if (!info)
        return false;
    GError *error = nullptr;
    const bool started = g_app_info_launch(G_APP_INFO(info.get()), nullptr, nullptr, &error);
    if (!started) {
        qCWarning(lcPlatform) << "the application" << desktopId
                              << "did not start:" << (error ? error->message : "no reason given");
        g_clear_error(&error);
    }
    return started;
}
