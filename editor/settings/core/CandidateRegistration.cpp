/*
 * Checks what the user typed, brings it into the form the lists store and puts it into a candidate
 * list. Each register function returns at the first check that fails, before put is reached, so a
 * rejected entry leaves the rows, the selection and the changed mark as they were. Names are
 * compared without regard to letter case, which makes registering an existing name an update
 * rather than a second row.
 */
#include "CandidateRegistration.h"

#include "CaretTag.h"
#include "ProfileFile.h"

namespace {

bool writable(std::initializer_list<QString> texts)
{
    // One text that would not come back the same from the file is enough to reject the whole
    // entry.
    for (const QString &text : texts) {
        if (!ProfileFile::readsBackAsItself(text))
            return false;
    }
    return true;
}

} // namespace

QString CandidateRegistration::tagRowName(const QString &typed)
{
    // The size test guards at(1). Only a first word of one letter goes this way: "A href" gives "a
    // HREF", while "img src" falls through to "IMG SRC".
    if (typed.size() >= 2 && typed.at(1) == u' ')
        return typed.left(2).toLower() + typed.mid(2).toUpper();
    if (typed == u"a")
        return typed;
    return typed.toUpper();
}

QString CandidateRegistration::enclosedTag(const QString &typed)
{
    // Each end is looked at by itself, so "<br" gets only the closing sign and "br" becomes
    // "<br>".
    QString tag = typed;
    if (!tag.startsWith(u'<'))
        tag.prepend(u'<');
    if (!tag.endsWith(u'>'))
        tag.append(u'>');
    return tag;
}

QString CandidateRegistration::attributeRowName(const QString &typed, AttributeOption option)
{
    if (option == AttributeOption::EventHandler)
        return typed.left(2).toLower() + typed.mid(2, 1).toUpper() + typed.mid(3).toLower();
    return typed.toUpper();
}

int CandidateRegistration::put(CandidateList &list, CandidateList::Row row, bool updateFound)
{
    // The search must come before row is moved away. Without updateFound a row already there is
    // kept and the new one dropped, yet it is still selected and the list still counts as changed.
    int index = list.find(row.text);
    if (index < 0)
        index = list.append(std::move(row));
    else if (updateFound)
        list.replace(index, std::move(row));
    list.select(index);
    list.markChanged();
    return index;
}

CandidateRegistration::Outcome CandidateRegistration::registerTag(CandidateList &list, const QString &name,
                                                                  const QString &explain,
                                                                  const QString &defaultTag)
{
    if (name.isEmpty() || defaultTag.isEmpty())
        return Outcome::Refused;
    if (CaretTag::GetTagName(defaultTag).compare(CaretTag::GetTagName(name), Qt::CaseInsensitive) != 0)
        return Outcome::Mismatch;
    // The check below sees the texts as they will be stored: a default tag typed as "br " is
    // tested as "<br >", which has no blank at its end.
    const QString rowName = tagRowName(name);
    const QString tag = enclosedTag(defaultTag);
    if (!writable({rowName, explain, tag}))
        return Outcome::Unwritable;
    // An existing row keeps its picture.
    const int found = list.find(rowName);
    const int picture = found < 0 ? CandidateList::TagPicture : list.row(found).picture;
    put(list, {rowName, explain, tag, picture}, true);
    return Outcome::Registered;
}

CandidateRegistration::Outcome CandidateRegistration::registerAttribute(CandidateList &list,
                                                                        const QString &name,
                                                                        const QString &explain,
                                                                        AttributeOption option)
{
    if (name.isEmpty())
        return Outcome::Refused;
    const QString rowName = attributeRowName(name, option);
    if (!writable({rowName, explain}))
        return Outcome::Unwritable;
    // The file tells the kinds apart by these prefixes alone.
    if (option == AttributeOption::Attribute && rowName.startsWith(u"!!"))
        return Outcome::KeywordPrefix;
    // The row name already has its first two letters in lower case, so "ONCLICK" passes, while
    // "click" has become "clIck" and is turned down.
    if (option == AttributeOption::EventHandler && !rowName.startsWith(u"on"))
        return Outcome::EventPrefix;
    QString kind = CandidateList::attributeKindText();
    if (option == AttributeOption::Keyword)
        kind = CandidateList::keywordKindText();
    else if (option == AttributeOption::EventHandler)
        kind = CandidateList::eventKindText();
    put(list, {rowName, explain, kind, CandidateList::attributePicture(kind)}, true);
    return Outcome::Registered;
}

CandidateRegistration::Outcome CandidateRegistration::registerValue(CandidateList &list, const QString &value)
{
    if (value.isEmpty())
        return Outcome::Refused;
    if (!writable({value}))
        return Outcome::Unwritable;
    // A value already there in any letter case stays as it is.
    put(list, {value, QString(), QString(), CandidateList::ValuePicture}, false);
    return Outcome::Registered;
}

void CandidateRegistration::deleteSelected(CandidateList &list)
{
    list.markChanged();
    // Taken before the removal, because remove may clear the selection. With 3 rows and row 2
    // selected, 2 rows remain and row 1 is selected; with row 0 selected, index 0 stays and now
    // means the former row 1.
    const int index = list.selected();
    if (index < 0)
        return;
    list.remove(index);
    if (list.count() == 0)
        return;
    list.select(index < list.count() ? index : list.count() - 1);
}
