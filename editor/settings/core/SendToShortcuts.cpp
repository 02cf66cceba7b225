/*
 * Builds a row for each program, marked by whether its entry is in the folder, and later brings
 * the folder in line with the marks. Each row remembers the mark it was built with, and apply acts
 * only where the two differ, so rows have to be built before marks are changed. Failures do not
 * stop the run; they are collected in the outcome, from which failureText makes the message.
 */
#include "SendToShortcuts.h"

#include "CommonShell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool isPlainName(const QString &name)
{
    // The name is joined to a folder to make a path that may be deleted, so anything that could
    // point elsewhere is turned down.
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') &&
           !name.contains(QChar(u'\0'));
}

// A link counts as there even when its program is gone.
bool entryExists(const QString &path)
{
    // exists() follows a link and is false when its target is missing; isSymLink() looks at the
    // link itself.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString SendToShortcuts::wantedMark()
{
    return QStringLiteral("○");
}

QString SendToShortcuts::unwantedMark()
{
    return QStringLiteral("×");
}

QString SendToShortcuts::shortcutPath(const Row &row)
{
    if (!isPlainName(row.name) || row.folder.isEmpty())
        return QString();
    // A folder that ends in a slash, such as "/", does not get a second one.
    return row.folder.endsWith(u'/') ? row.folder + row.name : row.folder + u'/' + row.name;
}

SendToShortcuts::Row SendToShortcuts::makeRow(const QString &name, const QString &description,
                                              const QString &program, const QString &programFolder,
                                              const QString &folder)
{
    Row row;
    row.name = name;
    row.description = description;
    row.folder = folder;
    row.target = programFolder + u'/' + program;
    const QString path = shortcutPath(row);
    // A row without a usable path starts as unwanted. Both marks are then equal, so apply passes
    // it over unless the user flips it.
    row.mark = !path.isEmpty() && entryExists(path) ? wantedMark() : unwantedMark();
    row.loaded = row.mark;
    return row;
}

std::vector<SendToShortcuts::Row> SendToShortcuts::build(const QString &programFolder, const QString &folder,
                                                         const QString &title)
{
    struct Spec
    {
        QString name;
        QString description;
        const char *program;
    };
    // The title serves as a file name in the last row. If it holds a slash, that row has no path,
    // and asking for its shortcut is reported as a failure.
    const Spec specs[] = {
        {QStringLiteral("_QVT Pastvox"), QStringLiteral("ﾃｷｽﾄﾌｧｲﾙをｸﾘｯﾌﾟﾎﾞｰﾄに転送します"), "Pastvox"},
        {QStringLiteral("_QVT 圧縮"), title + QStringLiteral("で圧縮します"), "Envox"},
        {QStringLiteral("_QVT 解凍"), title + QStringLiteral("で解凍します"), "Delvox"},
        {QStringLiteral("_QVT Kestrow"), QStringLiteral("Susie Plug-in 対応ｲﾒｰｼﾞﾋﾞｭｰｱ"), "Kestrow"},
        {QStringLiteral("_QVT Tintvox"), QStringLiteral("ｲﾒｰｼﾞ変換"), "Tintvox"},
        {title, title + QStringLiteral("自身"), "Quorvo"},
    };
    std::vector<Row> rows;
    for (const Spec &spec : specs)
        rows.push_back(
            makeRow(spec.name, spec.description, QLatin1String(spec.program), programFolder, folder));
    return rows;
}

void SendToShortcuts::flip(Row &row)
{
    row.mark = row.mark == wantedMark() ? unwantedMark() : wantedMark();
}

void SendToShortcuts::unmarkAll(std::vector<Row> &rows)
{
    // The loaded marks stay, so the rows whose shortcut was there now count as changed and apply
    // deletes those entries.
    for (Row &row : rows)
        row.mark = unwantedMark();
}

SendToShortcuts::Outcome SendToShortcuts::apply(const std::vector<Row> &rows)
{
    // The rows are not updated: applying the same ones again acts on the same shortcuts, so build
    // them anew to see the new state.
    Outcome outcome;
    const CommonShell shell;
    for (const Row &row : rows) {
        if (!changed(row))
            continue;
        const QString path = shortcutPath(row);
        // Without a path the message can still name the row.
        const QString shown = path.isEmpty() ? row.name : path;
        if (row.mark == wantedMark()) {
            // A desktop that never ran its file manager has no folder yet.
            if (!path.isEmpty() && QDir().mkpath(row.folder) &&
                shell.CreateShortcut(row.target, row.folder, row.name))
                outcome.created.append(path);
            else
                outcome.failedToCreate.append(shown);
            continue;
        }
        // Only the link or file of that name goes; a folder is never removed.
        const QFileInfo info(path);
        // An entry that is already gone counts as deleted, since the wish is met. The link test
        // comes beside the file test because isFile() follows links and is false for one whose
        // target is missing; removing a link leaves its target in place.
        if (!path.isEmpty() &&
            (!entryExists(path) || ((info.isSymLink() || info.isFile()) && QFile::remove(path))))
            outcome.deleted.append(path);
        else
            outcome.failedToDelete.append(shown);
    }
    return outcome;
}

QString SendToShortcuts::failureText(const Outcome &outcome)
{
    const QString lineEnd = QStringLiteral("\r\n");
    QStringList parts;
    // The two-argument arg fills both places in one pass, so a "%1" inside a file name is not
    // replaced in turn.
    if (!outcome.failedToCreate.isEmpty())
        parts << QStringLiteral("送るﾒﾆｭｰへｼｮｰﾄｶｯﾄを作成できませんでした%1%2")
                     .arg(lineEnd, outcome.failedToCreate.join(lineEnd));
    if (!outcome.failedToDelete.isEmpty())
        parts << QStringLiteral("送るﾒﾆｭｰのｼｮｰﾄｶｯﾄを削除できませんでした%1%2")
                     .arg(lineEnd, outcome.failedToDelete.join(lineEnd));
    // When both kinds of failure occurred, a blank line parts the two paragraphs.
    return parts.join(lineEnd + lineEnd);
}
