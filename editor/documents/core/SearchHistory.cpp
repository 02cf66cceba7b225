/*
 * Loads and saves a history as numbered keys, one per entry, while the caller holds the list
 * itself and changes it through add. Since loading stops at the first gap, saving numbers the
 * entries from 0 without holes.
 */
#include "SearchHistory.h"

#include "CommonSettings.h"

namespace {

const QString Section = QStringLiteral("StrReg");
// The settings reader's mode that takes the file name as it is.
constexpr int ByPath = 2;

} // namespace

const QString SearchHistory::SearchPrefix = QStringLiteral("Sear");
const QString SearchHistory::ReplacePrefix = QStringLiteral("Tikan");

void SearchHistory::add(QStringList &list, const QString &text)
{
    if (text.isEmpty())
        return;
    list.removeAll(text);
    list.prepend(text);
}

QString SearchHistory::key(const QString &prefix, int position)
{
    return prefix + QStringLiteral("%1").arg(position, 2, 10, QLatin1Char('0'));
}

QStringList SearchHistory::load(const QString &file, const QString &prefix)
{
    CommonSettings settings;
    QStringList list;
    for (int n = 0;; ++n) {
        QString value = settings.GetINIex(ByPath, file, Section, key(prefix, n), QString());
        if (value.isEmpty())
            break;
        // Strips one pair of quotes at most, so quotes belonging to the text survive. The length
        // test keeps a value that is a single quote from counting as a pair.
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        list.append(value);
    }
    return list;
}

bool SearchHistory::save(const QString &file, const QString &prefix, const QStringList &list)
{
    CommonSettings settings;
    // The write stands before `&& ok` in the loop, so later entries are still written after one
    // has failed.
    bool ok = true;
    for (int n = 0; n < list.size(); ++n)
        ok = settings.SetINIex(ByPath, file, Section, key(prefix, n), u'"' + list.at(n) + u'"') != 0 && ok;
    return ok;
}

bool SearchHistory::clear(const QString &file)
{
    return CommonSettings().SetINIex(ByPath, file, Section, std::nullopt, std::nullopt) != 0;
}
