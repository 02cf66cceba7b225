/*
 * Holds one table of settings, each with its section, name, kind of value and default, and answers
 * questions about them. The table is built on the first use of all() and shared from then on; find
 * and outsideProgram hand out entries of it. A default is either fixed or worked out by
 * defaultValue from the folders, programs and editor font of the context. startDefault puts an
 * entry's own start default before that, and wholeNumber falls back on the result when a text is
 * no number.
 */
#include "SettingKeys.h"

#include "CommonSettings.h"
#include "Folders.h"

#include <QStringList>
#include <QtGlobal>

namespace {

using Key = SettingKeys::Key;
using Kind = SettingKeys::Kind;
using From = SettingKeys::DefaultFrom;

// Stands for the last argument of the helpers below, so that a table line reads "State" instead of
// a bare true; lines without it take false.
constexpr bool State = true;

Key sw(const char *section, const char *name, const char *def, bool state = false)
{
    // The section is kept as a bare pointer, so it must be a string literal or live as long as the
    // table. Names and defaults are read as UTF-8, but find reads the section as Latin-1, so keep
    // sections plain ASCII.
    return {section, QString::fromUtf8(name), Kind::Switch, QString::fromUtf8(def), From::Fixed, state};
}

Key word(const char *section, const char *name, const char *def, bool state = false)
{
    // The default must be spelled "True" or "False" exactly, as isValid accepts no other letter
    // case.
    return {section, QString::fromUtf8(name), Kind::WordSwitch, QString::fromUtf8(def), From::Fixed, state};
}

Key num(const char *section, const char *name, Kind kind, const char *def, bool state = false)
{
    // The kind matters for the range: isValid holds Integer to 16 bits and Integer32 to 32 bits,
    // while Number and Twips may have a fraction.
    return {section, QString::fromUtf8(name), kind, QString::fromUtf8(def), From::Fixed, state};
}

Key text(const char *section, const char *name, const char *def, From from = From::Fixed, bool state = false)
{
    // When from is not Fixed, def is either the part that follows the program folder or not used
    // at all. To pass state, from has to be written out too.
    return {section, QString::fromUtf8(name), Kind::Text, QString::fromUtf8(def), from, state};
}

// Further delimiters of the double-click selection.
const char *const TrpDefault = ",、，\"”()（）.。・;；:：+＋-－<>＜＞=＝[]［］{}｛｝『』【】";

// The order of steps counts: the outside programs are added before the loop that sets the start
// defaults, because one of them is changed there. That loop goes by the name alone and not the
// section, so a new key that shares one of those names in another section would get the same start
// default.
std::vector<Key> buildTable()
{
    const char *s = "Setting";
    std::vector<Key> keys{
        num(s, "Act", Kind::Integer, "0"),
        num(s, "AppECount", Kind::Integer, "5"),
        word(s, "ArcNo", "True"),
        word(s, "ArcUnLha", "False"),
        sw(s, "ArtDhtml_ImgIn", "1"),
        sw(s, "AutTag", "1"),
        sw(s, "CaptionFilePath", "0"),
        num(s, "ClTimer", Kind::Integer32, "2"),
        text(s, "ColorLabel", "00. ﾃﾞﾌｫﾙﾄ"),
        // Files of this platform end their lines with LF: opening converts
        // lone line ends until the user switches it off, and the dialog
        // shows it so, or its OK would switch it off unasked.
        sw(s, "CRLFCheck", "1"),
        sw(s, "DHTML_ShowDetails", "0"),
        sw(s, "DragAndDropFileData", "1"),
        sw(s, "DragModeTrue", "1", State),
        // The dialog shows what the editing box does: marks drawn.
        sw(s, "EofMark", "1"),
        num(s, "EofMarkType", Kind::Integer, "0"),
        sw(s, "ExtIndex", "0"),
        num(s, "ExtIndexNo", Kind::Integer32, "1"),
        sw(s, "FileArcOpen", "0"),
        text(s, "FontName", "ＭＳ ゴシック", From::Fixed, State),
        num(s, "FontSize", Kind::Number, "14", State),
        sw(s, "GLine", "0", State),
        sw(s, "HintAnimation", "1"),
        num(s, "HTMLfrmLeft", Kind::Twips, "1000"),
        num(s, "HTMLfrmTop", Kind::Twips, "1000"),
        num(s, "HTMLfrmWidth", Kind::Twips, "9500"),
        num(s, "HTMLfrmHeight", Kind::Twips, "7200"),
        sw(s, "HtmlActOKorNO", "1"),
        sw(s, "htmlNAV", "1", State),
        sw(s, "htmlNAVkeyB", "0", State),
        sw(s, "htmlNAVkeyB_AUTO", "1", State),
        sw(s, "htmlReEdit_AUTO", "0"),
        num(s, "InputUL", Kind::Integer, "0"),
        num(s, "KAKKO_HorZ", Kind::Integer, "0"),
        sw(s, "MenIcon", "1"),
        sw(s, "MenuAnimation", "0", State),
        sw(s, "MenuHints", "1", State),
        num(s, "MINIWEB_Left", Kind::Twips, "1000"),
        num(s, "MINIWEB_Top", Kind::Twips, "1000"),
        num(s, "MINIWEB_Width", Kind::Twips, "7000"),
        num(s, "MINIWEB_Heiht", Kind::Twips, "7000"),
        text(s, "NawPath", "", From::Fixed, State),
        sw(s, "PopUpMen", "1", State),
        sw(s, "ReadOnlyCheck", "0"),
        num(s, "SaveSlot", Kind::Integer, "0"),
        sw(s, "SearCount", "1"),
        sw(s, "SearLU", "1"),
        sw(s, "SearTn", "0"),
        {s, QStringLiteral("StartUpWindow"), Kind::Word, QStringLiteral("DEFAULT")},
        sw(s, "SubClass", "1"),
        sw(s, "TabASeT", "1", State),
        num(s, "TabSpaceCount", Kind::Integer, "1", State),
        sw(s, "TextScrollPos", "0"),
        sw(s, "TextTrp", "1", State),
        num(s, "ToolLeft", Kind::Twips, "1000"),
        num(s, "ToolTop", Kind::Twips, "1000"),
        sw(s, "TopWinShow", "1"),
        text(s, "TrpString", TrpDefault, From::Fixed, State),
        text(s, "UserExt", "*.txt;*.htm;*.html;*.jpg;*.gif;*.bmp"),
        sw(s, "ValFabStr", "0"),
        sw(s, "ValFont", "0"),
        sw(s, "ViweS", "0"),
        sw(s, "WINDOWS_Favorites", "0"),
        sw(s, "WinF", "0"),
        num(s, "WinSli", Kind::Integer32, "5"),

        sw("Bar", "ToolBarShow0", "1"),
        sw("Bar", "StatusBar0", "1"),
        sw("Bar", "DirTree", "1"),
        num("Bar", "DirectoryTreeWidth", Kind::Twips, "3000"),
        num("Bar", "StatusBarHeight", Kind::Twips, "300"),
        word("Bar", "Dkg", "False", State),
        word("Bar", "FileInfo", "False", State),
        num("Bar", "Dkg_Left", Kind::Twips, "1000"),
        num("Bar", "Dkg_Top", Kind::Twips, "1000"),

        text("Path", "UserBackUp", "(なし)"),
        text("Path", "WordPath", "", From::WordProcessor),
        text("Path", "PaintPath", "", From::PaintProgram),
        text("Path", "TempText", "/TmpFiles/HTMLTempFile.htm", From::ProgramFolder),

        sw("FileReg", "OutDel", "0"),

        sw("IMGTint", "IMGTint", "0", State),
        text("IMGTint", "IMGPath", "/DataFiles/Brenquil_B.bmp", From::ProgramFolder, State),
        num("IMGTint", "FontSize", Kind::Integer, "9", State),
        num("IMGTint", "FontStyle", Kind::Integer, "0", State),
        num("IMGTint", "LEFT", Kind::Integer, "150", State),
        num("IMGTint", "TOP", Kind::Integer, "300", State),
        num("IMGTint", "Worp", Kind::Integer, "50", State),

        text("Wall", "Picture", "(なし)"),
        sw("Wall", "WinResize", "1"),
        num("Wall", " WallHScroll", Kind::Integer32, "0"),
        num("Wall", " WallVScroll", Kind::Integer32, "0"),

        text("Susie_Plugin", "LoadDirectory", "/Plug-in", From::ProgramFolder),
        text("DOVREL", "FILE", ""),

        text("Setting_Print", "Font", "", From::EditorFont),
        {"Setting_Print", QStringLiteral("FontSize"), Kind::Number, QString(), From::EditorFontSize},
        num("Setting_Print", "PageSize", Kind::Integer, "7"),
        sw("Setting_Print", "PrintM", "0"),
        text("Setting_Print", "PrintMSize", "10000"),
        num("Setting_Print", "PrintBu", Kind::Integer, "1"),

        text("IMGC", "IntoPath", "", From::Documents),
        num("IMGC", "JpegQuality", Kind::Integer32, "80"),
        word("IMGC", "JpegC", "True"),
        word("IMGC", "PngC", "False"),
        num("IMGC", "JPEG_P", Kind::Integer, "0"),
        num("IMGC", "PNG_I", Kind::Integer, "0"),
        sw("IMGC", "Renban", "0"),
        text("IMGC", "NaneMae", ""),
        text("IMGC", "NaneNaka", "1"),
        text("IMGC", "NaneKeta", "5"),
        text("IMGC", "NaneUriro", ""),

        text("ARC", "ARC_PATH", "", From::Desktop),
        num("ARC", "ARC_INDEX", Kind::Integer, "0"),
        num("AA", "MAIN_FORM_LEFT", Kind::Twips, "2000"),
        num("AA", "MAIN_FORM_TOP", Kind::Twips, "2000"),
        sw("RunArt", "RunArt", "0"),
        num("Cmpl", "Index", Kind::Integer, "0"),
    };
    // The outside programs' defaults depend on the program folder.
    keys.push_back(text("PrgReg", "PrgReg0", "/Delvox\" %PATH%", From::ProgramFolder));
    keys.push_back(text("PrgReg", "PrgReg1", "xdg-open %DIR%"));
    keys.push_back(text("PrgReg", "PrgReg2", "(なし)"));
    // A few readers pass other defaults than the settings dialog shows; each
    // means the same to its reader.
    for (Key &key : keys) {
        // The opening picture is shown only when one was chosen.
        if (key.name == u"Picture")
            key.startDef = "";
        // The menu leaves the third outside program empty; both mean none.
        else if (key.name == u"PrgReg2")
            key.startDef = "";
        // The viewer turns to its own file when the editor's names no
        // plug-in folder; the editor's own readers take the dialog's default.
        else if (key.name == u"LoadDirectory")
            key.startDef = "";
    }
    // The number is padded to two digits, giving "FileReg00" to "FileReg19".
    for (int i = 0; i < 20; ++i)
        keys.push_back(
            {"FileReg", QStringLiteral("FileReg%1").arg(i, 2, 10, QLatin1Char('0')), Kind::Text, QString()});
    return keys;
}

} // namespace

const std::vector<SettingKeys::Key> &SettingKeys::all()
{
    // Built once, on the first call, and constant afterwards. The pointers and references that
    // find and outsideProgram return therefore stay good for the rest of the run.
    static const std::vector<Key> table = buildTable();
    return table;
}

const SettingKeys::Key *SettingKeys::find(QStringView section, QStringView name)
{
    // The section has to be part of the search, because "FontSize" stands in "Setting", "IMGTint"
    // and "Setting_Print". Blanks around the name are ignored on both sides, since the table holds
    // names such as " WallHScroll" with a leading blank; blanks around the section are not. An
    // unknown key gives null, which callers must test for.
    for (const Key &key : all()) {
        if (section.compare(QLatin1String(key.section), Qt::CaseInsensitive) == 0 &&
            name.trimmed().compare(QStringView(key.name).trimmed(), Qt::CaseInsensitive) == 0)
            return &key;
    }
    return nullptr;
}

const SettingKeys::Key &SettingKeys::outsideProgram(int n)
{
    // The table holds entries 0 to 2, so n must be one of these. The assertion tells of another
    // number only in builds that keep Qt's assertions; the pointer is used right after it.
    const Key *key = find(u"PrgReg", QStringLiteral("PrgReg%1").arg(n));
    Q_ASSERT_X(key, "SettingKeys::outsideProgram", "no such outside program");
    return *key;
}

QString SettingKeys::registeredProgram(DefaultFrom from)
{
    // The desktop's look-up numbers its two programs.
    constexpr int PaintProgramEntry = 1;
    constexpr int WordProcessorEntry = 2;
    // Only the two program sources lead to a look-up; any other gives an empty text. Nothing is
    // kept between calls, so each call asks again.
    switch (from) {
    case DefaultFrom::WordProcessor:
        return CommonSettings().GetWindowsAppPathForWinINI(WordProcessorEntry);
    case DefaultFrom::PaintProgram:
        return CommonSettings().GetWindowsAppPathForWinINI(PaintProgramEntry);
    default:
        return QString();
    }
}

QString SettingKeys::defaultValue(const Key &key, const Context &context)
{
    // A program or folder given in the context wins over the look-up, and only its presence is
    // tested, so one that is given but empty is returned as it is. This lets a caller fix these
    // values and skip asking the system. The editor font and its size have no such fallback, so
    // the caller must fill them in.
    switch (key.from) {
    case DefaultFrom::Fixed:
        return key.def;
    // With the program folder "/opt/qvt", "/Plug-in" gives "/opt/qvt/Plug-in". The default
    // "/Delvox\" %PATH%" already carries its closing quote, so only the opening one is added,
    // which gives "\"/opt/qvt/Delvox\" %PATH%". The defaults begin with a slash, so the folder is
    // expected without one at its end.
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
    case DefaultFrom::EditorFont:
        return context.editorFont;
    case DefaultFrom::EditorFontSize:
        return QString::number(context.editorFontSize);
    }
    // Reached only by a value that none of the cases above names.
    return key.def;
}

QString SettingKeys::startDefault(const Key &key, const Context &context)
{
    // What counts is whether startDef is set, not what it holds: a null pointer means the entry
    // has no start default of its own, and the dialog's default is used.
    return key.startDef ? QString::fromLatin1(key.startDef) : defaultValue(key, context);
}

QString SettingKeys::writtenName(const Key &key)
{
    // " WallHScroll" is written as "WallHScroll". As find trims names too, both spellings lead to
    // the same entry.
    return key.name.trimmed();
}

bool SettingKeys::isValid(const Key &key, const QString &text)
{
    bool ok = false;
    switch (key.kind) {
    case Kind::Switch:
        // The text is compared as it stands, so "1 " with a blank or "01" is not valid.
        return text == u"0" || text == u"1";
    case Kind::WordSwitch:
        return text == u"True" || text == u"False";
    case Kind::Integer:
        // Only the success flag is of interest. "32767" passes and "32768" does not, though
        // Integer32 below would take it; "2.5" fails for both.
        text.toShort(&ok);
        return ok;
    case Kind::Integer32:
        text.toInt(&ok);
        return ok;
    case Kind::Number:
    case Kind::Twips:
        // The conversion follows the C locale whatever the user's language, so "2.5" passes and
        // "2,5" does not.
        text.toFloat(&ok);
        return ok;
    case Kind::Word:
        // The comparison regards letter case, so "default" is not accepted.
        return QStringList{"DEFAULT", "RAND", "EVERY", "EVERY_MAX", "NAW", "NAW_MAX"}.contains(text);
    case Kind::Text:
        return true;
    }
    return false;
}

int SettingKeys::wholeNumber(const Key &key, const QString &text, const Context &context)
{
    bool ok = false;
    // Any text that is no whole number, such as "abc" or "2.5", leads to the start default: for
    // "ClTimer" that is 2. A start default that is itself no whole number gives 0. The 16-bit
    // limit of Kind::Integer is not applied here, so "40000" comes back as 40000 even for a key
    // where isValid would turn it down.
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : startDefault(key, context).toInt();
}
