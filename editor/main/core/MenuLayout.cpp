/*
 * Describes the main menus, the pop-up menus and the tool bar as flat lists of rows, and answers
 * what a row is called and shows. A Menu row opens a level and an End row closes it, so a reader
 * must keep track of the nesting while it walks a list in order. The small builder functions fill
 * in the row kinds; objectName, caption and picture then resolve a row, going to CommandTable
 * where the row leaves something to its command. The order of the rows is shared knowledge:
 * MenuBitmapTable and MenuHints address items by position.
 */
#include "MenuLayout.h"

namespace {

using C = CommandId;
using Row = MenuRow;
using Kind = MenuRow::Kind;
using enum MenuPicture;
using enum MenuRow::Flag;

// Opens a level: the rows that follow belong to this menu until the matching end(). The name and
// index identify the menu's own item in the level above, not the items inside it. A part is given
// only to menus that carry no command but still need telling apart, such as SlotSave and SlotLoad.
Row menu(const char *name, int index, const char *caption, MenuPart part = MenuPart::None,
         ItemPicture picture = NoPicture)
{
    // CommandId::Count stands for "no command" in the rows built here for menus, plain items and
    // separators. It must not be looked up in the command table, and caption() tests for it before
    // doing so.
    return {Kind::Menu, C::Count, part, name, index, caption, picture};
}

// Closes the innermost open menu. Each menu() needs exactly one, also when it has no items, as the
// "Non" pop-up shows; a missing one would pull the following menus into the level that is still
// open.
Row end()
{
    return {Kind::End};
}

// The main entry of a command in the layout. Only name, index and flags are given here, so the
// wording and the picture have one source, the command table.
Row command(CommandId id, const char *name, int index, unsigned flags = NoFlags)
{
    // The null caption is what sends caption() to the table, and the missing OwnPicture flag does
    // the same for picture(). The NoPicture written here is therefore never shown as such.
    return {Kind::Command, id, MenuPart::None, name, index, nullptr, NoPicture, flags};
}

// Another item showing a command, by default with its caption and picture.
Row view(CommandId id, const char *name, int index, const char *caption = nullptr)
{
    // The caption may differ from the command's own, as the pop-up's wording often does, but the
    // picture is still the command's, since OwnPicture is not set. With a null caption the text is
    // the command's as well.
    return {Kind::View, id, MenuPart::None, name, index, caption};
}

// Chosen as soon as a fifth argument is passed. It serves items whose picture differs from the
// command's, such as the pop-up's FileSaveAs with the Save picture.
Row view(CommandId id, const char *name, int index, const char *caption, ItemPicture picture,
         unsigned flags = NoFlags)
{
    // OwnPicture is added to whatever flags the caller passes, so that picture() takes the picture
    // of this row. Without it the argument would be silently ignored and the command's picture
    // shown.
    return {Kind::View, id, MenuPart::None, name, index, caption, picture, flags | OwnPicture};
}

// A tool-bar button showing a command; the caption is its tip.
Row button(CommandId id, const char *key, const char *caption = nullptr)
{
    // The index -1 makes the key the whole object name: "Cut" stays "Cut" and gets no number in
    // brackets. A button without a caption, such as "New", takes the command's caption as its tip.
    return view(id, key, -1, caption);
}

Row button(CommandId id, const char *key, const char *caption, ItemPicture picture, unsigned flags = NoFlags)
{
    // The caption can be null here too: "Tokusyu" has its own picture but leaves its tip to the
    // command.
    return view(id, key, -1, caption, picture, flags);
}

// An item without a command. Where the program has to reach it, the part identifies it, as with
// PopupRecent0 to PopupRecent9; items with MenuPart::None, such as the hidden ones of the first
// pop-up, are there for their place in the menu.
Row item(const char *name, int index, const char *caption, MenuPart part = MenuPart::None,
         unsigned flags = NoFlags)
{
    return {Kind::Item, C::Count, part, name, index, caption, NoPicture, flags};
}

// The type of the fifth argument picks the overload: a flag such as Hidden becomes an unsigned
// number and goes to the one above, while Picture(Tool) comes here.
Row item(const char *name, int index, const char *caption, MenuPart part, ItemPicture picture)
{
    // No OwnPicture is needed, because picture() consults the command table for Command and View
    // rows only; for an Item it answers the row's own picture.
    return {Kind::Item, C::Count, part, name, index, caption, picture};
}

// Most separators carry a name and index of their own. The default leaves the object name empty,
// so such a separator cannot be told from another by its name, only by its position.
Row separator(const char *name = "", int index = -1)
{
    return {Kind::Separator, C::Count, MenuPart::None, name, index};
}

} // namespace

// clang-format off
const std::vector<MenuRow> &MenuLayout::mainMenus()
{
    // The five top-level menus stand in the order that MenuHints and MenuBitmapTable number from 0
    // to 4. Within a menu the position counts every direct row, separators and submenus included,
    // but not the rows inside a submenu. The Edit menu has 30 such rows, which matches hint
    // resources 1019 to 1048. A row added, removed or moved here therefore needs the same change
    // in both tables, or later items get their neighbour's hint and bitmap.
    static const std::vector<Row> rows = {
        menu("Menu", 0, "ﾌｧｲﾙ(&F)"),
            command(C::FileNew, "MenFileM", 0),
            command(C::FileOpen, "MenFileM", 1),
            command(C::FileSave, "MenFileM", 2),
            command(C::FileSaveAs, "MenFileM", 3),
            separator("MenFileM", 4),
            menu("MenFileM", 5, "最近使用したﾌｧｲﾙを開く(&L)"),
                command(C::RecentFile0, "OpenFileReg", 0),
                command(C::RecentFile1, "OpenFileReg", 1, Hidden),
                command(C::RecentFile2, "OpenFileReg", 2, Hidden),
                command(C::RecentFile3, "OpenFileReg", 3, Hidden),
                command(C::RecentFile4, "OpenFileReg", 4, Hidden),
                command(C::RecentFile5, "OpenFileReg", 5, Hidden),
                command(C::RecentFile6, "OpenFileReg", 6, Hidden),
                command(C::RecentFile7, "OpenFileReg", 7, Hidden),
                command(C::RecentFile8, "OpenFileReg", 8, Hidden),
                command(C::RecentFile9, "OpenFileReg", 9, Hidden),
                separator("OpenFileReg", 20),
                command(C::RecentFilesMore, "OpenFileReg", 21),
                separator("OpenFileReg", 22),
                command(C::RecentFilesClear, "OpenFileReg", 23),
            end(),
            command(C::FileOpenNewWindow, "MenFileM", 6),
            command(C::FileOpenAsHtml, "MenFileM", 7),
            menu("MenFileM", 8, "その他のﾌｧｲﾙ操作(&H)", MenuPart::OtherFiles),
                command(C::FileExplorer, "MenFileOpenEx", -1),
                separator(),
                item("MenFileMs", 0, "ｺﾏﾝﾄﾞﾗｲﾝの実行(&M)..."),
                item("MenFileMs", 1, "ﾌｧｲﾙを関連付けて実行(&E)..."),
                command(C::FileOpenClipboard, "MenFileMs", 2),
                command(C::FileOpenUrl, "MenFileMs", 3),
            end(),
            separator("MenFileM", 9),
            command(C::FileRevert, "MenFileM", 10),
            separator("MenFileM", 11),
            command(C::FilePropertiesA, "MenFileM", 12),
            command(C::FilePropertiesB, "MenFileM", 13),
            separator("MenFileM", 14),
            command(C::FilePrint, "MenFileM", 15),
            item("MenFileM", 16, "(設置予定)"),
            separator("MenFileM", 17),
            command(C::FileExit, "MenFileM", 18),
        end(),
        menu("Menu", 1, "編集(&E)"),
            command(C::Undo, "MenUNDO", 0),
            separator("MenUNDO", 1),
            command(C::Cut, "Edit", 0),
            command(C::Copy, "Edit", 1),
            command(C::Paste, "Edit", 2),
            command(C::Delete, "Edit", 3),
            separator("Edit", 4),
            command(C::SelectAll, "Edit", 5),
            command(C::SelectLine, "Edit", 6),
            separator("Edit", 7),
            menu("Edit", 8, "高度な操作1(Ex&1)\tAlt+←", MenuPart::Advanced1),
                command(C::IndentMore, "HighEdit", 0),
                command(C::IndentLess, "HighEdit", 1),
                command(C::FreeIndent, "HighEdit", 2),
                separator("HighEdit", 3),
                command(C::ToUpperCase, "HighEdit", 4),
                command(C::ToLowerCase, "HighEdit", 5),
                command(C::ToFullWidth, "HighEdit", 6),
                command(C::ToHalfWidth, "HighEdit", 7),
                command(C::HiraganaToKatakana, "HighEdit", 8),
                command(C::KatakanaToHiragana, "HighEdit", 9),
                separator(),
                command(C::BracketKagi, "KakkoMenu", 0),
                command(C::BracketParen, "KakkoMenu", 1),
                command(C::BracketDoubleKagi, "KakkoMenu", 2),
                command(C::BracketLenticular, "KakkoMenu", 3),
                command(C::BracketBrace, "KakkoMenu", 4),
                command(C::BracketSquare, "KakkoMenu", 5),
                command(C::BracketTortoise, "KakkoMenu", 6),
                command(C::BracketAngle, "KakkoMenu", 7),
                command(C::BracketDoubleQuote, "KakkoMenu", 8),
                command(C::BracketSingleQuote, "KakkoMenu", 9),
                command(C::BracketCComment, "KakkoMenu", 10),
                command(C::BracketHtmlComment, "KakkoMenu", 11),
                menu("KakkoMenuFSet", -1, "・ｶｯｺを全角にする", MenuPart::BracketWidth),
                    command(C::BracketsFullWidth, "KakkoFSet", 0),
                    command(C::BracketsHalfWidth, "KakkoFSet", 1),
                end(),
            end(),
            menu("Edit", 9, "高度な操作2(Ex&2)\tAlt+→", MenuPart::Advanced2),
                menu("LineDUMMY00201", -1, "改行ｺｰﾄﾞ(&L)", MenuPart::LineEnds),
                    command(C::LineEndCrLf, "LineCode", 0),
                    command(C::LineEndCr, "LineCode", 1),
                    command(C::LineEndLf, "LineCode", 2),
                end(),
                separator(),
                command(C::ColorReference, "ColorEdit", -1),
                command(C::RelativePath, "FilePathEdit", -1),
                command(C::StyleSheet, "StyleSEdit", -1),
                command(C::ImageConvert, "mnuCnvImg", -1),
                separator(),
                command(C::FavouriteStrings, "menFabStr", -1),
                separator(),
                command(C::GoToUrl, "menURLmove", -1),
                separator(),
                command(C::CallDovrel, "mnuCallDovrel", -1),
            end(),
            separator("Edit", 10),
            command(C::SearchTerm, "SearEdit", 0),
            command(C::FindUp, "SearEdit", 1),
            command(C::FindDown, "SearEdit", 2),
            command(C::SearchProperties, "SearEdit", 3),
            command(C::FindLine, "SearEdit", 4),
            command(C::CharacterIndex, "SearEdit", 5),
            command(C::ByteCount, "SearEdit", 6),
            separator("SearEdit", 7),
            command(C::CompleteTag, "CEdit", 0),
            command(C::AnalyseTag, "HTMLEdit", 0),
            command(C::TagList, "HTMLEdit", 1),
            command(C::AttributeList, "HTMLEdit", 2),
            command(C::ValueList, "HTMLEdit", 3),
            command(C::TagHint, "HTMLEditHINTS", 0),
            separator("HTMLEditHINTS", 1),
            command(C::InsertTemplate, "TmpLEdit", -1),
            menu("SlotSaveEdit", -1, "一時保存(&W)\tAlt+↑", MenuPart::SlotMenu),
                menu("TmpLoadSave", 0, "一時保存のﾃﾞｰﾀを作成する(&M)", MenuPart::SlotSave),
                    command(C::SlotSaveDefault, "DefSlotSave", -1),
                    separator(),
                    command(C::SlotSave0, "SaveSlot", 0),
                    command(C::SlotSave1, "SaveSlot", 1),
                    command(C::SlotSave2, "SaveSlot", 2),
                    command(C::SlotSave3, "SaveSlot", 3),
                    command(C::SlotSave4, "SaveSlot", 4),
                    command(C::SlotSave5, "SaveSlot", 5),
                    command(C::SlotSave6, "SaveSlot", 6),
                    command(C::SlotSave7, "SaveSlot", 7),
                    command(C::SlotSave8, "SaveSlot", 8),
                    command(C::SlotSave9, "SaveSlot", 9),
                end(),
                menu("TmpLoadSave", 1, "一時保存のﾃﾞｰﾀを読み込む(&R)", MenuPart::SlotLoad),
                    command(C::SlotLoadDefault, "DefSlotLoad", -1),
                    separator(),
                    command(C::SlotLoad0, "LoadSlot", 0),
                    command(C::SlotLoad1, "LoadSlot", 1),
                    command(C::SlotLoad2, "LoadSlot", 2),
                    command(C::SlotLoad3, "LoadSlot", 3),
                    command(C::SlotLoad4, "LoadSlot", 4),
                    command(C::SlotLoad5, "LoadSlot", 5),
                    command(C::SlotLoad6, "LoadSlot", 6),
                    command(C::SlotLoad7, "LoadSlot", 7),
                    command(C::SlotLoad8, "LoadSlot", 8),
                    command(C::SlotLoad9, "LoadSlot", 9),
                end(),
                menu("TmpLoadSave", 2, "ｾｰﾌﾞｽﾛｯﾄの変更(&S)"),
                    command(C::SlotChoose0, "Slot", 0),
                    command(C::SlotChoose1, "Slot", 1),
                    command(C::SlotChoose2, "Slot", 2),
                    command(C::SlotChoose3, "Slot", 3),
                    command(C::SlotChoose4, "Slot", 4),
                    command(C::SlotChoose5, "Slot", 5),
                    command(C::SlotChoose6, "Slot", 6),
                    command(C::SlotChoose7, "Slot", 7),
                    command(C::SlotChoose8, "Slot", 8),
                    command(C::SlotChoose9, "Slot", 9),
                end(),
            end(),
        end(),
        menu("Menu", 2, "ﾂｰﾙ(&T)"),
            command(C::RunAssociated, "MenHTMLEdit", 0),
            command(C::RunAssociatedTest, "MenHTMLEdit", 1),
            command(C::WysiwygEditor, "MenHTMLEdit", 2),
            command(C::WysiwygEditorTest, "MenHTMLEdit", 3),
            separator("MenHTMLEdit", 4),
            command(C::CompileSingle, "mnuCmpl", -1),
            separator(),
            command(C::ToolMenuBar, "MenTool", 0),
            command(C::ToolMiniBrowser, "MenTool", 1),
            command(C::ToolAsciiArtPalette, "MenTool", 2),
            command(C::ToolSubTextWindow, "MenTool", 3),
            separator("MenTool", 5),
            menu("MenTool", 6, "外部ｴﾃﾞｨﾀ(&E)"),
                command(C::OutsideProgram0, "MenOPg", 0),
                command(C::OutsideProgram1, "MenOPg", 1),
                command(C::OutsideProgram2, "MenOPg", 2),
                separator("MenOPg", 3),
                command(C::OutsideWordPad, "MenOPgWord", -1),
                command(C::OutsidePaint, "MenOPgPaint", -1),
            end(),
            item("MenTool", 7, "(設置予定)"),
            separator("MenTool", 8),
            command(C::WindowSwitcher, "MenTool", 9),
            separator("MenTool", 10),
            command(C::UnloadTools, "MenTool", 11),
        end(),
        menu("Menu", 3, "設定(&S)"),
            command(C::EditorSettings, "Setting", 0),
            menu("Setting", 1, "その他の設定(&R)"),
                command(C::DovrelSettings, "SettingT", 0),
            end(),
            separator("Setting", 2),
            command(C::TopMost, "Setting", 3, Checkable),
            menu("Setting", 4, "表示(&V)"),
                command(C::ViewToolBar, "MenV", 0),
                command(C::ViewStatusBar, "MenV", 1),
                command(C::ViewFolderPane, "MenV", 2),
                separator("MenV", 4),
                command(C::ViewFont, "MenV2", 0),
                separator("MenV2", 2),
                item("MenV3", 0, "ﾒﾆｭｰｱﾆﾒｰｼｮﾝを強制的に無効にする", MenuPart::MenuAnimation),
                command(C::Redraw, "MenV3", 1),
            end(),
        end(),
        menu("Menu", 4, "ﾍﾙﾌﾟ(&H)"),
            menu("MenH", 0, "Help(&H)"),
                command(C::HelpText, "MenH2", 0),
                command(C::HelpHtml, "MenH2", 1),
                command(C::Readme, "MenH2", 2),
                command(C::History, "MenH2", 3),
            end(),
            separator("MenH", 1),
            command(C::About, "MenH", 2),
        end(),
    };
    // The list is built on the first call and shared by later ones, so references to its rows stay
    // valid until the program ends. The index of a row belongs to its name and is no position:
    // "SearEdit" 0 is the item at position 13 of the Edit menu, and "MenTool" goes from 3 straight
    // to 5.
    return rows;
}

const std::vector<MenuRow> &MenuLayout::popups()
{
    // The pop-ups are numbered by their order here, and MenuBitmapTable uses these numbers; the
    // empty "Non" at 3 keeps the file list at 6. Hidden rows hold places as well. In the first
    // pop-up "mnuNothing" is position 22, which puts the open submenu at 23 and the save submenu
    // at 24. The four hidden rows after them are 25 to 28, ImeReconvert is 29, and so the input
    // mode submenu is 30, where the bitmap table expects it.
    static const std::vector<Row> rows = {
        // 0: the editing box's context menu
        menu("PopUp", -1, "PopUp"),
            view(C::Undo, "U", 0, "元に戻す(&U)"),
            separator("U", 1),
            view(C::Cut, "P", 0, "切り取り(&T)"),
            view(C::Copy, "P", 1, "ｺﾋﾟｰ(&C)"),
            view(C::Paste, "P", 2, "貼り付け(&P)"),
            view(C::Delete, "P", 3, "削除(&D)"),
            separator("P", 4),
            view(C::SelectAll, "P", 5, "すべて選択(&A)"),
            view(C::SelectLine, "P", 6, "1行選択(&L)"),
            separator("P", 7),
            view(C::CompleteTag, "P", 8, "ﾀｸﾞ・ﾊﾟﾗﾒｰﾀの補完"),
            view(C::AnalyseTag, "P", 9, "ﾀｸﾞの解析..."),
            view(C::TagList, "P", 10, "ﾀｸﾞ候補一覧"),
            view(C::AttributeList, "P", 11, "属性候補一覧"),
            view(C::ValueList, "P", 12, "値候補一覧"),
            view(C::TagHint, "P", 13, "ﾀｸﾞﾋﾝﾄ"),
            view(C::GoToUrl, "P", 14, "URLへ移動"),
            menu("P", 15, "編集操作"),
                command(C::PopupSearch, "menSear", -1),
                view(C::FavouriteStrings, "nmuFav", -1, "文字列のお気に入り"),
                view(C::CallDovrel, "menCollWin", -1, "ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄのｺｰﾙ"),
                view(C::FreeIndent, "mnuFreeInd", -1, "ﾌﾘｰｲﾝﾃﾞﾝﾄ..."),
            end(),
            command(C::PopupSpecialChars, "PsubMTOOL", 0),
            command(C::PopupColours, "PsubMTOOL", 1),
            command(C::PopupFonts, "PsubMTOOL", 2),
            item("PsubMTIME", -1, "時間", MenuPart::PopupTime, Picture(Tool)),
            item("mnuNothing", -1, "", MenuPart::None, Hidden),
            menu("menFileOpen", -1, "開く(&O)", MenuPart::PopupOpen, Picture(Open)),
                view(C::FileOpen, "PopUpMenuOen", 0, "開く(&O)..."),
                view(C::FileExplorer, "PopUpMenuOen", 1, "ｴｸｽﾌﾟﾛｰﾗ(&E)"),
                separator("PopUpMenuOen", 2),
                menu("PopUpMenuOen", 3, "最近使用したﾌｧｲﾙを開く(&L)", MenuPart::PopupRecent),
                    item("PopUpMenuOenL", 0, "(なし)", MenuPart::PopupRecent0),
                    item("PopUpMenuOenL", 1, "", MenuPart::PopupRecent1, Hidden),
                    item("PopUpMenuOenL", 2, "", MenuPart::PopupRecent2, Hidden),
                    item("PopUpMenuOenL", 3, "", MenuPart::PopupRecent3, Hidden),
                    item("PopUpMenuOenL", 4, "", MenuPart::PopupRecent4, Hidden),
                    item("PopUpMenuOenL", 5, "", MenuPart::PopupRecent5, Hidden),
                    item("PopUpMenuOenL", 6, "", MenuPart::PopupRecent6, Hidden),
                    item("PopUpMenuOenL", 7, "", MenuPart::PopupRecent7, Hidden),
                    item("PopUpMenuOenL", 8, "", MenuPart::PopupRecent8, Hidden),
                    item("PopUpMenuOenL", 9, "", MenuPart::PopupRecent9, Hidden),
                end(),
            end(),
            menu("menFileSave", -1, "保存(&S)", MenuPart::None, Picture(Save)),
                view(C::FileSave, "menFileSaveS", 0, "上書き保存(&S)"),
                view(C::FileSaveAs, "menFileSaveS", 1, "名前を付けて保存(&A)...", Picture(Save)),
            end(),
            item("nmuEdit", -1, "", MenuPart::None, Hidden),
            item("LineSw32", -1, "", MenuPart::None, Hidden),
            item("Line34der5e", -1, "", MenuPart::None, Hidden),
            item("Line324342", -1, "", MenuPart::None, Hidden),
            command(C::ImeReconvert, "MenIMERe", -1),
            menu("MenIME", -1, "IMEﾓｰﾄﾞ(&I)", MenuPart::None, Picture(InputMethod)),
                command(C::ImeMode0, "MenIMEsub", 0),
                command(C::ImeMode1, "MenIMEsub", 1),
                command(C::ImeMode2, "MenIMEsub", 2),
                command(C::ImeMode3, "MenIMEsub", 3),
                command(C::ImeMode4, "MenIMEsub", 4),
                command(C::ImeMode5, "MenIMEsub", 5),
                command(C::ImeMode6, "MenIMEsub", 6),
                command(C::ImeMode7, "MenIMEsub", 7),
                command(C::ImeMode8, "MenIMEsub", 8),
                separator("Line03r3", -1),
                command(C::ImeProperties, "MenIMES", 0),
                command(C::ImeRegisterWord, "MenIMES", 1),
                command(C::ImePad, "MenIMES", 2),
            end(),
        end(),
        // 1: date and time, also the submenu of the context menu's "時間"
        menu("Time", -1, "Time"),
            command(C::InsertTime0, "Day", 0),
            command(C::InsertTime1, "Day", 1),
            command(C::InsertTime2, "Day", 2),
            command(C::InsertTime3, "Day", 3),
            command(C::InsertTime4, "Day", 4),
            command(C::InsertTime5, "Day", 5),
            command(C::InsertTime6, "Day", 6),
            command(C::InsertTime7, "Day", 7),
            command(C::InsertTime8, "Day", 8),
        end(),
        // 2: the tag tree
        menu("TagEdit", -1, "TagEdit"),
            command(C::TagTreeEdit, "TagEdit", 0),
            command(C::TagTreeDelete, "TagEdit", 1),
            command(C::TagTreeAdd, "TagEdit", 2),
            command(C::TagTreeDefaults, "TagEdit", 3),
            separator("TagEdit", 4),
            command(C::TagTreeColour, "TagEdit2", 0),
            command(C::TagTreePath, "TagEdit2", 1),
            command(C::TagTreeFont, "TagEdit2", 2),
            command(C::TagTreeStyle, "TagEdit2", 3),
        end(),
        // 3: a placeholder, never filled
        menu("Non", -1, "Non"),
        end(),
        // 4: the WYSIWYG window's pictures
        menu("DHtmlEdit_Link", -1, "DHtmlEdit_Link"),
            command(C::WysiwygInsertImage, "menDHtmlEditLink", 0),
            command(C::WysiwygInsertImageDetailed, "menDHtmlEditLink", 1),
        end(),
        // 5: the folder tree
        menu("DirTreeMenu", -1, "DirTreeMenu"),
            command(C::FolderRetry, "DirTreeSubMenu", 0),
            command(C::FolderRebuild, "DirTreeSubMenu", 1),
            separator("DirTreeSubMenu", 2),
            command(C::FolderOpenFrom, "DirTreeSubMenu", 3),
            command(C::FolderSaveInto, "DirTreeSubMenu", 4),
            separator("DirTreeSubMenu", 5),
            command(C::FolderGrep, "DirTreeSubMenu", 6),
            separator("DirTreeSubMenu", 7),
            menu("DirTreeSubMenu", 8, "ﾂｰﾙ(&T)"),
                command(C::FolderExplorer, "DirTreeSubSubMenu", 0),
                command(C::FolderBmpToJpeg, "DirTreeSubSubMenu", 1),
                command(C::FolderCompress, "DirTreeSubSubMenu", 2),
                command(C::FolderViewer, "DirTreeSubSubMenu", 3),
            end(),
            separator("DirTreeSubMenu", 9),
            command(C::FolderNew, "DirTreeSubMenu", 10),
            command(C::FolderRename, "DirTreeSubMenu", 11),
            command(C::FolderProperties, "DirTreeSubMenu", 12),
            separator("DirTreeBookMenu", 0),
            command(C::FolderGoDocuments, "DirTreeBookMenu", 1),
            command(C::FolderGoDesktop, "DirTreeBookMenu", 2),
        end(),
        // 6: the file list
        menu("DirTreeFileMenu", -1, "DirTreeFileMenu"),
            command(C::ListOpen, "DirTreeFileSubMenu", 0),
            command(C::ListOpenNewWindow, "DirTreeFileSubMenu", 1),
            command(C::ListOpenAsHtml, "DirTreeFileSubMenu", 2),
            separator("DirTreeFileSubMenu", 3),
            command(C::ListOpenAssociated, "DirTreeFileSubMenu", 4),
            separator("DirTreeFileSubMenu", 5),
            menu("DirTreeFileSubMenu", 6, "ﾂｰﾙ(&T)"),
                command(C::ListExtractUrls, "DirTreeFileSubSubMenu", 0),
                command(C::ListUnpack, "DirTreeFileSubSubMenu", 1),
                command(C::ListCompress, "DirTreeFileSubSubMenu", 2),
                command(C::ListPasteRelativePath, "DirTreeFileSubSubMenu", 3),
            end(),
            separator("DirTreeFileSubMenu", 7),
            menu("DirTreeFileSubMenu", 8, "設定"),
                command(C::ListInfoOnSelect, "DirTreeFileSubSubSettingMenu", 0, Checkable),
            end(),
            command(C::ListProperties, "DirTreeFileSubMenu", 9),
            command(C::ListFileInfo, "DirTreeFileSubMenu", 10),
        end(),
    };
    // Many rows show commands that the main menus hold too. They are View rows, so that the
    // command keeps its one Command row and the pop-up adds only another item with its own name
    // and caption. Commands such as ImePad or ListOpen, which the main menus do not show, have
    // their Command row here.
    return rows;
}

const std::vector<MenuRow> &MenuLayout::toolBar()
{
    // A flat list from left to right, with no Menu or End rows. The captions are tips, which is
    // why they carry no "&" letter. Only the first button is Checkable, like the TopMost item in
    // the Settings menu, which shows the same command.
    static const std::vector<Row> rows = {
        button(C::TopMost, "Top", "常に手前に表示する", Picture(Pin), Checkable),
        separator(),
        button(C::ToolNewHtml, "New"),
        separator(),
        button(C::FileOpen, "Open", "開く"),
        button(C::FileSave, "ReSave", "上書き保存"),
        separator(),
        button(C::Cut, "Cut", "切り取り"),
        button(C::Copy, "Copy", "ｺﾋﾟｰ"),
        button(C::Paste, "Past", "貼り付け"),
        button(C::FindDown, "Search", "次を検索 >> 下へ"),
        separator(),
        button(C::ToolRun, "Run"),
        button(C::WysiwygEditorTest, "TestRun"),
        separator(),
        button(C::ToolTool, "Tool"),
        button(C::PopupSpecialChars, "Tokusyu", nullptr, Picture(SpecialChars)),
        button(C::ColorReference, "Color", "HTMLｶﾗｰ"),
        button(C::PopupFonts, "Font", nullptr, Picture(FontSize)),
        // The line box follows this separator.
        separator(),
    };
    // PopupSpecialChars and PopupFonts have their Command rows in popups(); here they are views
    // with pictures of their own. The last row is a separator on purpose, since the line box comes
    // after it and has no row in this list.
    return rows;
}
// clang-format on

QString MenuLayout::objectName(const MenuRow &row)
{
    // Latin-1 is enough for the names, which are plain ASCII, while the captions hold Japanese
    // text and are decoded as UTF-8 in caption().
    const QString name = QString::fromLatin1(row.name);
    // A row with an index gets it in brackets: "MenFileM" with 0 becomes "MenFileM(0)". A negative
    // index gives the bare name, so the menu "TagEdit" with -1 and its first item "TagEdit" with 0
    // have different names.
    return row.index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(row.index);
}

QString MenuLayout::caption(const MenuRow &row)
{
    // The test is for null and not for empty. A hidden item with the caption "" shows exactly
    // that, and only a row that gave no caption goes on to the command table.
    if (row.caption)
        return QString::fromUtf8(row.caption);
    // A separator has neither a caption nor a command and gets an empty string. The test for Count
    // must come before the lookup, because Count names no command.
    return row.id == CommandId::Count ? QString() : CommandTable::entry(row.id).caption;
}

ItemPicture MenuLayout::picture(const MenuRow &row)
{
    // Only these two kinds are sure to hold a real command; the builders of menus, items and
    // separators put Count in the id, which must not reach CommandTable::entry.
    const bool commands = row.kind == Kind::Command || row.kind == Kind::View;
    // FileOpen in the first pop-up has no OwnPicture and gets the command's picture, while the
    // TopMost button has the flag and falls through to its own Pin.
    if (commands && !(row.flags & OwnPicture))
        return CommandTable::entry(row.id).picture;
    // Reached by menus and plain items, whose picture is NoPicture unless the builder was given
    // one, and by views with OwnPicture.
    return row.picture;
}

std::optional<MenuPart> MenuLayout::popupRecent(int n)
{
    // The pop-up has ten rows for recent files, 0 to 9. Any other number answers nothing, where
    // the sum below would otherwise name some unrelated part.
    if (n < 0 || n > 9)
        return std::nullopt;
    // Counts on from PopupRecent0, so 3 answers PopupRecent3. This holds only while the ten
    // enumerators stand one after another in MenuPart, in this order and with nothing between
    // them.
    return MenuPart(int(MenuPart::PopupRecent0) + n);
}
