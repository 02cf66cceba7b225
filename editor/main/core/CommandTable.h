#pragma once

#include <QString>

#include <optional>
#include <vector>

// Every command of the main window, its menus, its tool bar and the pop-up
// menus, named once. Each row: the id, the item that carries it (control
// array name and index, -1 for a single item; empty for a tool-bar-only
// command), where that item lives, and what the document must allow before
// the command may run.
//
// A subsystem wires its commands from its own file through the window's
// Commands object (see Commands.h):
//     window.commands().bind(CommandId::ColorReference, this, [this] { ... });
// An id nobody binds stays disabled wherever it is shown.
// clang-format off
#define QV_COMMANDS(X) \
    X(FileNew, "MenFileM", 0, Menu, None) \
    X(FileOpen, "MenFileM", 1, Menu, None) \
    X(FileSave, "MenFileM", 2, Menu, None) \
    X(FileSaveAs, "MenFileM", 3, Menu, None) \
    X(RecentFile0, "OpenFileReg", 0, Menu, None) \
    X(RecentFile1, "OpenFileReg", 1, Menu, None) \
    X(RecentFile2, "OpenFileReg", 2, Menu, None) \
    X(RecentFile3, "OpenFileReg", 3, Menu, None) \
    X(RecentFile4, "OpenFileReg", 4, Menu, None) \
    X(RecentFile5, "OpenFileReg", 5, Menu, None) \
    X(RecentFile6, "OpenFileReg", 6, Menu, None) \
    X(RecentFile7, "OpenFileReg", 7, Menu, None) \
    X(RecentFile8, "OpenFileReg", 8, Menu, None) \
    X(RecentFile9, "OpenFileReg", 9, Menu, None) \
    X(RecentFilesMore, "OpenFileReg", 21, Menu, None) \
    X(RecentFilesClear, "OpenFileReg", 23, Menu, None) \
    X(FileOpenNewWindow, "MenFileM", 6, Menu, None) \
    X(FileOpenAsHtml, "MenFileM", 7, Menu, None) \
    X(FileExplorer, "MenFileOpenEx", -1, Menu, None) \
    X(FileOpenClipboard, "MenFileMs", 2, Menu, None) \
    X(FileOpenUrl, "MenFileMs", 3, Menu, None) \
    X(FileRevert, "MenFileM", 10, Menu, OnDisk) \
    X(FilePropertiesA, "MenFileM", 12, Menu, None) \
    X(FilePropertiesB, "MenFileM", 13, Menu, OnDisk) \
    X(FilePrint, "MenFileM", 15, Menu, None) \
    X(FileExit, "MenFileM", 18, Menu, None) \
    X(Undo, "MenUNDO", 0, Menu, Writable | CanUndo) \
    X(Cut, "Edit", 0, Menu, Writable | Selection) \
    X(Copy, "Edit", 1, Menu, Selection) \
    X(Paste, "Edit", 2, Menu, Writable | Clipboard) \
    X(Delete, "Edit", 3, Menu, Writable | Selection) \
    X(SelectAll, "Edit", 5, Menu, Text) \
    X(SelectLine, "Edit", 6, Menu, Text) \
    X(IndentMore, "HighEdit", 0, Menu, Writable | Selection) \
    X(IndentLess, "HighEdit", 1, Menu, Writable | Selection) \
    X(FreeIndent, "HighEdit", 2, Menu, Writable | Selection) \
    X(ToUpperCase, "HighEdit", 4, Menu, Writable | Selection) \
    X(ToLowerCase, "HighEdit", 5, Menu, Writable | Selection) \
    X(ToFullWidth, "HighEdit", 6, Menu, Writable | Selection) \
    X(ToHalfWidth, "HighEdit", 7, Menu, Writable | Selection) \
    X(HiraganaToKatakana, "HighEdit", 8, Menu, Writable | Selection) \
    X(KatakanaToHiragana, "HighEdit", 9, Menu, Writable | Selection) \
    X(BracketKagi, "KakkoMenu", 0, Menu, Writable | Selection) \
    X(BracketParen, "KakkoMenu", 1, Menu, Writable | Selection) \
    X(BracketDoubleKagi, "KakkoMenu", 2, Menu, Writable | Selection) \
    X(BracketLenticular, "KakkoMenu", 3, Menu, Writable | Selection) \
    X(BracketBrace, "KakkoMenu", 4, Menu, Writable | Selection) \
    X(BracketSquare, "KakkoMenu", 5, Menu, Writable | Selection) \
    X(BracketTortoise, "KakkoMenu", 6, Menu, Writable | Selection) \
    X(BracketAngle, "KakkoMenu", 7, Menu, Writable | Selection) \
    X(BracketDoubleQuote, "KakkoMenu", 8, Menu, Writable | Selection) \
    X(BracketSingleQuote, "KakkoMenu", 9, Menu, Writable | Selection) \
    X(BracketCComment, "KakkoMenu", 10, Menu, Writable | Selection) \
    X(BracketHtmlComment, "KakkoMenu", 11, Menu, Writable | Selection) \
    X(BracketsFullWidth, "KakkoFSet", 0, Menu, None) \
    X(BracketsHalfWidth, "KakkoFSet", 1, Menu, None) \
    X(LineEndCrLf, "LineCode", 0, Menu, Writable) \
    X(LineEndCr, "LineCode", 1, Menu, Writable) \
    X(LineEndLf, "LineCode", 2, Menu, Writable) \
    X(ColorReference, "ColorEdit", -1, Menu, Writable) \
    X(RelativePath, "FilePathEdit", -1, Menu, Writable) \
    X(StyleSheet, "StyleSEdit", -1, Menu, Writable) \
    X(ImageConvert, "mnuCnvImg", -1, Menu, None) \
    X(FavouriteStrings, "menFabStr", -1, Menu, None) \
    X(GoToUrl, "menURLmove", -1, Menu, Selection) \
    X(CallDovrel, "mnuCallDovrel", -1, Menu, Writable) \
    X(SearchTerm, "SearEdit", 0, Menu, None) \
    X(FindUp, "SearEdit", 1, Menu, None) \
    X(FindDown, "SearEdit", 2, Menu, None) \
    X(SearchProperties, "SearEdit", 3, Menu, None) \
    X(FindLine, "SearEdit", 4, Menu, None) \
    X(CharacterIndex, "SearEdit", 5, Menu, None) \
    X(ByteCount, "SearEdit", 6, Menu, None) \
    X(CompleteTag, "CEdit", 0, Menu, Writable | Html) \
    X(AnalyseTag, "HTMLEdit", 0, Menu, Writable | Html) \
    X(TagList, "HTMLEdit", 1, Menu, Writable | Html) \
    X(AttributeList, "HTMLEdit", 2, Menu, Writable | Html) \
    X(ValueList, "HTMLEdit", 3, Menu, Writable | Html) \
    X(TagHint, "HTMLEditHINTS", 0, Menu, Html) \
    X(InsertTemplate, "TmpLEdit", -1, Menu, Writable) \
    X(SlotSaveDefault, "DefSlotSave", -1, Menu, Writable | Text) \
    X(SlotLoadDefault, "DefSlotLoad", -1, Menu, Writable) \
    X(SlotSave0, "SaveSlot", 0, Menu, Writable | Text) \
    X(SlotSave1, "SaveSlot", 1, Menu, Writable | Text) \
    X(SlotSave2, "SaveSlot", 2, Menu, Writable | Text) \
    X(SlotSave3, "SaveSlot", 3, Menu, Writable | Text) \
    X(SlotSave4, "SaveSlot", 4, Menu, Writable | Text) \
    X(SlotSave5, "SaveSlot", 5, Menu, Writable | Text) \
    X(SlotSave6, "SaveSlot", 6, Menu, Writable | Text) \
    X(SlotSave7, "SaveSlot", 7, Menu, Writable | Text) \
    X(SlotSave8, "SaveSlot", 8, Menu, Writable | Text) \
    X(SlotSave9, "SaveSlot", 9, Menu, Writable | Text) \
    X(SlotLoad0, "LoadSlot", 0, Menu, Writable) \
    X(SlotLoad1, "LoadSlot", 1, Menu, Writable) \
    X(SlotLoad2, "LoadSlot", 2, Menu, Writable) \
    X(SlotLoad3, "LoadSlot", 3, Menu, Writable) \
    X(SlotLoad4, "LoadSlot", 4, Menu, Writable) \
    X(SlotLoad5, "LoadSlot", 5, Menu, Writable) \
    X(SlotLoad6, "LoadSlot", 6, Menu, Writable) \
    X(SlotLoad7, "LoadSlot", 7, Menu, Writable) \
    X(SlotLoad8, "LoadSlot", 8, Menu, Writable) \
    X(SlotLoad9, "LoadSlot", 9, Menu, Writable) \
    X(SlotChoose0, "Slot", 0, Menu, None) \
    X(SlotChoose1, "Slot", 1, Menu, None) \
    X(SlotChoose2, "Slot", 2, Menu, None) \
    X(SlotChoose3, "Slot", 3, Menu, None) \
    X(SlotChoose4, "Slot", 4, Menu, None) \
    X(SlotChoose5, "Slot", 5, Menu, None) \
    X(SlotChoose6, "Slot", 6, Menu, None) \
    X(SlotChoose7, "Slot", 7, Menu, None) \
    X(SlotChoose8, "Slot", 8, Menu, None) \
    X(SlotChoose9, "Slot", 9, Menu, None) \
    X(RunAssociated, "MenHTMLEdit", 0, Menu, None) \
    X(RunAssociatedTest, "MenHTMLEdit", 1, Menu, None) \
    X(WysiwygEditor, "MenHTMLEdit", 2, Menu, Writable | Html) \
    X(WysiwygEditorTest, "MenHTMLEdit", 3, Menu, None) \
    X(CompileSingle, "mnuCmpl", -1, Menu, None) \
    X(ToolMenuBar, "MenTool", 0, Menu, None) \
    X(ToolMiniBrowser, "MenTool", 1, Menu, None) \
    X(ToolAsciiArtPalette, "MenTool", 2, Menu, None) \
    X(ToolSubTextWindow, "MenTool", 3, Menu, None) \
    X(OutsideProgram0, "MenOPg", 0, Menu, None) \
    X(OutsideProgram1, "MenOPg", 1, Menu, None) \
    X(OutsideProgram2, "MenOPg", 2, Menu, None) \
    X(OutsideWordPad, "MenOPgWord", -1, Menu, None) \
    X(OutsidePaint, "MenOPgPaint", -1, Menu, None) \
    X(WindowSwitcher, "MenTool", 9, Menu, None) \
    X(UnloadTools, "MenTool", 11, Menu, None) \
    X(EditorSettings, "Setting", 0, Menu, None) \
    X(DovrelSettings, "SettingT", 0, Menu, None) \
    X(TopMost, "Setting", 3, Menu, None) \
    X(ViewToolBar, "MenV", 0, Menu, None) \
    X(ViewStatusBar, "MenV", 1, Menu, None) \
    X(ViewFolderPane, "MenV", 2, Menu, None) \
    X(ViewFont, "MenV2", 0, Menu, None) \
    X(Redraw, "MenV3", 1, Menu, None) \
    X(HelpText, "MenH2", 0, Menu, None) \
    X(HelpHtml, "MenH2", 1, Menu, None) \
    X(Readme, "MenH2", 2, Menu, None) \
    X(History, "MenH2", 3, Menu, None) \
    X(About, "MenH", 2, Menu, None) \
    X(PopupSpecialChars, "PsubMTOOL", 0, Popup, Writable) \
    X(PopupColours, "PsubMTOOL", 1, Popup, Writable) \
    X(PopupFonts, "PsubMTOOL", 2, Popup, Writable) \
    X(InsertTime0, "Day", 0, Popup, Writable) \
    X(InsertTime1, "Day", 1, Popup, Writable) \
    X(InsertTime2, "Day", 2, Popup, Writable) \
    X(InsertTime3, "Day", 3, Popup, Writable) \
    X(InsertTime4, "Day", 4, Popup, Writable) \
    X(InsertTime5, "Day", 5, Popup, Writable) \
    X(InsertTime6, "Day", 6, Popup, Writable) \
    X(InsertTime7, "Day", 7, Popup, Writable) \
    X(InsertTime8, "Day", 8, Popup, Writable) \
    X(ImeReconvert, "MenIMERe", -1, Popup, Writable) \
    X(ImeMode0, "MenIMEsub", 0, Popup, None) \
    X(ImeMode1, "MenIMEsub", 1, Popup, None) \
    X(ImeMode2, "MenIMEsub", 2, Popup, None) \
    X(ImeMode3, "MenIMEsub", 3, Popup, None) \
    X(ImeMode4, "MenIMEsub", 4, Popup, None) \
    X(ImeMode5, "MenIMEsub", 5, Popup, None) \
    X(ImeMode6, "MenIMEsub", 6, Popup, None) \
    X(ImeMode7, "MenIMEsub", 7, Popup, None) \
    X(ImeMode8, "MenIMEsub", 8, Popup, None) \
    X(ImeProperties, "MenIMES", 0, Popup, None) \
    X(ImeRegisterWord, "MenIMES", 1, Popup, None) \
    X(ImePad, "MenIMES", 2, Popup, None) \
    X(TagTreeEdit, "TagEdit", 0, Popup, None) \
    X(TagTreeDelete, "TagEdit", 1, Popup, None) \
    X(TagTreeAdd, "TagEdit", 2, Popup, None) \
    X(TagTreeDefaults, "TagEdit", 3, Popup, None) \
    X(TagTreeColour, "TagEdit2", 0, Popup, None) \
    X(TagTreePath, "TagEdit2", 1, Popup, None) \
    X(TagTreeFont, "TagEdit2", 2, Popup, None) \
    X(TagTreeStyle, "TagEdit2", 3, Popup, None) \
    X(WysiwygInsertImage, "menDHtmlEditLink", 0, Popup, None) \
    X(WysiwygInsertImageDetailed, "menDHtmlEditLink", 1, Popup, None) \
    X(FolderRetry, "DirTreeSubMenu", 0, Popup, None) \
    X(FolderRebuild, "DirTreeSubMenu", 1, Popup, None) \
    X(FolderOpenFrom, "DirTreeSubMenu", 3, Popup, None) \
    X(FolderSaveInto, "DirTreeSubMenu", 4, Popup, None) \
    X(FolderGrep, "DirTreeSubMenu", 6, Popup, None) \
    X(FolderNew, "DirTreeSubMenu", 10, Popup, None) \
    X(FolderRename, "DirTreeSubMenu", 11, Popup, None) \
    X(FolderProperties, "DirTreeSubMenu", 12, Popup, None) \
    X(FolderExplorer, "DirTreeSubSubMenu", 0, Popup, None) \
    X(FolderBmpToJpeg, "DirTreeSubSubMenu", 1, Popup, None) \
    X(FolderCompress, "DirTreeSubSubMenu", 2, Popup, None) \
    X(FolderViewer, "DirTreeSubSubMenu", 3, Popup, None) \
    X(FolderGoDocuments, "DirTreeBookMenu", 1, Popup, None) \
    X(FolderGoDesktop, "DirTreeBookMenu", 2, Popup, None) \
    X(ListOpen, "DirTreeFileSubMenu", 0, Popup, None) \
    X(ListOpenNewWindow, "DirTreeFileSubMenu", 1, Popup, None) \
    X(ListOpenAsHtml, "DirTreeFileSubMenu", 2, Popup, None) \
    X(ListOpenAssociated, "DirTreeFileSubMenu", 4, Popup, None) \
    X(ListProperties, "DirTreeFileSubMenu", 9, Popup, None) \
    X(ListFileInfo, "DirTreeFileSubMenu", 10, Popup, None) \
    X(ListExtractUrls, "DirTreeFileSubSubMenu", 0, Popup, None) \
    X(ListUnpack, "DirTreeFileSubSubMenu", 1, Popup, None) \
    X(ListCompress, "DirTreeFileSubSubMenu", 2, Popup, None) \
    X(ListPasteRelativePath, "DirTreeFileSubSubMenu", 3, Popup, None) \
    X(ListInfoOnSelect, "DirTreeFileSubSubSettingMenu", 0, Popup, None) \
    X(ToolNewHtml, "", -1, ToolBar, None) \
    X(ToolRun, "", -1, ToolBar, None) \
    X(ToolTool, "", -1, ToolBar, None) \
    X(AsciiArtPreview, "", -1, ToolBar, None)
// clang-format on

enum class CommandId
{
#define QV_COMMAND_ENUM(id, name, index, place, needs) id,
    QV_COMMANDS(QV_COMMAND_ENUM)
#undef QV_COMMAND_ENUM
        Count
};

// What a command needs of the document and the box before it may run.
namespace CommandNeeds {
enum : unsigned
{
    None = 0,
    // The box is writable.
    Writable = 1u << 0,
    // Something is selected.
    Selection = 1u << 1,
    // The text is not empty.
    Text = 1u << 2,
    // The clipboard holds text.
    Clipboard = 1u << 3,
    // The box has something to undo.
    CanUndo = 1u << 4,
    // HTML assistance is allowed for the document's kind.
    Html = 1u << 5,
    // The document exists as a file.
    OnDisk = 1u << 6,
};
} // namespace CommandNeeds

// The document's state as the menu preparation sees it.
struct CommandState
{
    bool readOnly = false;
    bool selection = false;
    bool text = false;
    bool clipboard = false;
    bool canUndo = false;
    bool html = false;
    bool onDisk = false;
};

class CommandTable
{
public:
    enum class Place
    {
        Menu,
        Popup,
        ToolBar
    };

    struct Entry
    {
        CommandId id;
        // Identifier as written in the table, for messages and tests.
        const char *key;
        QString name;
        int index;
        Place place;
        unsigned needs;
    };

    // A second item that shows a command already carried by another item
    // (the editing box's pop-up menu repeats most of the Edit menu).
    struct View
    {
        CommandId id;
        QString name;
        int index;
    };

    static constexpr int count() { return int(CommandId::Count); }
    static const Entry &entry(CommandId id);
    static const std::vector<View> &popupViews();
    // The command carried by the item, nothing for an item without one
    // (separators, submenus, items that never do anything).
    static std::optional<CommandId> find(Place place, const QString &name, int index);
    // Whether the document's state allows a command with these needs.
    static bool allowed(unsigned needs, const CommandState &state);

    // The ids of numbered families by their number; nothing outside them.
    static std::optional<CommandId> recentFile(int n);
    static std::optional<CommandId> slotSave(int n);
    static std::optional<CommandId> slotLoad(int n);
    static std::optional<CommandId> slotChoose(int n);
    static std::optional<CommandId> outsideProgram(int n);
    static std::optional<CommandId> insertTime(int n);
};
