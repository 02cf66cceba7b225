/*
 * Holds the paper list twice, as captions to show and as page sizes for Qt, joined only by the row
 * number. A row picked from rows() goes to pageSize() unchanged, so both lists must keep the same
 * length and order. Each list is built on first use and then kept until the program ends.
 */
#include "PrintPaper.h"

#include <QSizeF>

#include <array>

const QStringList &PrintPaper::rows()
{
    // The settings file counts by these rows too, so a caption put in the middle would shift the
    // stored choice for those after it. Captions cannot serve as names: some show only measures.
    static const QStringList list = {
        "ﾚﾀｰ           ､8 1/2 x 11 ｲﾝﾁ",
        "ﾚﾀｰ ｽﾓｰﾙ      ､8 1/2 x 11 ｲﾝﾁ",
        "ﾀﾌﾞﾛｲﾄﾞ       ､11 x 17 ｲﾝﾁ",
        "ﾚｼﾞｬｰ         ､17 x 11 ｲﾝﾁ",
        "ﾘｰｶﾞﾙ         ､8 1/2 x 14 ｲﾝﾁ",
        "ｽﾃｰﾄﾒﾝﾄ       ､5 1/2 x 8 1/2 ｲﾝﾁ",
        "ｴｸﾞｾﾞｸﾃｨﾌﾞ    ､7 1/2 x 10 1/2 ｲﾝﾁ",
        "A3            ､297 x 420 mm",
        "A4            ､210 x 297 mm",
        "A4 Small      ､210 x 297 mm",
        "A5            ､148 x 210 mm",
        "B4            ､250 x 354 mm",
        "B5            ､182 x 257 mm",
        "ﾌｫﾘｵ          ､8 1/2 x 13 ｲﾝﾁ",
        "ｸｫｰﾄ          ､215 x 275 mm",
        "              ､10 x 14 ｲﾝﾁ",
        "              ､11 x 17 ｲﾝﾁ",
        "ﾉｰﾄ           ､8 1/2 x 11 ｲﾝﾁ",
        "封筒 #9       ､3 7/8 x 8 7/8 ｲﾝﾁ",
        "封筒 #10      ､4 1/8 x 9 1/2 ｲﾝﾁ",
        "封筒 #11      ､4 1/2 x 10 3/8 ｲﾝﾁ",
        "封筒 #12      ､4 1/2 x 11 ｲﾝﾁ",
        "封筒 #14      ､5 x 11 1/2 ｲﾝﾁ",
        "C ｻｲｽﾞ ｼｰﾄ",
        "D ｻｲｽﾞ ｼｰﾄ",
        "E ｻｲｽﾞ ｼｰﾄ",
        "封筒 DL       ､110 x 220 mm",
        "封筒 C3       ､324 x 458 mm",
        "封筒 C4       ､229 x 324 mm",
        "封筒 C5       ､162 x 229 mm",
        "封筒 C6       ､114 x 162 mm",
        "封筒 C65      ､114 x 229 mm",
        "封筒 B4       ､250 x 353 mm",
        "封筒 B5       ､176 x 250 mm",
        "封筒 B6       ､176 x 125 mm",
        "封筒          ､110 x 230 mm",
        "封筒 Monarch  ､3 7/8 x 7 1/2 ｲﾝﾁ",
        "封筒          ､3 5/8 x 6 1/2 ｲﾝﾁ",
        "U.S. ｽﾀﾝﾀﾞｰﾄﾞ ﾌｧﾝﾌｫｰﾙﾄﾞ ､14 7/8 x 11 ｲﾝﾁ",
        "ﾄﾞｲﾂ ｽﾀﾝﾀﾞｰﾄﾞ ﾌｧﾝﾌｫｰﾙﾄﾞ ､8 1/2 x 12 ｲﾝﾁ",
        "ﾄﾞｲﾂ ﾘｰｶﾞﾙ ﾌｧﾝﾌｫｰﾙﾄﾞ    ､8 1/2 x 13 ｲﾝﾁ",
    };
    return list;
}

// Row 8 gives A4 and row 40, the last, the German legal fanfold; -1 and 41 give nothing. Rows 2
// and 16 are both Tabloid, so a paper does not lead back to one row. The array's length is fixed
// at 41: a further caption needs a further paper and a new length here.
std::optional<QPageSize> PrintPaper::pageSize(int row)
{
    using P = QPageSize;
    // Each row's paper as Qt knows it; sizes without an id of their own are
    // given by their measures.
    static const std::array<QPageSize, 41> papers = {
        P(P::Letter),
        P(P::LetterSmall),
        P(P::Tabloid),
        P(P::Ledger),
        P(P::Legal),
        P(P::Statement),
        P(P::Executive),
        P(P::A3),
        P(P::A4),
        P(P::A4Small),
        P(P::A5),
        P(P::B4),
        P(P::B5),
        P(P::Folio),
        P(P::Quarto),
        P(QSizeF(10, 14), P::Inch, QStringLiteral("10x14")),
        P(P::Tabloid),
        P(P::Note),
        P(P::Envelope9),
        P(P::Comm10E),
        P(P::Envelope11),
        P(P::Envelope12),
        P(P::Envelope14),
        P(P::ArchC),
        P(P::ArchD),
        P(P::ArchE),
        P(P::DLE),
        P(P::EnvelopeC3),
        P(P::EnvelopeC4),
        P(P::C5E),
        P(P::EnvelopeC6),
        P(P::EnvelopeC65),
        P(P::EnvelopeB4),
        P(P::EnvelopeB5),
        P(P::EnvelopeB6),
        P(QSizeF(110, 230), P::Millimeter, QStringLiteral("Envelope 110x230")),
        P(P::EnvelopeMonarch),
        P(P::EnvelopePersonal),
        P(P::FanFoldUS),
        P(P::FanFoldGerman),
        P(P::FanFoldGermanLegal),
    };
    // The operator[] below checks nothing, so both ends are tested first.
    if (row < 0 || row >= int(papers.size()))
        return std::nullopt;
    return papers[std::size_t(row)];
}
