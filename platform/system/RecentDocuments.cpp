/*
 * Records a document in an XBEL list by editing the parsed XML tree and writing it back whole. The
 * add call loads the list or starts a new one, finds or makes the bookmark by its URL, then the
 * application's entry inside it, and saves. The helpers share one find-or-create pattern, so
 * repeated calls refresh the same elements instead of adding duplicates. Failures before the final
 * commit leave the list on disk untouched.
 */
#include "RecentDocuments.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kBookmark = QStringLiteral("bookmark");
const QString kApplications = QStringLiteral("bookmark:applications");
const QString kApplication = QStringLiteral("bookmark:application");

// Qt formats milliseconds, so three zeros fill up the microseconds: a time ending in 07.125 is
// written as 07.125000Z.
QString stamp(const QDateTime &when)
{
    // Microseconds, as the desktop's own writers give them.
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000Z");
}

// A QDomElement is a handle to a shared node, so changes made through the by-value parent and the
// returned child reach the document.
QDomElement ensureChild(QDomDocument &doc, QDomElement parent, const QString &tag)
{
    QDomElement child = parent.firstChildElement(tag);
    if (child.isNull())
        child = parent.appendChild(doc.createElement(tag)).toElement();
    return child;
}

// The child element with that tag whose attribute has the value, appended
// when there is none.
QDomElement childWith(QDomDocument &doc, QDomElement parent, const QString &tag, const QString &attribute,
                      const QString &value)
{
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag)) {
        if (e.attribute(attribute) == value)
            return e;
    }
    QDomElement made = parent.appendChild(doc.createElement(tag)).toElement();
    made.setAttribute(attribute, value);
    return made;
}

// The applications element of a bookmark, made with the metadata that holds
// it when the bookmark has none.
QDomElement applicationsOf(QDomDocument &doc, QDomElement bookmark, const QString &mimeType)
{
    QDomElement info = ensureChild(doc, bookmark, QStringLiteral("info"));
    QDomElement metadata = childWith(doc, info, QStringLiteral("metadata"), QStringLiteral("owner"),
                                     QStringLiteral("http://freedesktop.org"));
    // A MIME type already recorded is kept; the given one is used only when the element is
    // missing.
    if (metadata.firstChildElement(QStringLiteral("mime:mime-type")).isNull()) {
        QDomElement mime =
            metadata.appendChild(doc.createElement(QStringLiteral("mime:mime-type"))).toElement();
        mime.setAttribute(QStringLiteral("type"), mimeType);
    }
    return ensureChild(doc, metadata, kApplications);
}

} // namespace

QString RecentDocuments::defaultListPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/recently-used.xbel");
}

bool RecentDocuments::add(const QString &filePath, const QString &application, const QString &command,
                          const QDateTime &when, const QString &listPath)
{
    const QFileInfo file(filePath);
    if (!file.isFile() || listPath.isEmpty())
        return false;

    QDomDocument doc;
    QFile existing(listPath);
    if (existing.exists()) {
        // Namespace processing is off, so prefixed names such as "bookmark:applications" stay
        // plain tag names, which the lookups here compare literally. A list that does not parse
        // ends the call before anything is written.
        if (!existing.open(QIODevice::ReadOnly) || !doc.setContent(&existing, false))
            return false;
        existing.close();
    }
    QDomElement root = doc.documentElement();
    if (root.isNull()) {
        doc.appendChild(doc.createProcessingInstruction(
            QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
        root = doc.appendChild(doc.createElement(QStringLiteral("xbel"))).toElement();
        root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    }
    if (root.tagName() != u"xbel")
        return false;
    if (!root.hasAttribute(QStringLiteral("xmlns:bookmark")))
        root.setAttribute(QStringLiteral("xmlns:bookmark"),
                          QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks"));
    if (!root.hasAttribute(QStringLiteral("xmlns:mime")))
        root.setAttribute(QStringLiteral("xmlns:mime"),
                          QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));

    const QString href = QString::fromLatin1(QUrl::fromLocalFile(file.absoluteFilePath()).toEncoded());
    const QString now = stamp(when);
    QDomElement bookmark = childWith(doc, root, kBookmark, QStringLiteral("href"), href);
    // The first time stays; only the two below move on with each use.
    if (!bookmark.hasAttribute(QStringLiteral("added")))
        bookmark.setAttribute(QStringLiteral("added"), now);
    bookmark.setAttribute(QStringLiteral("modified"), now);
    bookmark.setAttribute(QStringLiteral("visited"), now);

    const QDomElement applications =
        applicationsOf(doc, bookmark, QMimeDatabase().mimeTypeForFile(file).name());
    QDomElement app = childWith(doc, applications, kApplication, QStringLiteral("name"), application);
    app.setAttribute(QStringLiteral("exec"), command);
    app.setAttribute(QStringLiteral("modified"), now);
    // A missing or non-numeric count reads as 0, so a new entry gets 1 and an entry with 4 gets 5.
    app.setAttribute(QStringLiteral("count"), app.attribute(QStringLiteral("count")).toInt() + 1);

    if (!QDir().mkpath(QFileInfo(listPath).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the list only in commit(); a short write
    // returns before that and the old list remains.
    QSaveFile out(listPath);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = doc.toByteArray(2);
    return out.write(bytes) == bytes.size() && out.commit();
}
