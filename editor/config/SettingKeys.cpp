/*
 * Holds the table of settings keys, with each key's section, name, kind, default and the form in
 * which the running editor keeps it. The constant rows stand in SettingId order, which is checked
 * at build time; at first use they are converted into the Key list, with the numbered recent files
 * behind them, so that finding a key by id is plain indexing. Defaults that depend on folders,
 * fonts or registered programs are worked out on request from a Context. startDefault puts a row's
 * own start-up default before the general one, and isValid and wholeNumber judge stored texts by
 * the key.
 */
#include "SettingKeys.h"

#include "CommonSettings.h"
#include "Folders.h"

#include <QStringList>
#include <QtGlobal>

#include <array>

namespace {

using Key = SettingKeys::Key;
using Kind = SettingKeys::Kind;
using From = SettingKeys::DefaultFrom;
using Id = SettingId;
using Held = SettingKeys::Held;

// The recent files kept, numbered from 0.
constexpr int RecentFileCount = 20;

// One key of the table under its id.
struct Row
{
    // Rows are filled by position, so the order of these members is part of the table. Those after
    // def have defaults, which lets a row stop early.
    Id id;
    const char *section;
    const char *name;
    Kind kind;
    // Used as it stands for Fixed and as the part behind the folder for ProgramFolder. The other
    // sources ignore it, so their rows leave it empty.
    const char *def;
    From from = From::Fixed;
    // Null means that start-up uses the same default as the dialog; an empty text is a default of
    // its own.
    const char *startDef = nullptr;
    // The strict number and Boolean forms make EditorSettings::load report a broken file when the
    // text cannot be read; LenientInt16 falls back to the default, and Text takes the stored text
    // unchanged.
    SettingKeys::Held held = SettingKeys::Held::No;
    // What EditorSettings holds before the file is read. Left empty, EditorSettings::number gives
    // 0 for the key until then.
    const char *start = "";
};

// The default must be "0" or "1", the only texts isValid accepts for this kind.
constexpr Row sw(Id id, const char *section, const char *name, const char *def)
{
    return {id, section, name, Kind::Switch, def};
}

// The default must be "True" or "False" in exactly this letter case, or isValid refuses it.
constexpr Row word(Id id, const char *section, const char *name, const char *def)
{
    return {id, section, name, Kind::WordSwitch, def};
}

// The kind sets the range isValid accepts: 40000 fails as Integer, which is 16 bits wide, and
// passes as Integer32. Number and Twips also take fractions.
constexpr Row num(Id id, const char *section, const char *name, Kind kind, const char *def)
{
    return {id, section, name, kind, def};
}

// The one helper that takes a source for the default; a row of another kind with such a source,
// like the print font size, is written out in braces.
constexpr Row text(Id id, const char *section, const char *name, const char *def, From from = From::Fixed)
{
    return {id, section, name, Kind::Text, def, from};
}

// A key the running editor holds, read at start-up in the given form. Until
// then it holds start: a switch the file later turns on starts off, so
// nothing shows it half-way.
constexpr Row held(Row row, SettingKeys::Held form, const char *start = "")
{
    // The row is a copy, so the wrappers can be nested, as in held(readerDefault(text(...), ""),
    // form), and each sets only its own members.
    row.held = form;
    row.start = start;
    return row;
}

// A key whose programs' own reads pass another default than the dialog's.
constexpr Row readerDefault(Row row, const char *startDef)
{
    row.startDef = startDef;
    return row;
}

// Further delimiters of the double-click selection.
constexpr const char *TrpDefault = ",、，\"”()（）.。・;；:：+＋-－<>＜＞=＝[]［］{}｛｝『』【】";

constexpr const char *s = "Setting";

// A new key needs an id in SettingId and a row at the same place here. Names and defaults are
// UTF-8 texts in the form in which the file stores them: a switch is "1", not a number.
constexpr std::array<Row, std::size_t(Id::Count)> Rows{{
    num(Id::Act, s, "Act", Kind::Integer, "0"),
    num(Id::AppECount, s, "AppECount", Kind::Integer, "5"),
    word(Id::ArcNo, s, "ArcNo", "True"),
    word(Id::ArcUnLha, s, "ArcUnLha", "False"),
    sw(Id::ArtDhtml_ImgIn, s, "ArtDhtml_ImgIn", "1"),
    sw(Id::AutTag, s, "AutTag", "1"),
    held(sw(Id::CaptionFilePath, s, "CaptionFilePath", "0"), Held::Text, "0"),
    held(num(Id::ClTimer, s, "ClTimer", Kind::Integer32, "2"), Held::Single),
    text(Id::ColorLabel, s, "ColorLabel", "00. ﾃﾞﾌｫﾙﾄ"),
    // Files of this platform end their lines with LF: opening converts
    // lone line ends until the user switches it off, and the dialog
    // shows it so, or its OK would switch it off unasked.
    sw(Id::CRLFCheck, s, "CRLFCheck", "1"),
    sw(Id::DHTML_ShowDetails, s, "DHTML_ShowDetails", "0"),
    sw(Id::DragAndDropFileData, s, "DragAndDropFileData", "1"),
    held(sw(Id::DragModeTrue, s, "DragModeTrue", "1"), Held::Int16, "0"),
    // The dialog shows what the editing box does: marks drawn.
    held(sw(Id::EofMark, s, "EofMark", "1"), Held::LenientInt16, "0"),
    held(num(Id::EofMarkType, s, "EofMarkType", Kind::Integer, "0"), Held::LenientInt16),
    held(sw(Id::ExtIndex, s, "ExtIndex", "0"), Held::Text),
    num(Id::ExtIndexNo, s, "ExtIndexNo", Kind::Integer32, "1"),
    held(sw(Id::FileArcOpen, s, "FileArcOpen", "0"), Held::Text),
    text(Id::FontName, s, "FontName", "ＭＳ ゴシック"),
    num(Id::FontSize, s, "FontSize", Kind::Number, "14"),
    held(sw(Id::GLine, s, "GLine", "0"), Held::Int16, "0"),
    sw(Id::HintAnimation, s, "HintAnimation", "1"),
    num(Id::HTMLfrmLeft, s, "HTMLfrmLeft", Kind::Twips, "1000"),
    num(Id::HTMLfrmTop, s, "HTMLfrmTop", Kind::Twips, "1000"),
    num(Id::HTMLfrmWidth, s, "HTMLfrmWidth", Kind::Twips, "9500"),
    num(Id::HTMLfrmHeight, s, "HTMLfrmHeight", Kind::Twips, "7200"),
    sw(Id::HtmlActOKorNO, s, "HtmlActOKorNO", "1"),
    held(sw(Id::htmlNAV, s, "htmlNAV", "1"), Held::Int16, "1"),
    held(sw(Id::htmlNAVkeyB, s, "htmlNAVkeyB", "0"), Held::Int16, "0"),
    held(sw(Id::htmlNAVkeyB_AUTO, s, "htmlNAVkeyB_AUTO", "1"), Held::Int16, "1"),
    sw(Id::htmlReEdit_AUTO, s, "htmlReEdit_AUTO", "0"),
    num(Id::InputUL, s, "InputUL", Kind::Integer, "0"),
    num(Id::KAKKO_HorZ, s, "KAKKO_HorZ", Kind::Integer, "0"),
    sw(Id::MenIcon, s, "MenIcon", "1"),
    held(sw(Id::MenuAnimation, s, "MenuAnimation", "0"), Held::Int16, "0"),
    held(sw(Id::MenuHints, s, "MenuHints", "1"), Held::Int16, "0"),
    num(Id::MINIWEB_Left, s, "MINIWEB_Left", Kind::Twips, "1000"),
    num(Id::MINIWEB_Top, s, "MINIWEB_Top", Kind::Twips, "1000"),
    num(Id::MINIWEB_Width, s, "MINIWEB_Width", Kind::Twips, "7000"),
    num(Id::MINIWEB_Heiht, s, "MINIWEB_Heiht", Kind::Twips, "7000"),
    text(Id::NawPath, s, "NawPath", ""),
    held(sw(Id::PopUpMen, s, "PopUpMen", "1"), Held::Int16, "0"),
    sw(Id::ReadOnlyCheck, s, "ReadOnlyCheck", "0"),
    num(Id::SaveSlot, s, "SaveSlot", Kind::Integer, "0"),
    sw(Id::SearCount, s, "SearCount", "1"),
    sw(Id::SearLU, s, "SearLU", "1"),
    sw(Id::SearTn, s, "SearTn", "0"),
    {Id::StartUpWindow, s, "StartUpWindow", Kind::Word, "DEFAULT"},
    held(sw(Id::SubClass, s, "SubClass", "1"), Held::Int32),
    held(sw(Id::TabASeT, s, "TabASeT", "1"), Held::Int16, "1"),
    held(num(Id::TabSpaceCount, s, "TabSpaceCount", Kind::Integer, "1"), Held::Int16, "1"),
    sw(Id::TextScrollPos, s, "TextScrollPos", "0"),
    held(sw(Id::TextTrp, s, "TextTrp", "1"), Held::Int16, "0"),
    num(Id::ToolLeft, s, "ToolLeft", Kind::Twips, "1000"),
    num(Id::ToolTop, s, "ToolTop", Kind::Twips, "1000"),
    sw(Id::TopWinShow, s, "TopWinShow", "1"),
    held(text(Id::TrpString, s, "TrpString", TrpDefault), Held::Text),
    held(text(Id::UserExt, s, "UserExt", "*.txt;*.htm;*.html;*.jpg;*.gif;*.bmp"), Held::Text),
    sw(Id::ValFabStr, s, "ValFabStr", "0"),
    sw(Id::ValFont, s, "ValFont", "0"),
    sw(Id::ViweS, s, "ViweS", "0"),
    sw(Id::WINDOWS_Favorites, s, "WINDOWS_Favorites", "0"),
    sw(Id::WinF, s, "WinF", "0"),
    num(Id::WinSli, s, "WinSli", Kind::Integer32, "5"),

    held(sw(Id::Bar_ToolBarShow0, "Bar", "ToolBarShow0", "1"), Held::Int16),
    held(sw(Id::Bar_StatusBar0, "Bar", "StatusBar0", "1"), Held::Int16),
    held(sw(Id::Bar_DirTree, "Bar", "DirTree", "1"), Held::Int16),
    num(Id::Bar_DirectoryTreeWidth, "Bar", "DirectoryTreeWidth", Kind::Twips, "3000"),
    held(num(Id::Bar_StatusBarHeight, "Bar", "StatusBarHeight", Kind::Twips, "300"), Held::Text),
    held(word(Id::Bar_Dkg, "Bar", "Dkg", "False"), Held::Boolean, "False"),
    word(Id::Bar_FileInfo, "Bar", "FileInfo", "False"),
    num(Id::Bar_Dkg_Left, "Bar", "Dkg_Left", Kind::Twips, "1000"),
    num(Id::Bar_Dkg_Top, "Bar", "Dkg_Top", Kind::Twips, "1000"),

    text(Id::Path_UserBackUp, "Path", "UserBackUp", "(なし)"),
    text(Id::Path_WordPath, "Path", "WordPath", "", From::WordProcessor),
    text(Id::Path_PaintPath, "Path", "PaintPath", "", From::PaintProgram),
    text(Id::Path_TempText, "Path", "TempText", "/TmpFiles/HTMLTempFile.htm", From::ProgramFolder),

    sw(Id::FileReg_OutDel, "FileReg", "OutDel", "0"),

    held(sw(Id::IMGTint_IMGTint, "IMGTint", "IMGTint", "0"), Held::Int16, "0"),
    held(text(Id::IMGTint_IMGPath, "IMGTint", "IMGPath", "/DataFiles/Brenquil_B.bmp", From::ProgramFolder),
         Held::Text),
    held(num(Id::IMGTint_FontSize, "IMGTint", "FontSize", Kind::Integer, "9"), Held::Int16, "9"),
    held(num(Id::IMGTint_FontStyle, "IMGTint", "FontStyle", Kind::Integer, "0"), Held::Int16, "0"),
    held(num(Id::IMGTint_LEFT, "IMGTint", "LEFT", Kind::Integer, "150"), Held::Int16, "150"),
    held(num(Id::IMGTint_TOP, "IMGTint", "TOP", Kind::Integer, "300"), Held::Int16, "300"),
    held(num(Id::IMGTint_Worp, "IMGTint", "Worp", Kind::Integer, "50"), Held::Int16, "50"),

    // The opening picture is shown only when one was chosen.
    readerDefault(text(Id::Wall_Picture, "Wall", "Picture", "(なし)"), ""),
    sw(Id::Wall_WinResize, "Wall", "WinResize", "1"),
    num(Id::Wall_WallHScroll, "Wall", " WallHScroll", Kind::Integer32, "0"),
    num(Id::Wall_WallVScroll, "Wall", " WallVScroll", Kind::Integer32, "0"),

    // The viewer turns to its own file when the editor's names no
    // plug-in folder; the editor's own readers take the dialog's default.
    readerDefault(text(Id::Susie_Plugin_LoadDirectory, "Susie_Plugin", "LoadDirectory", "/Plug-in",
                       From::ProgramFolder),
                  ""),
    text(Id::DOVREL_FILE, "DOVREL", "FILE", ""),

    text(Id::Setting_Print_Font, "Setting_Print", "Font", "", From::EditorFont),
    {Id::Setting_Print_FontSize, "Setting_Print", "FontSize", Kind::Number, "", From::EditorFontSize},
    num(Id::Setting_Print_PageSize, "Setting_Print", "PageSize", Kind::Integer, "7"),
    sw(Id::Setting_Print_PrintM, "Setting_Print", "PrintM", "0"),
    text(Id::Setting_Print_PrintMSize, "Setting_Print", "PrintMSize", "10000"),
    num(Id::Setting_Print_PrintBu, "Setting_Print", "PrintBu", Kind::Integer, "1"),

    text(Id::IMGC_IntoPath, "IMGC", "IntoPath", "", From::Documents),
    num(Id::IMGC_JpegQuality, "IMGC", "JpegQuality", Kind::Integer32, "80"),
    word(Id::IMGC_JpegC, "IMGC", "JpegC", "True"),
    word(Id::IMGC_PngC, "IMGC", "PngC", "False"),
    num(Id::IMGC_JPEG_P, "IMGC", "JPEG_P", Kind::Integer, "0"),
    num(Id::IMGC_PNG_I, "IMGC", "PNG_I", Kind::Integer, "0"),
    sw(Id::IMGC_Renban, "IMGC", "Renban", "0"),
    text(Id::IMGC_NaneMae, "IMGC", "NaneMae", ""),
    text(Id::IMGC_NaneNaka, "IMGC", "NaneNaka", "1"),
    text(Id::IMGC_NaneKeta, "IMGC", "NaneKeta", "5"),
    text(Id::IMGC_NaneUriro, "IMGC", "NaneUriro", ""),

    text(Id::ARC_ARC_PATH, "ARC", "ARC_PATH", "", From::Desktop),
    num(Id::ARC_ARC_INDEX, "ARC", "ARC_INDEX", Kind::Integer, "0"),
    num(Id::AA_MAIN_FORM_LEFT, "AA", "MAIN_FORM_LEFT", Kind::Twips, "2000"),
    num(Id::AA_MAIN_FORM_TOP, "AA", "MAIN_FORM_TOP", Kind::Twips, "2000"),
    sw(Id::RunArt_RunArt, "RunArt", "RunArt", "0"),
    num(Id::Cmpl_Index, "Cmpl", "Index", Kind::Integer, "0"),

    // The outside programs' defaults depend on the program folder.
    held(text(Id::PrgReg_PrgReg0, "PrgReg", "PrgReg0", "/Delvox\" %PATH%", From::ProgramFolder), Held::Text),
    held(text(Id::PrgReg_PrgReg1, "PrgReg", "PrgReg1", "xdg-open %DIR%"), Held::Text),
    // The menu leaves the third outside program empty; both mean none.
    held(readerDefault(text(Id::PrgReg_PrgReg2, "PrgReg", "PrgReg2", "(なし)"), ""), Held::Text),
}};

// Every id has its row, and at its own place, or the table does not build.
constexpr bool inIdOrder()
{
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        // A row left out in the middle moves the later ones up, so their ids no longer match their
        // places. One left out at the end leaves a slot with id 0 and a null section.
        if (Rows[i].id != Id(i) || Rows[i].section == nullptr)
            return false;
    }
    return true;
}
static_assert(inIdOrder(), "a key's row is missing or out of the order of SettingId");

std::vector<Key> buildTable()
{
    // The order matters to the look-ups: first the rows, each at the index of its id, then the
    // recent files, which recentFile finds by counting on from Rows.size().
    std::vector<Key> keys;
    keys.reserve(Rows.size() + RecentFileCount);
    // Names are taken over unchanged, including the leading blank of " WallHScroll" and "
    // WallVScroll"; writtenName is what removes it.
    for (const Row &row : Rows)
        keys.push_back({row.id, row.section, QString::fromUtf8(row.name), row.kind,
                        QString::fromUtf8(row.def), row.from, row.held, QString::fromUtf8(row.start),
                        row.startDef});
    // The recent files are numbered rather than named one by one.
    for (int i = 0; i < RecentFileCount; ++i)
        keys.push_back({Id::Count, "FileReg", QStringLiteral("FileReg%1").arg(i, 2, 10, QLatin1Char('0')),
                        Kind::Text, QString(), From::Fixed, Held::No, QString()});
    return keys;
}

} // namespace

const std::vector<SettingKeys::Key> &SettingKeys::all()
{
    // Built once at the first call and constant from then on, so the references that key,
    // recentFile and outsideProgram return stay valid while the program runs.
    static const std::vector<Key> table = buildTable();
    return table;
}

const SettingKeys::Key &SettingKeys::key(SettingId id)
{
    // The id is not checked and must be below Count: Count itself would give the first recent
    // file, and anything beyond the list is out of bounds.
    return all()[std::size_t(id)];
}

const SettingKeys::Key &SettingKeys::recentFile(int n)
{
    // A number outside 0 to 19 gives the first recent file instead of running past the list: 3
    // gives "FileReg03", 20 gives "FileReg00". These keys share the id Count, so they are told
    // apart by name and not by id.
    return all()[Rows.size() + std::size_t(n >= 0 && n < RecentFileCount ? n : 0)];
}

const SettingKeys::Key &SettingKeys::outsideProgram(int n)
{
    static constexpr SettingId Programs[] = {SettingId::PrgReg_PrgReg0, SettingId::PrgReg_PrgReg1,
                                             SettingId::PrgReg_PrgReg2};
    // An entry other than 0, 1 or 2 gives the first program, so the result is always a real key.
    return key(n >= 0 && n < 3 ? Programs[n] : Programs[0]);
}

// Asks the desktop for the program behind a default. Nothing is kept, so each call looks it up
// again; a source other than the two programs gives an empty text.
QString SettingKeys::registeredProgram(DefaultFrom from)
{
    // The desktop's look-up numbers its two programs.
    constexpr int PaintProgramEntry = 1;
    constexpr int WordProcessorEntry = 2;
    switch (from) {
    case DefaultFrom::WordProcessor:
        return CommonSettings().GetWindowsAppPathForWinINI(WordProcessorEntry);
    case DefaultFrom::PaintProgram:
        return CommonSettings().GetWindowsAppPathForWinINI(PaintProgramEntry);
    default:
        return QString();
    }
}

// Works out the default the dialog shows. For programs and special folders a value set in the
// context wins, even an empty one, and the system is asked only when there is none.
QString SettingKeys::defaultValue(const Key &key, const Context &context)
{
    switch (key.from) {
    case DefaultFrom::Fixed:
        return key.def;
    // The programs' defaults begin with a slash, so the folder must come without one at its end.
    // With the folder "/opt/my ed", "/Plug-in" becomes "/opt/my ed/Plug-in". The first outside
    // program's default holds only the closing quote, and the opening one is added here: "/opt/my
    // ed/Delvox" %PATH%.
    case DefaultFrom::ProgramFolder:
        // The first outside program is quoted so that a folder with blanks
        // stays one argument.
        return key.def.contains(QLatin1Char('"')) ? QLatin1Char('"') + context.programFolder + key.def
                                                  : context.programFolder + key.def;
    case DefaultFrom::WordProcessor:
        return context.wordProcessor ? *context.wordProcessor : registeredProgram(key.from);
    case DefaultFrom::PaintProgram:
        return context.paintProgram ? *context.paintProgram : registeredProgram(key.from);
    case DefaultFrom::Documents:
        return context.documents ? *context.documents : Folders::specialFolder(Folders::MyDocuments);
    case DefaultFrom::Desktop:
        return context.desktop ? *context.desktop : Folders::specialFolder(Folders::Desktop);
    // The font and its size have no fallback, so the caller must fill them in the context before
    // asking for the print defaults.
    case DefaultFrom::EditorFont:
        return context.editorFont;
    case DefaultFrom::EditorFontSize:
        return QString::number(context.editorFontSize);
    }
    return key.def;
}

QString SettingKeys::startDefault(const Key &key, const Context &context)
{
    // The pointer is tested, not the text, so an empty start default counts: the opening picture
    // starts as "" although the dialog shows the default of its row. The text is read as Latin-1,
    // unlike the table's other texts, so a start default must keep to those characters.
    return key.startDef ? QString::fromLatin1(key.startDef) : defaultValue(key, context);
}

// The name to write under, without the blanks that a table name may carry: " WallHScroll" is
// written as "WallHScroll".
QString SettingKeys::writtenName(const Key &key)
{
    return key.name.trimmed();
}

// Tells whether a text is acceptable for the key's kind. It only judges the kind, not whether the
// value makes sense for the key: a negative font size passes as a Number.
bool SettingKeys::isValid(const Key &key, const QString &text)
{
    bool ok = false;
    switch (key.kind) {
    case Kind::Switch:
        // Compared as text, so "01" or "True" is refused here although a looser reading might take
        // it as on.
        return text == u"0" || text == u"1";
    case Kind::WordSwitch:
        return text == u"True" || text == u"False";
    case Kind::Integer:
        // The converted number is dropped, as only success counts. Values outside -32768 to 32767
        // fail, and so does a fraction such as "1.5".
        text.toShort(&ok);
        return ok;
    case Kind::Integer32:
        text.toInt(&ok);
        return ok;
    case Kind::Number:
    case Kind::Twips:
        // The conversion does not follow the user's locale: the decimal sign is a point, and "1,5"
        // is refused.
        text.toFloat(&ok);
        return ok;
    case Kind::Word:
        // The words are compared with letter case, so "default" is refused.
        return QStringList{"DEFAULT", "RAND", "EVERY", "EVERY_MAX", "NAW", "NAW_MAX"}.contains(text);
    case Kind::Text:
        return true;
    }
    return false;
}

int SettingKeys::wholeNumber(const Key &key, const QString &text, const Context &context)
{
    // Success is told by the flag and not by the value, because a stored "0" is a proper number
    // and must not be replaced by the default.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // A text that is no whole number, such as "" or "2.5", gives the start default: for
    // TabSpaceCount that is 1. A default that is no whole number itself ends as 0.
    return ok ? value : startDefault(key, context).toInt();
}
