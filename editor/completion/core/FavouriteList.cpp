#include "FavouriteList.h"

#include "NumberedListFile.h"
#include "ProfileFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("FabStr");

bool hasLineBreak(const QString &text)
{
    // A registered string is one line of the file: a lone CR or LF would
    // split the line just as CR LF does.
    return text.contains(u'\r') || text.contains(u'\n');
}
} // namespace

FavouriteList FavouriteList::load(const QString &path)
{
    const NumberedListFile file(path);
    QStringList entries;
    for (qint64 n = 0;; ++n) {
        const QString value = file.value(kSection, NumberedListFile::key(n, 3, kSection));
        if (value.isEmpty())
            break;
        entries.append(value);
    }
    return FavouriteList(entries);
}

bool FavouriteList::save(const QString &path) const
{
    // A DataFiles folder that went missing is made again rather than losing
    // the strings.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    ProfileFile file(path);
    if (!file.removeSection(kSection))
        return false;
    // Keys are numbered without gaps, as readers stop at the first gap: an
    // entry that the file cannot hold (no CP932 form) is left out rather
    // than cutting off every entry behind it.
    bool ok = true;
    qint64 n = 0;
    for (const QString &entry : m_entries) {
        if (entry.isEmpty())
            continue;
        if (!ProfileFile::isWritableText(entry)) {
            ok = false;
            continue;
        }
        ok = file.setValue(kSection, NumberedListFile::key(n++, 3, kSection), entry) && ok;
    }
    return ok;
}

void FavouriteList::moveToTop(const QString &text)
{
    m_entries.removeAll(text);
    m_entries.prepend(text);
}

FavouriteList::Outcome FavouriteList::registerText(const QString &text)
{
    if (text.isEmpty())
        return Outcome::Beep;
    if (text.size() > kMaxLength)
        return Outcome::TooLong;
    if (hasLineBreak(text))
        return Outcome::HasLineBreak;
    moveToTop(text);
    return Outcome::Done;
}

FavouriteList::Outcome FavouriteList::removeText(const QString &text, QString *newText)
{
    if (text.isEmpty())
        return Outcome::Beep;
    m_entries.removeAll(text);
    if (newText)
        *newText = m_entries.value(0);
    return Outcome::Done;
}

FavouriteList::Outcome FavouriteList::noteInserted(const QString &text)
{
    if (text.isEmpty())
        return Outcome::Closed;
    if (!hasLineBreak(text) && text.size() <= kMaxLength && ProfileFile::isWritableText(text))
        moveToTop(text);
    return Outcome::Done;
}

QString FavouriteList::message(Outcome outcome)
{
    switch (outcome) {
    case Outcome::TooLong:
        return QStringLiteral("256以上は登録できません");
    case Outcome::HasLineBreak:
        return QStringLiteral("改行が含まれている文字列は登録できません");
    default:
        return QString();
    }
}
