/*
 * Turns a snapshot of the document into display strings in one pass. The file fields are looked up
 * by path, while the text fields come from the snapshot, so the two can differ while edits are
 * unsaved.
 */
#include "FileProperties.h"

#include "ClassCommon.h"
#include "VbRuntime.h"

#include <QFileInfo>

FileProperties FileProperties::read(const Document &document)
{
    const ClassCommon common;
    FileProperties p;
    p.name = common.CFile(document.path);
    // A path whose file has since been deleted counts as not on disk: its file fields get the
    // not-saved text and, without edits, its state is "新規".
    p.onDisk = !document.path.isEmpty() && QFileInfo::exists(document.path);
    if (p.onDisk) {
        p.path = document.path;
        p.shortPath = common.GetShortPath(document.path);
        p.size = common.GetFileSizeFormat(document.path);
        p.attribute = common.GetFileAttribute(document.path);
        p.updated = common.GetFileDateTimeFormat(document.path);
        p.type = p.name.contains(QLatin1Char('.'))
                     ? common.GetFileType(document.path) + QStringLiteral(" (*.") +
                           common.CFile(document.path, 2) + QLatin1Char(')')
                     : QStringLiteral("(拡張子がついていません)");
    } else {
        p.path = p.shortPath = p.size = p.attribute = p.updated = p.type = notSavedText();
    }
    p.textSize =
        VbRuntime::Format(common.GetTextByte(document.text), u"###,###,##0") + QStringLiteral(" byte");
    // Counts UTF-16 units, so a character outside the basic plane counts as two.
    p.characters = VbRuntime::Format(document.text.size(), u"###,###,##0");
    p.font = document.fontName;
    // Drops trailing zeros: 12.0 gives "12", 10.5 gives "10.5".
    p.fontSize = QString::number(document.fontSize, 'g', 6);
    p.lineEnd = document.lineEnd;
    if (document.modified)
        p.state = QStringLiteral("未保存");
    else
        p.state = p.onDisk ? QStringLiteral("保存済み") : QStringLiteral("新規");
    p.folder = common.AppPath2(document.workingFolder);
    return p;
}
