#include "MainMenus.h"

#include "MenuActions.h"

#include <QMenu>
#include <QMenuBar>

namespace {

using Items = MenuActions;

QMenu *topMenu(QMenuBar *bar, int index, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->menuAction()->setObjectName(Items::key(QStringLiteral("Menu"), index));
    return menu;
}

// Adds the elements first..first+count-1 of one array with their captions.
void addArray(QMenu *menu, Items &items, const QString &name, int first, const QStringList &captions,
              const QStringList &shortcuts = {})
{
    for (int i = 0; i < captions.size(); ++i)
        items.add(menu, name, first + i, captions.at(i), shortcuts.value(i));
}

void buildFileMenu(QMenu *m, Items &items)
{
    addArray(m, items, "MenFileM", 0,
             {"新規(&N)...", "開く(&O)...", "上書き保存(&S)", "名前をつけて保存(&A)...", "-"},
             {"", "Ctrl+O", "Ctrl+S"});
    QMenu *recent = items.addMenu(m, "MenFileM", 5, "最近使用したﾌｧｲﾙを開く(&L)");
    items.add(recent, "OpenFileReg", 0, QString(), "F12");
    // Elements 1 to 9 show only while their place of the list holds a file.
    for (int i = 1; i <= 9; ++i)
        items.add(recent, "OpenFileReg", i, QString())->setVisible(false);
    items.add(recent, "OpenFileReg", 20, "-");
    items.add(recent, "OpenFileReg", 21, "その他の最近使用したﾌｧｲﾙを開く(&L)...");
    items.add(recent, "OpenFileReg", 22, "-");
    items.add(recent, "OpenFileReg", 23, "最近使用したﾌｧｲﾙの履歴をｸﾘｱ(&C)");
    items.add(m, "MenFileM", 6, "新しいｳｨﾝﾄﾞｳで開く(&W)...", "Ctrl+N");
    items.add(m, "MenFileM", 7, "HTMLに変換して開く(&C)...");
    QMenu *other = items.addMenu(m, "MenFileM", 8, "その他のﾌｧｲﾙ操作(&H)");
    items.add(other, "MenFileOpenEx", -1, "ｴｸｽﾌﾟﾛｰﾗ(&E)\tAlt+Ctrl+E");
    other->addSeparator();
    addArray(other, items, "MenFileMs", 0,
             {"ｺﾏﾝﾄﾞﾗｲﾝの実行(&M)...", "ﾌｧｲﾙを関連付けて実行(&E)...", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞのﾃｷｽﾄ内容を開く(&C)   ",
              "URLを抽出して開く(&U)..."});
    addArray(m, items, "MenFileM", 9,
             {"-", "保存されている状態へ戻す(&R)...", "-", "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨA...", "ﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨB...", "-",
              "印刷(&P)...", "(設置予定)", "-", "終了(&X)"},
             {"", "F6", "", "", "", "", "", "", "", "Ctrl+Q"});
}

void buildEditSubmenus(QMenu *m, Items &items, MainMenus &parts)
{
    QMenu *ex1 = items.addMenu(m, "Edit", 8, "高度な操作1(Ex&1)\tAlt+←");
    parts.advanced1 = ex1;
    addArray(ex1, items, "HighEdit", 0,
             {"ｲﾝﾃﾞﾝﾄ ﾚﾍﾞﾙ +1\tTab", "ｲﾝﾃﾞﾝﾄ ﾚﾍﾞﾙ -1\tCtrl+Bksp", "ﾌﾘｰｲﾝﾃﾞﾝﾄ...", "-", "大文字に変換",
              "小文字に変換", "全角に変換", "半角に変換", "ひらがなをカタカナに変換",
              "カタカナをひらがなに変換"},
             {"", "", "Ctrl+E"});
    ex1->addSeparator();
    addArray(ex1, items, "KakkoMenu", 0,
             {"「  」 で囲む", "（  ） で囲む", "『  』 で囲む - 全角のみ", "【  】 で囲む - 全角のみ",
              "｛  ｝ で囲む", "［  ］ で囲む ", "〔  〕 で囲む - 全角のみ", "<  > で囲む", "”  ” で囲む",
              "’  ’ で囲む", "/* */ で囲む", "<!-- --> で囲む"});
    QMenu *fset = items.addMenu(ex1, "KakkoMenuFSet", -1, "・ｶｯｺを全角にする");
    parts.bracketWidth = fset->menuAction();
    addArray(fset, items, "KakkoFSet", 0, {"全角", "半角"});

    QMenu *ex2 = items.addMenu(m, "Edit", 9, "高度な操作2(Ex&2)\tAlt+→");
    parts.advanced2 = ex2;
    QMenu *lineCode = items.addMenu(ex2, "LineDUMMY00201", -1, "改行ｺｰﾄﾞ(&L)");
    parts.lineEnds = lineCode->menuAction();
    addArray(lineCode, items, "LineCode", 0, {"CR + LF ", "CR", "LF "});
    ex2->addSeparator();
    items.add(ex2, "ColorEdit", -1, "ｶﾗｰｺｰﾄﾞ参照(&C)...");
    items.add(ex2, "FilePathEdit", -1, "相対ﾊﾟｽ参照(&P)...");
    items.add(ex2, "StyleSEdit", -1, "ｽﾀｲﾙｼｰﾄ参照(&S)...");
    items.add(ex2, "mnuCnvImg", -1, "ｲﾒｰｼﾞ変換(&I)...");
    ex2->addSeparator();
    items.add(ex2, "menFabStr", -1, "文字列のお気に入り(&F)\tCtrl+\\");
    ex2->addSeparator();
    items.add(ex2, "menURLmove", -1, "URLへ移動(&U)");
    ex2->addSeparator();
    items.add(ex2, "mnuCallDovrel", -1, "ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄのｺｰﾙ(&Z)", "Ctrl+U");
}

void buildSlotMenu(QMenu *m, Items &items, MainMenus &parts)
{
    QMenu *slotMenu = items.addMenu(m, "SlotSaveEdit", -1, "一時保存(&W)\tAlt+↑");
    parts.slotMenu = slotMenu;
    QMenu *save = items.addMenu(slotMenu, "TmpLoadSave", 0, "一時保存のﾃﾞｰﾀを作成する(&M)");
    items.add(save, "DefSlotSave", -1, "ﾃﾞﾌｫﾙﾄSave", "Shift+Ctrl+F2");
    save->addSeparator();
    QMenu *load = items.addMenu(slotMenu, "TmpLoadSave", 1, "一時保存のﾃﾞｰﾀを読み込む(&R)");
    items.add(load, "DefSlotLoad", -1, "ﾃﾞﾌｫﾙﾄLoad", "Shift+F2");
    load->addSeparator();
    parts.slotSave = save->menuAction();
    parts.slotLoad = load->menuAction();
    QMenu *choose = items.addMenu(slotMenu, "TmpLoadSave", 2, "ｾｰﾌﾞｽﾛｯﾄの変更(&S)");
    for (int i = 0; i <= 9; ++i) {
        const QString digit = QString::number(i);
        items.add(save, "SaveSlot", i, digit);
        items.add(load, "LoadSlot", i, digit);
        items.add(choose, "Slot", i, digit + QStringLiteral("\t Ctrl+") + digit);
    }
}

void buildEditMenu(QMenu *m, Items &items, MainMenus &parts)
{
    addArray(m, items, "MenUNDO", 0, {"元に戻す", "-"}, {"Ctrl+Z"});
    addArray(m, items, "Edit", 0,
             {"切り取り(&T)", "ｺﾋﾟｰ(&C)", "貼り付け(&P)", "削除", "-", "すべて選択(&A)", "1行選択(&L)", "-"},
             {"Ctrl+X", "Ctrl+C", "Ctrl+V", "", "", "Ctrl+A", "Ctrl+J"});
    buildEditSubmenus(m, items, parts);
    items.add(m, "Edit", 10, "-");
    addArray(m, items, "SearEdit", 0,
             {"検索語句の設定...", "次を検索 [ 上へ ] (&U)", "次を検索 [ 下へ ] (&D)",
              "検索・置換のﾌﾟﾛﾊﾟﾃｨ(&F)...", "指定行の検索...", "総文字ｲﾝﾃﾞｯｸｽ取得", "総ﾊﾞｲﾄ数取得", "-"},
             {"Ctrl+F3", "Shift+F3", "F3", "Ctrl+F", "Ctrl+L", "Ctrl+R", "Ctrl+B"});
    items.add(m, "CEdit", 0, "ﾀｸﾞ・ﾊﾟﾗﾒｰﾀの補完", "Ctrl+H");
    addArray(m, items, "HTMLEdit", 0,
             {"ﾀｸﾞの解析...", "ﾀｸﾞ候補一覧[補完]", "属性候補一覧[補完]", "値候補一覧[補完]"},
             {"F4", "Ctrl+F4", "Shift+F4", "Shift+Ctrl+F4"});
    addArray(m, items, "HTMLEditHINTS", 0, {"ﾀｸﾞﾋﾝﾄ", "-"}, {"Ctrl+I"});
    items.add(m, "TmpLEdit", -1, "ﾃﾝﾌﾟﾚｰﾄ．ﾌｧｲﾙの挿入(&M)...");
    buildSlotMenu(m, items, parts);
}

void buildToolsMenu(QMenu *m, Items &items)
{
    addArray(m, items, "MenHTMLEdit", 0,
             {"関連付け実行 [完全]", "関連付け実行 [ﾃｽﾄ]", "WYSIWYGｴﾃﾞｨﾀ起動 [完全]",
              "WYSIWYGｴﾃﾞｨﾀ起動 [ﾃｽﾄ]", "-"},
             {"Shift+Ctrl+F5", "", "F5", "Shift+F5"});
    items.add(m, "mnuCmpl", -1, "単一ﾌｧｲﾙｺﾝﾊﾟｲﾙ(&L)...", "F7");
    m->addSeparator();
    addArray(m, items, "MenTool", 0, {"MenuBar", "MiniWebBrowse", "AsciiArtPalette", "SubTextWindow"});
    items.add(m, "MenTool", 5, "-");
    QMenu *outside = items.addMenu(m, "MenTool", 6, "外部ｴﾃﾞｨﾀ(&E)");
    addArray(outside, items, "MenOPg", 0, {"(なし)", "(なし)", "(なし)", "-"}, {"F11"});
    items.add(outside, "MenOPgWord", -1, "ﾜｰﾄﾞﾊﾟｯﾄﾞ");
    items.add(outside, "MenOPgPaint", -1, "ﾍﾟｲﾝﾄ");
    addArray(m, items, "MenTool", 7,
             {"(設置予定)", "-", "ｳｨﾝﾄﾞｳ呼び出し(&W)...", "-", "ﾂｰﾙをｱﾝﾛｰﾄﾞしﾒﾓﾘを解放する(&C)"},
             {"", "", "F9", "", "Shift+Del"});
}

void buildSettingsMenu(QMenu *m, Items &items, MainMenus &parts)
{
    items.add(m, "Setting", 0, "ｴﾃﾞｨﾀの環境設定(&E)...");
    QMenu *other = items.addMenu(m, "Setting", 1, "その他の設定(&R)");
    items.add(other, "SettingT", 0, "ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄの設定(&U)...");
    items.add(m, "Setting", 2, "-");
    items.add(m, "Setting", 3, "常に手前に表示する(&O)", "F8")->setCheckable(true);
    QMenu *view = items.addMenu(m, "Setting", 4, "表示(&V)");
    addArray(view, items, "MenV", 0, {"ﾂｰﾙﾊﾞｰを表示する", "ｽﾃｰﾀｽﾊﾞｰを表示する", "ﾃﾞｨﾚｸﾄﾘﾊﾞｰを表示する"});
    items.add(view, "MenV", 4, "-");
    items.add(view, "MenV2", 0, "ﾌｫﾝﾄ(&F)...");
    items.add(view, "MenV2", 2, "-");
    parts.menuAnimation = items.add(view, "MenV3", 0, "ﾒﾆｭｰｱﾆﾒｰｼｮﾝを強制的に無効にする");
    items.add(view, "MenV3", 1, "ｳｨﾝﾄﾞｳを強制的に再描画する", "Shift+Ctrl+F1");
}

void buildHelpMenu(QMenu *m, Items &items)
{
    QMenu *help = items.addMenu(m, "MenH", 0, "Help(&H)");
    addArray(help, items, "MenH2", 0, {"Help [TEXT] (&H)", "Help [HTML]", "READMEﾌｧｲﾙ(&R)", "更新履歴(&Z)"},
             {"F1"});
    addArray(m, items, "MenH", 1, {"-", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."});
}

} // namespace

MainMenus MainMenus::build(QMenuBar *bar, MenuActions &items)
{
    MainMenus parts;
    parts.top = {
        topMenu(bar, 0, "ﾌｧｲﾙ(&F)"), topMenu(bar, 1, "編集(&E)"), topMenu(bar, 2, "ﾂｰﾙ(&T)"),
        topMenu(bar, 3, "設定(&S)"), topMenu(bar, 4, "ﾍﾙﾌﾟ(&H)"),
    };
    buildFileMenu(parts.top[0], items);
    buildEditMenu(parts.top[1], items, parts);
    buildToolsMenu(parts.top[2], items);
    buildSettingsMenu(parts.top[3], items, parts);
    buildHelpMenu(parts.top[4], items);
    return parts;
}
