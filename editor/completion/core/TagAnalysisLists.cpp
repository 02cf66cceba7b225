/*
 * Builds the add panel's two row lists afresh on each call, keeping no state. Candidates come from
 * the loader in file order and are turned into rows that carry a text, a code for how the row is
 * used and an image index. The image index is the numeric RowKind, so reordering that enumeration
 * changes the pictures shown.
 */
#include "TagAnalysisLists.h"

#include "CandidateListLoader.h"
#include "FavouriteList.h"
#include "TagAnalysis.h"

namespace {

// Gives attribute rows the codes that TagAnalysis::add accepts as its listKind. Any other kind
// falls back to PlainValue, which is 0 and leaves add() to choose from the name and value.
int codeOf(RowKind kind)
{
    switch (kind) {
    case RowKind::Keyword:
        return TagAnalysis::Keyword;
    case RowKind::EventHandler:
        return TagAnalysis::Event;
    case RowKind::Attribute:
        return TagAnalysis::Attribute;
    default:
        return TagAnalysisLists::PlainValue;
    }
}

} // namespace

std::vector<TagAnalysisLists::Row> TagAnalysisLists::attributes(const QString &dataFolder, bool lowerCase)
{
    std::vector<CandidateRow> candidates;
    CandidateListLoader::appendAttributes(candidates, dataFolder + QStringLiteral("/Option.lib"));
    std::vector<Row> rows;
    // Lower-casing touches the text alone; code and image still follow the candidate's kind.
    for (const CandidateRow &candidate : candidates)
        rows.push_back({lowerCase ? candidate.text.toLower() : candidate.text, codeOf(candidate.kind),
                        int(candidate.kind)});
    return rows;
}

std::vector<TagAnalysisLists::Row> TagAnalysisLists::values(const QString &dataFolder,
                                                            const QStringList &fonts, bool withFonts,
                                                            bool withFavourites)
{
    std::vector<Row> rows = {{QStringLiteral("HTMLｶﾗｰｺｰﾄﾞ(参照)..."), ColourPicker, 0},
                             {QStringLiteral("相対ﾊﾟｽ(参照)..."), PathPicker, 0},
                             {QStringLiteral("ｽﾀｲﾙｼｰﾄ(参照)..."), StyleSheetPicker, 0}};
    std::vector<CandidateRow> candidates;
    CandidateListLoader::appendValues(candidates, dataFolder + QStringLiteral("/Param.lib"));
    for (const CandidateRow &candidate : candidates)
        rows.push_back({candidate.text, PlainValue, int(RowKind::Value)});
    // Nine rows, "-1" to "7", added even when Param.lib supplies the same numbers.
    for (int n = -1; n <= 7; ++n)
        rows.push_back({QString::number(n), PlainValue, int(RowKind::Value)});
    if (withFonts) {
        for (const QString &font : fonts)
            rows.push_back({font, FontName, int(RowKind::FontName)});
    }
    if (withFavourites) {
        // Loaded from the file, so favourites changed in memory appear here once they are saved.
        const FavouriteList favourites = FavouriteList::load(dataFolder + QStringLiteral("/FabStr.lib"));
        for (const QString &entry : favourites.entries())
            rows.push_back({entry, Favourite, int(RowKind::Favourite)});
    }
    return rows;
}
