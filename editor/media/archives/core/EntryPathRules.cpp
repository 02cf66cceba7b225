#include "EntryPathRules.h"

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

bool isAbsolute(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    // "C:\x" and "C:/x" are absolute on the system that made the archive.
    const auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    };
    return name.size() >= 3 && isAsciiLetter(name.at(0)) && name.at(1) == QLatin1Char(':') &&
           isSeparator(name.at(2));
}

// The parts between the separators, empty ones included. (Every entry's
// name goes through here twice: a plain loop costs far less than a pattern.)
QList<QStringView> parts(const QString &text)
{
    QList<QStringView> result;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text.at(i))) {
            result.append(QStringView(text).mid(start, i - start));
            start = i + 1;
        }
    }
    return result;
}

// Whether every ".." of a link's target comes before its first name. A ".."
// after a name climbs out of whatever that name turns out to be on disk: a
// link made before or after this one may stand there, and what the text
// seems to point at says nothing about where the chain ends.
bool climbsOnlyFirst(const QString &target)
{
    bool named = false;
    for (const QStringView part : parts(target)) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part != QLatin1String(".."))
            named = true;
        else if (named)
            return false;
    }
    return true;
}

} // namespace

bool EntryPathRules::resolve(const QStringList &start, const QString &name, QStringList &out)
{
    if (isAbsolute(name))
        return false;
    out = start;
    for (const QStringView part : parts(name)) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (out.isEmpty())
                return false;
            out.removeLast();
            continue;
        }
        out.append(part.toString());
    }
    return true;
}

EntryPathRules::Decision EntryPathRules::decide(const QString &name, Type type, const QString &linkTarget)
{
    Decision decision;
    switch (type) {
    case Type::HardLink:
        decision.reason = QStringLiteral("ﾊｰﾄﾞﾘﾝｸ");
        return decision;
    case Type::Device:
        decision.reason = QStringLiteral("ﾃﾞﾊﾞｲｽﾌｧｲﾙ");
        return decision;
    case Type::Fifo:
        decision.reason = QStringLiteral("FIFO");
        return decision;
    case Type::Other:
        decision.reason = QStringLiteral("特殊ﾌｧｲﾙ");
        return decision;
    case Type::File:
    case Type::Folder:
    case Type::SymLink:
        break;
    }
    if (isAbsolute(name)) {
        decision.reason = QStringLiteral("絶対ﾊﾟｽ");
        return decision;
    }
    if (!resolve({}, name, decision.components)) {
        decision.reason = QStringLiteral("解凍先の外を指すﾊﾟｽ");
        decision.components.clear();
        return decision;
    }
    if (decision.components.isEmpty() && type != Type::Folder) {
        decision.reason = QStringLiteral("名前がありません");
        return decision;
    }
    if (type == Type::SymLink) {
        QStringList parent = decision.components;
        parent.removeLast();
        QStringList target;
        if (linkTarget.isEmpty() || !climbsOnlyFirst(linkTarget) || !resolve(parent, linkTarget, target)) {
            decision.reason = QStringLiteral("解凍先の外を指すｼﾝﾎﾞﾘｯｸﾘﾝｸ");
            decision.components.clear();
            return decision;
        }
    }
    decision.allowed = true;
    return decision;
}
