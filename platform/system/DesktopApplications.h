#pragma once

#include <QString>
#include <QStringList>

// The desktop's default applications as the MIME database's associations
// name them (mimeapps.list and the installed desktop entries).
class DesktopApplications
{
public:
    // MIME types that stand for pictures and for word-processor documents,
    // in the order they are asked for.
    static QStringList pictureTypes();
    static QStringList wordProcessorTypes();

    // The desktop entry id ("org.example.Viewer.desktop") of the default
    // application of the first type that has one that names the type itself
    // (not only a parent type of it); "" when none has.
    static QString defaultFor(const QStringList &mimeTypes);

    // The application's name as its desktop entry gives it; "" for an
    // unknown id.
    static QString displayName(const QString &desktopId);

    // Starts the application of the desktop entry with no document; false
    // when there is no such entry or it could not be started.
    static bool launch(const QString &desktopId);
};
