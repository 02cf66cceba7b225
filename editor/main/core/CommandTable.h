/*
 * Declares the program's commands as one macro list and derives the rest from it. The list takes
 * another macro as its argument: here that one keeps just the ids and produces CommandId, while
 * CommandTable.cpp passes one that builds full entries. The two cannot drift apart, because adding
 * a row extends both. The needs in a row are bits, which CommandTable::allowed compares with a
 * CommandState filled in by the caller. Row order matters, since numbered families are found by
 * counting from their first id.
 */
#pragma once

#include "MenuPictureTable.h"

#include <QString>

#include <optional>

// Every command of the main window, its menus, its tool bar and the pop-up
// menus, declared once. Each row: the id, what the document must allow
// before the command may run, the caption and shortcut of the item that
// carries it, and its picture (one, a switch's pair for unticked and
// ticked, or none). Where each command shows is in MenuLayout.cpp.
//
// A subsystem wires its commands from its own file on the window's one
// Commands object (see Commands.h):
//     commands.bind(CommandId::ColorReference, this, [this] { ... });
// An id nobody binds stays disabled wherever it is shown.
// clang-format off
#define QV_COMMANDS(X) \
    X(FileNew, None, "新規(&N)...", "", Picture(New)) \
    X(FileOpen, None, "開く(&O)...", "Ctrl+O", Picture(Open)) \
    X(FileSave, None, "上書き保存(&S)", "Ctrl+S", Picture(Save)) \
    X(FileSaveAs, None, "名前をつけて保存(&A)...", "", NoPicture) \
    X(RecentFile0, None, "", "F12", NoPicture) \
    X(RecentFile1, None, "", "", NoPicture) \
    X(RecentFile2, None, "", "", NoPicture) \
    X(RecentFile3, None, "", "", NoPicture) \
    X(RecentFile4, None, "", "", NoPicture) \
    X(RecentFile5, None, "", "", NoPicture) \
    X(RecentFile6, None, "", "", NoPicture) \
    X(RecentFile7, None, "", "", NoPicture) \
    X(RecentFile8, None, "", "", NoPicture) \
    X(RecentFile9, None, "", "", NoPicture) \
    X(RecentFilesMore, None, "その他の最近使用したﾌｧｲﾙを開く(&L)...", "", NoPicture) \
    X(RecentFilesClear, None, "最近使用したﾌｧｲﾙの履歴をｸﾘｱ(&C)", "", NoPicture) \
    X(FileOpenNewWindow, None, "新しいｳｨﾝﾄﾞｳで開く(&W)...", "Ctrl+N", NoPicture) \
    X(FileOpenAsHtml, None, "HTMLに変換して開く(&C)...", "", NoPicture) \
    X(FileExplorer, None, "ｴｸｽﾌﾟﾛｰﾗ(&E)\tAlt+Ctrl+E", "Ctrl+Alt+E", Picture(Open)) \
    X(FileOpenClipboard, None, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞのﾃｷｽﾄ内容を開く(&C)   ", "", Picture(New)) \
    X(FileOpenUrl, None, "URLを抽出して開く(&U)...", "", Picture(New)) \
    X(FileRevert, OnDisk, "保存されている状態へ戻す(&R)...", "F6", NoPicture) \
    X(FilePropertiesA, None, "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨA...", "", Picture(Properties)) \
    X(FilePropertiesB, OnDisk, "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨB...", "", Picture(Properties)) \
    X(FilePrint, None, "印刷(&P)...", "", Picture(Print)) \
    X(FileExit, None, "終了(&X)", "Ctrl+Q", Picture(Exit)) \
    X(Undo, Writable | CanUndo, "元に戻す", "Ctrl+Z", Picture(Undo)) \
    X(Cut, Writable | Selection, "切り取り(&T)", "Ctrl+X", Picture(Cut)) \
    X(Copy, Selection, "ｺﾋﾟｰ(&C)", "Ctrl+C", Picture(Copy)) \
    X(Paste, Writable | Clipboard, "貼り付け(&P)", "Ctrl+V", Picture(Paste)) \
    X(Delete, Writable | Selection, "削除", "", NoPicture) \
    X(SelectAll, Text, "すべて選択(&A)", "Ctrl+A", NoPicture) \
    X(SelectLine, Text, "1行選択(&L)", "Ctrl+J", NoPicture) \
    X(IndentMore, Writable | Selection, "ｲﾝﾃﾞﾝﾄ ﾚﾍﾞﾙ +1\tTab", "", Picture(IndentMore)) \
    X(IndentLess, Writable | Selection, "ｲﾝﾃﾞﾝﾄ ﾚﾍﾞﾙ -1\tCtrl+Bksp", "", Picture(IndentLess)) \
    X(FreeIndent, Writable | Selection, "ﾌﾘｰｲﾝﾃﾞﾝﾄ...", "Ctrl+E", NoPicture) \
    X(ToUpperCase, Writable | Selection, "大文字に変換", "", Picture(UpperCase)) \
    X(ToLowerCase, Writable | Selection, "小文字に変換", "", Picture(LowerCase)) \
    X(ToFullWidth, Writable | Selection, "全角に変換", "", Picture(FullWidth)) \
    X(ToHalfWidth, Writable | Selection, "半角に変換", "", Picture(HalfWidth)) \
    X(HiraganaToKatakana, Writable | Selection, "ひらがなをカタカナに変換", "", Picture(Tool)) \
    X(KatakanaToHiragana, Writable | Selection, "カタカナをひらがなに変換", "", Picture(Tool)) \
    X(BracketKagi, Writable | Selection, "「  」 で囲む", "", NoPicture) \
    X(BracketParen, Writable | Selection, "（  ） で囲む", "", NoPicture) \
    X(BracketDoubleKagi, Writable | Selection, "『  』 で囲む - 全角のみ", "", NoPicture) \
    X(BracketLenticular, Writable | Selection, "【  】 で囲む - 全角のみ", "", NoPicture) \
    X(BracketBrace, Writable | Selection, "｛  ｝ で囲む", "", NoPicture) \
    X(BracketSquare, Writable | Selection, "［  ］ で囲む ", "", NoPicture) \
    X(BracketTortoise, Writable | Selection, "〔  〕 で囲む - 全角のみ", "", NoPicture) \
    X(BracketAngle, Writable | Selection, "<  > で囲む", "", NoPicture) \
    X(BracketDoubleQuote, Writable | Selection, "”  ” で囲む", "", NoPicture) \
    X(BracketSingleQuote, Writable | Selection, "’  ’ で囲む", "", NoPicture) \
    X(BracketCComment, Writable | Selection, "/* */ で囲む", "", NoPicture) \
    X(BracketHtmlComment, Writable | Selection, "<!-- --> で囲む", "", NoPicture) \
    X(BracketsFullWidth, None, "全角", "", NoPicture) \
    X(BracketsHalfWidth, None, "半角", "", NoPicture) \
    X(LineEndCrLf, Writable, "CR + LF ", "", NoPicture) \
    X(LineEndCr, Writable, "CR", "", NoPicture) \
    X(LineEndLf, Writable, "LF ", "", NoPicture) \
    X(ColorReference, Writable, "ｶﾗｰｺｰﾄﾞ参照(&C)...", "", Picture(Palette)) \
    X(RelativePath, Writable, "相対ﾊﾟｽ参照(&P)...", "", NoPicture) \
    X(StyleSheet, Writable, "ｽﾀｲﾙｼｰﾄ参照(&S)...", "", NoPicture) \
    X(ImageConvert, None, "ｲﾒｰｼﾞ変換(&I)...", "", NoPicture) \
    X(FavouriteStrings, None, "文字列のお気に入り(&F)\tCtrl+\\", "Ctrl+\\; Ctrl+¥", NoPicture) \
    X(GoToUrl, Selection, "URLへ移動(&U)", "", Picture(Link)) \
    X(CallDovrel, Writable, "ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄのｺｰﾙ(&Z)", "Ctrl+U", Picture(User)) \
    X(SearchTerm, None, "検索語句の設定...", "Ctrl+F3", NoPicture) \
    X(FindUp, None, "次を検索 [ 上へ ] (&U)", "Shift+F3", Picture(FindUp)) \
    X(FindDown, None, "次を検索 [ 下へ ] (&D)", "F3", Picture(FindDown)) \
    X(SearchProperties, None, "検索・置換のﾌﾟﾛﾊﾟﾃｨ(&F)...", "Ctrl+F", Picture(Find)) \
    X(FindLine, None, "指定行の検索...", "Ctrl+L", NoPicture) \
    X(CharacterIndex, None, "総文字ｲﾝﾃﾞｯｸｽ取得", "Ctrl+R", NoPicture) \
    X(ByteCount, None, "総ﾊﾞｲﾄ数取得", "Ctrl+B", NoPicture) \
    X(CompleteTag, Writable | Html, "ﾀｸﾞ・ﾊﾟﾗﾒｰﾀの補完", "Ctrl+H", Picture(Brackets)) \
    X(AnalyseTag, Writable | Html, "ﾀｸﾞの解析...", "F4", Picture(Tag)) \
    X(TagList, Writable | Html, "ﾀｸﾞ候補一覧[補完]", "Ctrl+F4", Picture(List)) \
    X(AttributeList, Writable | Html, "属性候補一覧[補完]", "Shift+F4", Picture(List)) \
    X(ValueList, Writable | Html, "値候補一覧[補完]", "Ctrl+Shift+F4", Picture(List)) \
    X(TagHint, Html, "ﾀｸﾞﾋﾝﾄ", "Ctrl+I", Picture(Hint)) \
    X(InsertTemplate, Writable, "ﾃﾝﾌﾟﾚｰﾄ．ﾌｧｲﾙの挿入(&M)...", "", NoPicture) \
    X(SlotSaveDefault, Writable | Text, "ﾃﾞﾌｫﾙﾄSave", "Ctrl+Shift+F2", NoPicture) \
    X(SlotLoadDefault, Writable, "ﾃﾞﾌｫﾙﾄLoad", "Shift+F2", NoPicture) \
    X(SlotSave0, Writable | Text, "0", "", NoPicture) \
    X(SlotSave1, Writable | Text, "1", "", NoPicture) \
    X(SlotSave2, Writable | Text, "2", "", NoPicture) \
    X(SlotSave3, Writable | Text, "3", "", NoPicture) \
    X(SlotSave4, Writable | Text, "4", "", NoPicture) \
    X(SlotSave5, Writable | Text, "5", "", NoPicture) \
    X(SlotSave6, Writable | Text, "6", "", NoPicture) \
    X(SlotSave7, Writable | Text, "7", "", NoPicture) \
    X(SlotSave8, Writable | Text, "8", "", NoPicture) \
    X(SlotSave9, Writable | Text, "9", "", NoPicture) \
    X(SlotLoad0, Writable, "0", "", NoPicture) \
    X(SlotLoad1, Writable, "1", "", NoPicture) \
    X(SlotLoad2, Writable, "2", "", NoPicture) \
    X(SlotLoad3, Writable, "3", "", NoPicture) \
    X(SlotLoad4, Writable, "4", "", NoPicture) \
    X(SlotLoad5, Writable, "5", "", NoPicture) \
    X(SlotLoad6, Writable, "6", "", NoPicture) \
    X(SlotLoad7, Writable, "7", "", NoPicture) \
    X(SlotLoad8, Writable, "8", "", NoPicture) \
    X(SlotLoad9, Writable, "9", "", NoPicture) \
    X(SlotChoose0, None, "0\t Ctrl+0", "Ctrl+0", NoPicture) \
    X(SlotChoose1, None, "1\t Ctrl+1", "Ctrl+1", NoPicture) \
    X(SlotChoose2, None, "2\t Ctrl+2", "Ctrl+2", NoPicture) \
    X(SlotChoose3, None, "3\t Ctrl+3", "Ctrl+3", NoPicture) \
    X(SlotChoose4, None, "4\t Ctrl+4", "Ctrl+4", NoPicture) \
    X(SlotChoose5, None, "5\t Ctrl+5", "Ctrl+5", NoPicture) \
    X(SlotChoose6, None, "6\t Ctrl+6", "Ctrl+6", NoPicture) \
    X(SlotChoose7, None, "7\t Ctrl+7", "Ctrl+7", NoPicture) \
    X(SlotChoose8, None, "8\t Ctrl+8", "Ctrl+8", NoPicture) \
    X(SlotChoose9, None, "9\t Ctrl+9", "Ctrl+9", NoPicture) \
    X(RunAssociated, None, "関連付け実行 [完全]", "Ctrl+Shift+F5", NoPicture) \
    X(RunAssociatedTest, None, "関連付け実行 [ﾃｽﾄ]", "", NoPicture) \
    X(WysiwygEditor, Writable | Html, "WYSIWYGｴﾃﾞｨﾀ起動 [完全]", "F5", Picture(Globe)) \
    X(WysiwygEditorTest, None, "WYSIWYGｴﾃﾞｨﾀ起動 [ﾃｽﾄ]", "Shift+F5", Picture(GreenGlobe)) \
    X(CompileSingle, None, "単一ﾌｧｲﾙｺﾝﾊﾟｲﾙ(&L)...", "F7", NoPicture) \
    X(ToolMenuBar, None, "MenuBar", "", Switch(CheckOff, CheckOn)) \
    X(ToolMiniBrowser, None, "MiniWebBrowse", "", Switch(CheckOff, CheckOn)) \
    X(ToolAsciiArtPalette, None, "AsciiArtPalette", "", Switch(CheckOff, CheckOn)) \
    X(ToolSubTextWindow, None, "SubTextWindow", "", Switch(CheckOff, CheckOn)) \
    X(OutsideProgram0, None, "(なし)", "F11", NoPicture) \
    X(OutsideProgram1, None, "(なし)", "", NoPicture) \
    X(OutsideProgram2, None, "(なし)", "", NoPicture) \
    X(OutsideWordPad, None, "ﾜｰﾄﾞﾊﾟｯﾄﾞ", "", NoPicture) \
    X(OutsidePaint, None, "ﾍﾟｲﾝﾄ", "", NoPicture) \
    X(WindowSwitcher, None, "ｳｨﾝﾄﾞｳ呼び出し(&W)...", "F9", Picture(Windows)) \
    X(UnloadTools, None, "ﾂｰﾙをｱﾝﾛｰﾄﾞしﾒﾓﾘを解放する(&C)", "Shift+Del", NoPicture) \
    X(EditorSettings, None, "ｴﾃﾞｨﾀの環境設定(&E)...", "", Picture(Settings)) \
    X(DovrelSettings, None, "ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄの設定(&U)...", "", Picture(User)) \
    X(TopMost, None, "常に手前に表示する(&O)", "F8", Switch(CheckOff, CheckOn)) \
    X(ViewToolBar, None, "ﾂｰﾙﾊﾞｰを表示する", "", Switch(CheckOff, CheckOn)) \
    X(ViewStatusBar, None, "ｽﾃｰﾀｽﾊﾞｰを表示する", "", Switch(CheckOff, CheckOn)) \
    X(ViewFolderPane, None, "ﾃﾞｨﾚｸﾄﾘﾊﾞｰを表示する", "", Switch(CheckOff, CheckOn)) \
    X(ViewFont, None, "ﾌｫﾝﾄ(&F)...", "", NoPicture) \
    X(Redraw, None, "ｳｨﾝﾄﾞｳを強制的に再描画する", "Ctrl+Shift+F1", NoPicture) \
    X(HelpText, None, "Help [TEXT] (&H)", "F1", Picture(Help)) \
    X(HelpHtml, None, "Help [HTML]", "", Picture(Help)) \
    X(Readme, None, "READMEﾌｧｲﾙ(&R)", "", NoPicture) \
    X(History, None, "更新履歴(&Z)", "", NoPicture) \
    X(About, None, "ﾊﾞｰｼﾞｮﾝ情報(&A)...", "", Picture(About)) \
    X(PopupSpecialChars, Writable, "特殊文字", "", Picture(Tool)) \
    X(PopupColours, Writable, "ｶﾗｰ", "", Picture(Tool)) \
    X(PopupFonts, Writable, "ﾌｫﾝﾄ", "", Picture(Tool)) \
    X(PopupSearch, None, "検索(&F)...", "", Picture(Find)) \
    X(InsertTime0, Writable, " hh時mm分", "", Picture(Clock)) \
    X(InsertTime1, Writable, " hh時mm分ss秒", "", Picture(Clock)) \
    X(InsertTime2, Writable, " hh：mm", "", Picture(Clock)) \
    X(InsertTime3, Writable, " hh：mm：ss", "", Picture(Clock)) \
    X(InsertTime4, Writable, " yyyy年mm月dd日", "", Picture(Calendar)) \
    X(InsertTime5, Writable, " yyyy/mm/dd", "", Picture(Calendar)) \
    X(InsertTime6, Writable, " Now", "", Picture(NewWindow)) \
    X(InsertTime7, Writable, " Time", "", Picture(Clock)) \
    X(InsertTime8, Writable, " Date", "", Picture(Calendar)) \
    X(ImeReconvert, Writable, "再変換(&V)", "", NoPicture) \
    X(ImeMode0, None, "(ﾃﾞﾌｫﾙﾄ)", "", Switch(CheckOff, RadioOn)) \
    X(ImeMode1, None, "ON", "", Switch(CheckOff, RadioOn)) \
    X(ImeMode2, None, "OFF\tAlt+Ctrl+F6", "Ctrl+Alt+F6", Switch(CheckOff, RadioOn)) \
    X(ImeMode3, None, "OFF固定", "", Switch(CheckOff, RadioOn)) \
    X(ImeMode4, None, "全角ひらがな\tAlt+Ctrl+F1", "Ctrl+Alt+F1", Switch(CheckOff, CheckOn)) \
    X(ImeMode5, None, "全角カタカナ\tAlt+Ctrl+F2", "Ctrl+Alt+F2", Switch(CheckOff, CheckOn)) \
    X(ImeMode6, None, "半角ｶﾀｶﾅ\tAlt+Ctrl+F3", "Ctrl+Alt+F3", Switch(CheckOff, CheckOn)) \
    X(ImeMode7, None, "全角英数\tAlt+Ctrl+F4", "Ctrl+Alt+F4", Switch(CheckOff, CheckOn)) \
    X(ImeMode8, None, "半角英数\tAlt+Ctrl+F5", "Ctrl+Alt+F5", Switch(CheckOff, CheckOn)) \
    X(ImeProperties, None, "IMEのﾌﾟﾛﾊﾟﾃｨ", "", NoPicture) \
    X(ImeRegisterWord, None, "IME単語の登録", "", NoPicture) \
    X(ImePad, None, "IMEﾊﾟｯﾄﾞ", "", NoPicture) \
    X(TagTreeEdit, None, "編集(&E)", "", NoPicture) \
    X(TagTreeDelete, None, "削除(&D)", "", NoPicture) \
    X(TagTreeAdd, None, "追加(&A)", "", NoPicture) \
    X(TagTreeDefaults, None, "ﾃﾞﾌｫﾙﾄﾊﾟﾗﾒｰﾀをｾｯﾄ(&R)", "", NoPicture) \
    X(TagTreeColour, None, "ｶﾗｰｺｰﾄﾞ参照(&C)...", "", NoPicture) \
    X(TagTreePath, None, "相対ﾊﾟｽ参照(&P)...", "", NoPicture) \
    X(TagTreeFont, None, "ﾌｫﾝﾄ参照(&F)...", "", NoPicture) \
    X(TagTreeStyle, None, "ｽﾀｲﾙｼｰﾄ参照(&S)...", "", NoPicture) \
    X(WysiwygInsertImage, None, "ｲﾒｰｼﾞ挿入...", "", NoPicture) \
    X(WysiwygInsertImageDetailed, None, "ｲﾒｰｼﾞ挿入 [ 詳細 ]...", "", NoPicture) \
    X(FolderRetry, None, "再試行(&Y)", "", NoPicture) \
    X(FolderRebuild, None, "ﾃﾞｨﾚｸﾄﾘの再構築(&P)", "", NoPicture) \
    X(FolderOpenFrom, None, "このﾃﾞｨﾚｸﾄﾘから開く(&A)...", "", NoPicture) \
    X(FolderSaveInto, None, "このﾃﾞｨﾚｸﾄﾘに名前をつけて保存(&A)...", "", NoPicture) \
    X(FolderGrep, None, "&Grep検索開始...", "", NoPicture) \
    X(FolderNew, None, "新しいﾃﾞｨﾚｸﾄﾘを作成(&N)", "", NoPicture) \
    X(FolderRename, None, "ﾃﾞｨﾚｸﾄﾘの名前を変更(&M)", "", NoPicture) \
    X(FolderProperties, None, "ﾌﾟﾛﾊﾟﾃｨ(&R)...", "", NoPicture) \
    X(FolderExplorer, None, "ｴｸｽﾌﾟﾛｰﾗｰ(&E)", "", NoPicture) \
    X(FolderBmpToJpeg, None, "ﾃﾞｨﾚｸﾄﾘ内のBMPをJPEGｺﾝﾊﾞｰﾄ(&B)...", "", NoPicture) \
    X(FolderCompress, None, "圧縮する(&A)...", "", NoPicture) \
    X(FolderViewer, None, "&Kestrow", "", NoPicture) \
    X(FolderGoDocuments, None, "ﾏｲ ﾄﾞｷｭﾒﾝﾄへ移動", "", NoPicture) \
    X(FolderGoDesktop, None, "ﾃﾞｽｸﾄｯﾌﾟへ移動", "", NoPicture) \
    X(ListOpen, None, "開く(&O)", "", Picture(Open)) \
    X(ListOpenNewWindow, None, "新しいｳｨﾝﾄﾞｳで開く(&W)", "", NoPicture) \
    X(ListOpenAsHtml, None, "HTMLに変換して開く(&C)...", "", NoPicture) \
    X(ListOpenAssociated, None, "関連付けて開く(&E)", "", NoPicture) \
    X(ListProperties, None, "ﾌﾟﾛﾊﾟﾃｨ(&R)...", "", NoPicture) \
    X(ListFileInfo, None, "ﾌｧｲﾙ情報(I&)...\tShift+ｸﾘｯｸ", "", NoPicture) \
    X(ListExtractUrls, None, "&URLの抽出...", "", NoPicture) \
    X(ListUnpack, None, "解凍する(&Z)...", "", NoPicture) \
    X(ListCompress, None, "圧縮する(&A)...", "", NoPicture) \
    X(ListPasteRelativePath, None, "開いているﾌｧｲﾙとの相対ﾊﾟｽを貼り付ける(&R)", "", NoPicture) \
    X(ListInfoOnSelect, None, "ﾌｧｲﾙを選択した時に ﾌｧｲﾙ情報を表示する(&I)", "", Switch(CheckOff, CheckOn)) \
    X(ToolNewHtml, None, "新規作成", "", Picture(New)) \
    X(ToolRun, None, "実行 [WYSIWYGｴﾃﾞｨﾀ起動/単一ｺﾝﾊﾟｲﾙ]", "", Picture(Run)) \
    X(ToolTool, None, "Tool", "", Picture(Tool)) \
    X(AsciiArtPreview, None, "", "", NoPicture)
// clang-format on

enum class CommandId
{
// Only the id survives this expansion. The other arguments are dropped unread, so the names used
// for needs and pictures do not have to be known at this point.
#define QV_COMMAND_ENUM(id, needs, caption, shortcut, picture) id,
    // The ids get the values 0, 1, 2 and so on in row order, which makes each one the index of its
    // entry. Inserting a row shifts every id after it, so the numeric values should not be stored
    // anywhere that outlives a build. Each expanded row ends with a comma, which lets Count follow
    // directly and take the number of rows as its value.
    QV_COMMANDS(QV_COMMAND_ENUM)
#undef QV_COMMAND_ENUM
        Count
};

// What a command needs of the document and the box before it may run.
namespace CommandNeeds {
// The enum is unscoped so that a row can join needs with "|" without a cast, and the surrounding
// namespace keeps short names such as None and Text out of the global scope. Each need has a bit
// of its own: Writable | Selection is 1 | 2 = 3, and Writable | Html is 1 | 32 = 33. A new need
// takes the next free bit and also requires a line in CommandTable::allowed, since a bit not
// listed there is never tested.
enum : unsigned
{
    // Sets no bit, so the table never refuses such a command. FileSave is one of these: a
    // read-only document does not disable it through its needs.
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
    // This is the one field with the opposite sense of its need: Writable is met while it is
    // false. A default-constructed state therefore meets Writable but none of the other needs, so
    // it allows InsertTemplate and refuses Cut.
    bool readOnly = false;
    // Cut and Delete ask for this together with Writable, while Copy asks for it alone and so
    // stays available in a read-only document.
    bool selection = false;
    // Stands for the whole text and not the selection. SelectAll and the slot saves require it
    // because an empty document gives them nothing to work on; the slot loads do not, so they can
    // fill an empty one.
    bool text = false;
    // Of the rows above, only Paste depends on this. FileOpenClipboard declares no need, so an
    // empty clipboard does not disable it through the table.
    bool clipboard = false;
    // Read for Undo alone, which also requires a writable box: its needs are 1 | 16 = 17, and
    // either condition failing is enough to refuse it.
    bool canUndo = false;
    // The tag completion and list commands combine this with Writable because they change the
    // text. TagHint needs it alone, so hints remain possible in a read-only document.
    bool html = false;
    // Needed by FileRevert, which has to have a stored version to return to, and by
    // FilePropertiesB. FilePropertiesA has no such need and is allowed for an unsaved document
    // too.
    bool onDisk = false;
};

// Has only static members and keeps no state per object, so it is used without creating one. The
// caller passes the document's state in at each check, and nothing of it is remembered between
// calls.
class CommandTable
{
public:
    // One row of the list in usable form. The fields stand in the order in which the row macro in
    // CommandTable.cpp initialises them, so moving or inserting a field here means changing that
    // macro as well.
    struct Entry
    {
        // Equals the entry's own position in the table, which lets code that holds only an Entry
        // get back to the id.
        CommandId id;
        // Identifier as written in the table, for messages and tests.
        const char *key;
        // A combination of CommandNeeds bits, meant to be passed to allowed. For Cut this is 3, so
        // allowed looks at readOnly and selection and ignores the other five states.
        unsigned needs;
        // The caption of the item that carries the command; a tab starts the
        // right-aligned text.
        QString caption;
        // The keys that run the command, in portable text; alternatives are
        // separated by "; ", as for the key that shows "\" on some keyboards
        // and the yen sign on others. Empty for none.
        QString shortcut;
        // Holds the single picture, the pair for a switch, or none, as the row states it with
        // Picture, Switch or NoPicture. A row names pictures without qualification, so the place
        // that expands this column must have the MenuPicture names in scope.
        ItemPicture picture;
    };

    // Has to be a constant expression because it sizes the array of entries at compile time. Valid
    // ids run from 0 to count() - 1; CommandId::Count itself is not a command.
    static constexpr int count() { return int(CommandId::Count); }
    // The reference stays valid until the program ends, since the table is a static object that is
    // built on the first call and not changed afterwards. Passing CommandId::Count throws instead
    // of returning an entry.
    static const Entry &entry(CommandId id);
    // Whether the document's state allows a command with these needs.
    static bool allowed(unsigned needs, const CommandState &state);

    // The ids of numbered families by their number; nothing outside them.
    static std::optional<CommandId> recentFile(int n);
    // Accepts 0 to 9, so 3 gives SlotSave3 while -1 and 10 give nothing. SlotSaveDefault is a
    // separate command outside the family and cannot be reached by a number.
    static std::optional<CommandId> slotSave(int n);
    // Takes the same numbers as slotSave, so one index can address both commands of a slot. Their
    // needs differ: loading asks only for a writable box, saving also for some text.
    static std::optional<CommandId> slotLoad(int n);
    // Covers 0 to 9 as well. These commands need nothing of the document, so a slot can be chosen
    // even while saving to it or loading from it is refused.
    static std::optional<CommandId> slotChoose(int n);
    // Accepts only 0 to 2. The next row, OutsideWordPad, is a fixed command of its own, and the
    // range check keeps 3 from running on into it. A fourth program would need its row directly
    // behind OutsideProgram2 and a new last id in the function.
    static std::optional<CommandId> outsideProgram(int n);
    // Accepts 0 to 8, one fewer than the slot families, so a loop up to 9 gets nothing at its last
    // step and has to test the result before using it.
    static std::optional<CommandId> insertTime(int n);
    // The members carry names and not digits, so their order in the list is what gives them
    // numbers: 0 is ViewToolBar, 1 is ViewStatusBar and 2 is ViewFolderPane. Reordering these rows
    // changes which switch a number means, and a row placed between them becomes part of the
    // family. ViewFont comes right after and is out of range.
    static std::optional<CommandId> viewSwitch(int n);
};
