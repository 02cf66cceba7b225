/*
 * Stores user scripts as numbered files and turns one into a shell script that can run on a
 * document. Placeholders are rewritten by shellText into references to environment variables, and
 * environment fills those same variables from values, so both sides rely on the one placeholder
 * table. A run needs write first, to put the generated script at runPath, and then prepare, to
 * point the process at that file.
 */
#include "BatchScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Ties a placeholder to its variable and, through a member pointer, to the field of Values that
// supplies the content. One loop can then fill all the variables.
struct Placeholder
{
    const char *text;
    const char *variable;
    QString BatchScript::Values::*value;
};

// The closing "%" keeps any entry from being a prefix of another: "%FILE_NAME%" does not match at
// "%FILE_NAME_NOEXT%". The order of the rows therefore does not affect the search.
constexpr Placeholder placeholders[] = {
    {"%FILE_PATH%", "QORVO_FILE_PATH", &BatchScript::Values::path},
    {"%FILE_NAME%", "QORVO_FILE_NAME", &BatchScript::Values::name},
    {"%FILE_NAME_NOEXT%", "QORVO_FILE_NAME_NOEXT", &BatchScript::Values::nameNoExt},
    {"%DIR_PATH%", "QORVO_DIR_PATH", &BatchScript::Values::dir},
    {"%ROOT_PATH%", "QORVO_ROOT_PATH", &BatchScript::Values::root},
};

bool writeText(const QString &path, const QString &text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the earlier script as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The added line break ends the last command line; load takes exactly one off again, so a
    // saved text comes back unchanged.
    const QByteArray bytes = text.toUtf8() + '\n';
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// A folder keeps no trailing "/" except the root itself.
QString withoutTrailingSlash(QString folder)
{
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace

int BatchScript::slotFromStored(const QString &stored)
{
    bool ok = false;
    const int slot = stored.trimmed().toInt(&ok);
    // " 8 " gives 8, while "9", "-1" and "abc" give 0.
    return ok && slot >= 0 && slot < slotCount() ? slot : 0;
}

QString BatchScript::slotPath(int slot) const
{
    // File names count from 1 while slots count from 0, so slot 0 is BatLog1.dat and slot 8 is
    // BatLog9.dat.
    return m_folder + QStringLiteral("/BatLog") + QString::number(slot + 1) + QStringLiteral(".dat");
}

QString BatchScript::load(int slot) const
{
    QFile file(slotPath(slot));
    if (slot < 0 || slot >= slotCount() || !file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

bool BatchScript::save(int slot, const QString &text) const
{
    return slot >= 0 && slot < slotCount() && writeText(slotPath(slot), text);
}

QString BatchScript::runPath() const
{
    return m_folder + QStringLiteral("/Cmpl.sh");
}

namespace {

// Where the shell stands while it reads a script: each command substitution
// starts a fresh level whose quotes are its own.
enum class Level : char
{
    Plain,   // the script itself, outside quotes
    Double,  // inside "..."
    Single,  // inside '...'
    Command, // inside $( ... ), outside quotes
    Backquote,
};

const Placeholder *placeholderAt(QStringView rest)
{
    for (const Placeholder &p : placeholders) {
        if (rest.startsWith(QLatin1String(p.text)))
            return &p;
    }
    return nullptr;
}

// A "#" that starts a word starts a comment, which runs to the line's end.
bool startsComment(const QString &script, qsizetype i)
{
    if (i == 0)
        return true;
    const QChar before = script.at(i - 1);
    return before.isSpace() || QStringView(u";&|()<>").contains(before);
}

} // namespace

// Walks the script once, copying it while tracking the quoting around the current position. For
// example, echo %FILE_NAME% becomes echo "${QORVO_FILE_NAME}", and inside single quotes the same
// placeholder becomes '"${QORVO_FILE_NAME}"', which closes the quotes, adds the quoted value and
// opens them again.
QString BatchScript::shellText(const QString &script)
{
    // The reference has to be quoted where it stands: in double quotes it goes
    // in bare, in single quotes those are closed around it, elsewhere it gets
    // its own double quotes, so the value is always one word of data.
    QString text;
    // The levels entered, innermost last; each command level counts its
    // own open brackets.
    QList<std::pair<Level, int>> levels{{Level::Plain, 0}};
    for (qsizetype i = 0; i < script.size();) {
        // These are references into the list, so brackets is changed in place. They must not be
        // used after an append or removeLast below, which can invalidate them.
        auto &[level, brackets] = levels.last();
        if (const Placeholder *found = placeholderAt(QStringView(script).mid(i))) {
            const QString reference =
                QStringLiteral("${") + QLatin1String(found->variable) + QLatin1Char('}');
            if (level == Level::Double)
                text += reference;
            else if (level == Level::Single)
                text += QStringLiteral("'\"") + reference + QStringLiteral("\"'");
            else
                text += QLatin1Char('"') + reference + QLatin1Char('"');
            i += qsizetype(qstrlen(found->text));
            continue;
        }
        const QChar c = script.at(i);
        const bool unquoted = level == Level::Plain || level == Level::Command || level == Level::Backquote;
        // A comment is copied as it stands, placeholders included. Its quotes must not be read as
        // quoting, or an apostrophe in it would change the level for the lines that follow.
        if (unquoted && c == u'#' && startsComment(script, i)) {
            const qsizetype end = script.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? script.size() : end;
            text += QStringView(script).sliced(i, stop - i);
            i = stop;
            continue;
        }
        text += c;
        ++i;
        if (level == Level::Single) {
            if (c == u'\'')
                levels.removeLast();
            continue;
        }
        // The character behind a backslash is copied without being looked at, so \" neither opens
        // nor closes a level. The bounds check covers a backslash at the very end.
        if (c == u'\\') {
            if (i < script.size())
                text += script.at(i++);
        } else if (c == u'$' && i < script.size() && script.at(i) == u'(') {
            // The bracket is consumed together with the "$", so it is not counted as an inner one.
            // In $((1+2)) the second "(" raises the count to 1, the first ")" lowers it to 0 and
            // the last ")" leaves the level.
            text += script.at(i++);
            levels.append({Level::Command, 0});
        } else if (c == u'`') {
            if (level == Level::Backquote)
                levels.removeLast();
            else
                levels.append({Level::Backquote, 0});
        } else if (c == u'"') {
            if (level == Level::Double)
                levels.removeLast();
            else
                levels.append({Level::Double, 0});
        } else if (c == u'\'' && level != Level::Double) {
            levels.append({Level::Single, 0});
        } else if (level == Level::Command && c == u'(') {
            ++brackets;
        } else if (level == Level::Command && c == u')') {
            if (brackets == 0)
                levels.removeLast();
            else
                --brackets;
        }
    }
    return text;
}

// "/home/a/page.tar.gz" gives the name "page.tar.gz", the name without extension "page.tar" and,
// if it exists, the folder "/home/a". A name such as ".profile" has its only dot in front, so its
// name without extension is empty.
BatchScript::Values BatchScript::values(const QString &documentPath)
{
    Values v;
    v.path = documentPath;
    const QString trimmed = documentPath.trimmed();
    const qsizetype slash = trimmed.lastIndexOf(QLatin1Char('/'));
    v.name = slash < 0 ? trimmed : trimmed.mid(slash + 1);
    const qsizetype dot = v.name.lastIndexOf(QLatin1Char('.'));
    v.nameNoExt = dot < 0 ? v.name : v.name.left(dot);
    const QString folder = slash < 0 ? QString() : (slash == 0 ? QStringLiteral("/") : trimmed.left(slash));
    // A document without an existing folder, such as an unsaved one, gets the user's documents
    // folder instead.
    v.dir = !folder.isEmpty() && QFileInfo(folder).isDir()
                ? withoutTrailingSlash(folder)
                : withoutTrailingSlash(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    v.root = trimmed.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    return v;
}

QProcessEnvironment BatchScript::environment(const QString &documentPath, QProcessEnvironment base)
{
    const Values v = values(documentPath);
    // An inserted value replaces a variable of the same name already in base, so the document's
    // values win over inherited ones.
    for (const Placeholder &p : placeholders)
        base.insert(QLatin1String(p.variable), v.*(p.value));
    return base;
}

bool BatchScript::write(const QString &script) const
{
    return writeText(runPath(), shellText(script));
}

// Only configures the process; the caller starts it. The script path is passed as a separate
// argument, so blanks in it need no quoting.
void BatchScript::prepare(QProcess &process, const QString &documentPath) const
{
    process.setProgram(QStringLiteral("/bin/sh"));
    process.setArguments({runPath()});
    process.setProcessEnvironment(environment(documentPath));
}

QString BatchScript::placeholderList()
{
    return QStringLiteral(" 使用可能変数\n\n"
                          " %FILE_PATH%         : 現在編集中のﾌｧｲﾙﾊﾟｽ\n"
                          " %FILE_NAME%         : 現在編集中のﾌｧｲﾙ名\n"
                          " %FILE_NAME_NOEXT%   : 現在編集中のﾌｧｲﾙ名(拡張子なし)\n"
                          " %DIR_PATH%          : 現在編集中のﾌｧｲﾙがあるﾃﾞｨﾚｸﾄﾘ\n"
                          " %ROOT_PATH%         : 現在編集中のﾌｧｲﾙがあるﾙｰﾄﾃﾞｨﾚｸﾄﾘ");
}
