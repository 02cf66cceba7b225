#include "EntryPathRules.h"

#include <QRegularExpression>

namespace {

bool isAbsolute(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
        return true;
    // "C:\x" and "C:/x" are absolute on the system that made the archive.
    static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return drive.match(name).hasMatch();
}

const QRegularExpression &separators()
{
    static const QRegularExpression pattern(QStringLiteral("[/\\\\]"));
    return pattern;
}

// Whether every ".." of a link's target comes before its first name. A ".."
// after a name climbs out of whatever that name turns out to be on disk: a
// link made before or after this one may stand there, and what the text
// seems to point at says nothing about where the chain ends.
bool climbsOnlyFirst(const QString &target)
{
    bool named = false;
    for (const QString &part : target.split(separators())) {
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
    const QStringList parts = name.split(separators());
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (out.isEmpty())
                return false;
            out.removeLast();
            continue;
        }
        out.append(part);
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
