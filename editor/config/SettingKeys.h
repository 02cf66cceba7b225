#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

// The fixed keys of the editor's settings file. A key of the [Setting]
// section is named as the file spells it, a key of another section by its
// section and name; a caller names a key by its id, so a key the table lacks
// cannot be asked for.
enum class SettingId : int
{
    Act,
    AppECount,
    ArcNo,
    ArcUnLha,
    ArtDhtml_ImgIn,
    AutTag,
    CaptionFilePath,
    ClTimer,
    ColorLabel,
    CRLFCheck,
    DHTML_ShowDetails,
    DragAndDropFileData,
    DragModeTrue,
    EofMark,
    EofMarkType,
    ExtIndex,
    ExtIndexNo,
    FileArcOpen,
    FontName,
    FontSize,
    GLine,
    HintAnimation,
    HTMLfrmLeft,
    HTMLfrmTop,
    HTMLfrmWidth,
    HTMLfrmHeight,
    HtmlActOKorNO,
    htmlNAV,
    htmlNAVkeyB,
    htmlNAVkeyB_AUTO,
    htmlReEdit_AUTO,
    InputUL,
    KAKKO_HorZ,
    MenIcon,
    MenuAnimation,
    MenuHints,
    MINIWEB_Left,
    MINIWEB_Top,
    MINIWEB_Width,
    MINIWEB_Heiht,
    NawPath,
    PopUpMen,
    ReadOnlyCheck,
    SaveSlot,
    SearCount,
    SearLU,
    SearTn,
    StartUpWindow,
    SubClass,
    TabASeT,
    TabSpaceCount,
    TextScrollPos,
    TextTrp,
    ToolLeft,
    ToolTop,
    TopWinShow,
    TrpString,
    UserExt,
    ValFabStr,
    ValFont,
    ViweS,
    WINDOWS_Favorites,
    WinF,
    WinSli,

    Bar_ToolBarShow0,
    Bar_StatusBar0,
    Bar_DirTree,
    Bar_DirectoryTreeWidth,
    Bar_StatusBarHeight,
    Bar_Dkg,
    Bar_FileInfo,
    Bar_Dkg_Left,
    Bar_Dkg_Top,

    Path_UserBackUp,
    Path_WordPath,
    Path_PaintPath,
    Path_TempText,

    FileReg_OutDel,

    IMGTint_IMGTint,
    IMGTint_IMGPath,
    IMGTint_FontSize,
    IMGTint_FontStyle,
    IMGTint_LEFT,
    IMGTint_TOP,
    IMGTint_Worp,

    Wall_Picture,
    Wall_WinResize,
    Wall_WallHScroll,
    Wall_WallVScroll,

    Susie_Plugin_LoadDirectory,

    DOVREL_FILE,

    Setting_Print_Font,
    Setting_Print_FontSize,
    Setting_Print_PageSize,
    Setting_Print_PrintM,
    Setting_Print_PrintMSize,
    Setting_Print_PrintBu,

    IMGC_IntoPath,
    IMGC_JpegQuality,
    IMGC_JpegC,
    IMGC_PngC,
    IMGC_JPEG_P,
    IMGC_PNG_I,
    IMGC_Renban,
    IMGC_NaneMae,
    IMGC_NaneNaka,
    IMGC_NaneKeta,
    IMGC_NaneUriro,

    ARC_ARC_PATH,
    ARC_ARC_INDEX,

    AA_MAIN_FORM_LEFT,
    AA_MAIN_FORM_TOP,

    RunArt_RunArt,

    Cmpl_Index,

    PrgReg_PrgReg0,
    PrgReg_PrgReg1,
    PrgReg_PrgReg2,

    Count
};

// Every fixed key of the editor's settings file in one table: its section,
// its name as spelled in the file, the form of its value and its default.
// Readers and writers of the file take these from here instead of spelling
// them again. The per-document scroll sections and the numbered history
// keys have no fixed names and are not listed.
class SettingKeys
{
public:
    enum class Kind
    {
        Switch,     // "0" or "1"
        WordSwitch, // "True" or "False"
        Integer,    // 16-bit
        Integer32,
        Number, // a size that may carry a fraction
        Twips,
        Text,
        Word // one of a fixed set of words
    };

    // Where a default comes from when it is not a fixed text.
    enum class DefaultFrom
    {
        Fixed,         // the text itself
        ProgramFolder, // the program folder followed by the text
        WordProcessor, // the word processor the desktop registers
        PaintProgram,  // the paint program the desktop registers
        Documents,     // the user's documents folder
        Desktop,       // the user's desktop folder
        EditorFont,    // the editing box's font name
        EditorFontSize // the editing box's font size
    };

    // How the main window's start-up reads a key the running editor holds.
    // A strict form stops the start on a stored text that is no value of
    // it; a lenient one takes the start-up default instead.
    enum class Held
    {
        No,
        Int16,        // a 16-bit whole number, kept as its digits
        Int32,        // a 32-bit whole number, kept as its digits
        Single,       // a single-precision number, kept as written
        Boolean,      // "True" or "False"
        Text,         // the stored text as it stands
        LenientInt16, // a 16-bit whole number, or the start-up default
    };

    struct Key
    {
        SettingId id;
        const char *section;
        QString name;
        Kind kind;
        QString def;
        DefaultFrom from = DefaultFrom::Fixed;
        // How the running editor holds the key (EditorSettings): not at
        // all, or read at the main window's load in this form.
        Held held = Held::No;
        // What the running editor holds before the file is read.
        QString startValue;
        // The programs' own reads (the main window's start-up and every
        // other reader but the settings dialog) pass this default where it
        // is not the dialog's; nullptr where both agree.
        const char *startDef = nullptr;
    };

    // What the non-fixed defaults are made from.
    struct Context
    {
        QString programFolder;
        // Left unset, the program the desktop registers is looked up when a
        // key that takes it is read.
        std::optional<QString> wordProcessor;
        std::optional<QString> paintProgram;
        // Left unset, the user's folder is asked for (and made) only when a
        // key that takes it is read.
        std::optional<QString> documents;
        std::optional<QString> desktop;
        QString editorFont;
        double editorFontSize = 14;
    };

    // Every key: those with an id in the order of the ids, then the
    // numbered recent-file keys.
    static const std::vector<Key> &all();
    // The key of the id.
    static const Key &key(SettingId id);
    // [FileReg] entry n (0 to 19) of the recent files; the first for any
    // other n.
    static const Key &recentFile(int n);
    // [PrgReg] entry n (0 to 2) of the outside programs; the first for any
    // other n.
    static const Key &outsideProgram(int n);
    // The program the desktop registers for a WordProcessor or PaintProgram
    // default; "" when it registers none and for every other source.
    static QString registeredProgram(DefaultFrom from);
    // The default a reader passes for the key.
    static QString defaultValue(const Key &key, const Context &context);
    // The default the main window's start-up read passes.
    static QString startDefault(const Key &key, const Context &context);
    // The name a writer passes: blanks at the ends are dropped, because the
    // file's reader drops them as well and a writer refuses them.
    static QString writtenName(const Key &key);
    // Whether text is a value of the key's form.
    static bool isValid(const Key &key, const QString &text);
    // A stored text taken as a whole number by the programs' own reads (a
    // window's place in twips, a notice's switch); the start-up default when
    // the text is not one.
    static int wholeNumber(const Key &key, const QString &text, const Context &context);
};
