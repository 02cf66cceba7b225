/*
 * Builds the completion rows in a fixed order: tags, attributes and values from three list files,
 * then fonts, small numbers, favourites and the user dictionary as the settings allow. load()
 * drives the append methods, which share forEachEntry() to walk numbered keys. A switch that
 * cannot be read as a number ends the load at that point: the rows gathered so far are returned
 * before complete is set. Nothing is sorted or checked for duplicates.
 */
#include "CandidateListLoader.h"

#include "NumberedListFile.h"
#include "VbRuntime.h"

#include <QFileInfo>

#include <optional>

namespace {

// Red sits in the lowest byte and blue in the highest: 255 * 65536 = 16711680 is pure blue, 150 *
// 256 = 38400 a green.
constexpr int kTagColour = 16711680;  // RGB 0, 0, 255
constexpr int kKeywordColour = 38400; // RGB 0, 150, 0
constexpr int kEventColour = 150;     // RGB 150, 0, 0
constexpr int kAttributeColour = 0;
constexpr int kValueColour = 6579300; // RGB 100, 100, 100

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

CandidateRow row(QString text, RowKind kind, int mode, QString tip, int colour)
{
    return CandidateRow{std::move(text), kind, mode, std::move(tip), colour};
}

// Reads numbered entries from key 1 (or 0) upwards until the first empty
// value of the first section; the counter is 64-bit, so no list is too long.
void forEachEntry(const NumberedListFile &file, const QString &section, qint64 first, int digits,
                  const QString &prefix, const std::function<void(const QString &, const QString &)> &take)
{
    // The callback gets the key along with the value, so it can look up the matching text in a
    // second section: NAME 007 pairs with EXPLAIN 007. A gap at 004 ends the list at 003.
    for (qint64 n = first;; ++n) {
        const QString key = NumberedListFile::key(n, digits, prefix);
        const QString value = file.value(section, key);
        if (value.isEmpty())
            return;
        take(key, value);
    }
}

// A [Setting] switch compared as a number; nothing when its text is not a
// number or there is no file to read it from.
std::optional<double> numberSwitch(const CandidateListLoader::Input &input, SettingId id)
{
    // Nothing and zero are kept apart: 0 switches a feature off, nothing ends load().
    if (!input.setting)
        return std::nullopt;
    return VbRuntime::CDbl(input.setting(id));
}

} // namespace

RowKind CandidateListLoader::attributeKind(const QString &name)
{
    // Letter case counts: "onclick" is an event handler, "OnClick" an ordinary attribute. The "!!"
    // is a mark that appendAttributes() cuts off, so "!!left" is listed as "left".
    if (name.startsWith(QStringLiteral("!!")))
        return RowKind::Keyword;
    if (name.startsWith(QStringLiteral("on")))
        return RowKind::EventHandler;
    return RowKind::Attribute;
}

void CandidateListLoader::appendTags(std::vector<CandidateRow> &rows, const QString &path)
{
    const NumberedListFile file(path);
    forEachEntry(file, QStringLiteral("NAME"), 1, 3, QString(), [&](const QString &key, const QString &name) {
        // Both spellings of the comment tag give the same row, without angle brackets and with a
        // fixed tip instead of an EXPLAIN text.
        if (name == QStringLiteral("<!-- -->") || name == QStringLiteral("!-- --")) {
            rows.push_back(
                row(QStringLiteral("!-- --"), RowKind::Tag, TagMode, QStringLiteral("ﾀｸﾞ:ｺﾒﾝﾄ"), kTagColour));
            return;
        }
        rows.push_back(row(name, RowKind::Tag, TagMode,
                           QStringLiteral("ﾀｸﾞ:") + file.value(QStringLiteral("EXPLAIN"), key), kTagColour));
    });
}

void CandidateListLoader::appendAttributes(std::vector<CandidateRow> &rows, const QString &path)
{
    const NumberedListFile file(path);
    forEachEntry(file, QStringLiteral("PRO"), 1, 3, QString(), [&](const QString &key, const QString &name) {
        const QString explain = file.value(QStringLiteral("EXPLAIN"), key);
        switch (attributeKind(name)) {
        case RowKind::Keyword:
            rows.push_back(row(name.mid(2), RowKind::Keyword, AttributeMode,
                               QStringLiteral("ｷｰﾜｰﾄﾞ:") + explain, kKeywordColour));
            break;
        case RowKind::EventHandler:
            rows.push_back(row(name, RowKind::EventHandler, AttributeMode,
                               QStringLiteral("ｲﾍﾞﾝﾄﾊﾝﾄﾞﾗ:") + explain, kEventColour));
            break;
        default:
            rows.push_back(row(name, RowKind::Attribute, AttributeMode, QStringLiteral("属性:") + explain,
                               kAttributeColour));
            break;
        }
    });
}

void CandidateListLoader::appendValues(std::vector<CandidateRow> &rows, const QString &path)
{
    const NumberedListFile file(path);
    forEachEntry(file, QStringLiteral("PARAM"), 1, 3, QString(), [&](const QString &, const QString &value) {
        rows.push_back(row(value, RowKind::Value, ValueMode, QString(), kValueColour));
    });
}

CandidateListLoader::Result CandidateListLoader::load(const Input &input)
{
    Result result;
    auto &rows = result.rows;
    const auto listFile = [&](const char *name) {
        return joined(input.dataFolder, QString::fromLatin1(name));
    };
    if (QFileInfo::exists(listFile("SelectTAG.lib")))
        appendTags(rows, listFile("SelectTAG.lib"));
    if (QFileInfo::exists(listFile("Option.lib")))
        appendAttributes(rows, listFile("Option.lib"));
    if (QFileInfo::exists(listFile("Param.lib")))
        appendValues(rows, listFile("Param.lib"));

    const auto inputUL = numberSwitch(input, SettingId::InputUL);
    if (!inputUL)
        return result;
    // Lowers only the rows read so far; fonts, favourites and dictionary words are added later and
    // keep their letter case.
    if (*inputUL != 0) {
        for (CandidateRow &r : rows)
            r.text = r.text.toLower();
    }

    const auto valFont = numberSwitch(input, SettingId::ValFont);
    if (!valFont)
        return result;
    if (*valFont != 0) {
        for (const QString &font : input.screenFonts)
            rows.push_back(row(font, RowKind::FontName, ValueMode, QStringLiteral("(ﾌｫﾝﾄ)"), kValueColour));
    }

    // Nine rows, -1 to 7, added whatever ValFont says as long as it is a number.
    for (int n = -1; n <= 7; ++n)
        rows.push_back(row(QString::number(n), RowKind::Value, ValueMode, QString(), kValueColour));

    const auto valFabStr = numberSwitch(input, SettingId::ValFabStr);
    if (!valFabStr)
        return result;
    if (*valFabStr != 0) {
        const NumberedListFile fab(listFile("FabStr.lib"));
        // This list counts from 0 and repeats the section name in its keys: FabStr000, FabStr001.
        forEachEntry(fab, QStringLiteral("FabStr"), 0, 3, QStringLiteral("FabStr"),
                     [&](const QString &, const QString &value) {
                         rows.push_back(row(value, RowKind::Favourite, ValueMode,
                                            QStringLiteral("(お気に入り)"), kValueColour));
                     });
    }

    // input.setting needs no check here: if it were missing, the first numberSwitch() would
    // already have ended the load.
    const QString dictionary = input.setting(SettingId::DOVREL_FILE);
    if (!dictionary.isEmpty() && QFileInfo::exists(dictionary)) {
        const NumberedListFile dict(dictionary);
        forEachEntry(dict, QStringLiteral("KEY"), 1, 3, QString(),
                     [&](const QString &key, const QString &word) {
                         rows.push_back(row(word, RowKind::DictionaryWord, DictionaryMode,
                                            dict.value(QStringLiteral("HINTS"), key), kValueColour));
                     });
    }

    const auto reEdit = numberSwitch(input, SettingId::htmlReEdit_AUTO);
    if (!reEdit)
        return result;
    // Both switches are read before any flag is set, so a bad one leaves all the flags below
    // untouched.
    const auto autTag = numberSwitch(input, SettingId::AutTag);
    if (!autTag)
        return result;
    result.reEditAfterInsert = *reEdit != 0;
    // Only exactly 1 counts here, whereas htmlReEdit_AUTO takes any number but 0: a value of 2
    // would set reEditAfterInsert but not this flag.
    result.incrementalSearch = *autTag == 1;
    result.hintAfterInsert = input.htmlNAVkeyB_AUTO == 1;
    result.complete = true;
    return result;
}
