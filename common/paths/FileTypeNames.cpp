#include "FileTypeNames.h"

#include <QFile>
#include <QHash>
#include <QMimeType>
#include <QMutex>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

// The <comment xml:lang="ja"> of the type's own file in the database
// ("mime/inode/directory.xml"); "" when there is none.
QString commentInFile(const QString &typeName)
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                QStringLiteral("mime/") + typeName + QStringLiteral(".xml"));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("comment") &&
            xml.attributes().value(QStringLiteral("xml:lang")) == QLatin1String("ja"))
            return xml.readElementText();
    }
    return QString();
}

} // namespace

QString FileTypeNames::japanese(const QMimeType &type)
{
    // File lists ask for many files of few types: each type is read once.
    static QMutex mutex;
    static QHash<QString, QString> names;
    const QMutexLocker lock(&mutex);
    auto found = names.constFind(type.name());
    if (found == names.constEnd()) {
        const QString name = commentInFile(type.name());
        found = names.insert(type.name(), name.isEmpty() ? type.comment() : name);
    }
    return *found;
}
