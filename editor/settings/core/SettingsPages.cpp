/*
 * Holds the settings dialog's page tree and its check boxes as two constant tables, with lookups
 * and caption texts built on them. Each table is made at its first use and lives until the program
 * ends, so references and pointers into it stay valid. A check box names its page by key, and that
 * key has to match a page's key exactly.
 */
#include "SettingsPages.h"

const std::vector<SettingsPages::Page> &SettingsPages::pages()
{
    // The parent key and text are repeated in each row, so the rows of one category share these
    // strings and cannot drift apart in spelling.
    static const QString app = QStringLiteral("APP_SETTING");
    static const QString appText = QStringLiteral("全般の設定");
    static const QString reg = QStringLiteral("REG_SETTING");
    static const QString regText = QStringLiteral("ｼｮｰﾄｶｯﾄの設定");
    static const QString tag = QStringLiteral("TAG_SETTING");
    static const QString tagText = QStringLiteral("HTMLﾀｸﾞの設定");
    // Row order is the tree's order, while the sixth value is the frame number, and the two
    // differ: EDIT3 stands third but uses frame 13. The frame numbers run from 0 to 13 without gap
    // or repeat, so a further page needs 14. The texts are read as UTF-8, so the file must be kept
    // in that encoding.
    static const std::vector<Page> list{
        {app, appText, "EDIT1", "ｴﾃﾞｨﾀ(1)", "ｴﾃﾞｨﾀ(1)", 0,
         "ｴﾃﾞｨﾀの外見を設定します\r\n(設定は変更後即有効になります 一部次回起動時)"},
        {app, appText, "EDIT2", "ｴﾃﾞｨﾀ(2)", "ｴﾃﾞｨﾀ(2)", 1,
         "ｴﾃﾞｨﾀの内部処理を設定します\r\n(設定は変更後即有効になります 一部次回起動時)"},
        {app, appText, "EDIT3", "ｴﾃﾞｨﾀ(3)", "ｴﾃﾞｨﾀ(3)", 13,
         "ｴﾃﾞｨﾀの内部処理(ｻﾌﾞｸﾗｽ化)を設定します\r\n(設定は変更後即有効になります 一部次回起動時)"},
        {app, appText, "PATH", "ﾊﾟｽ(1)", "ﾊﾟｽ(1)", 2,
         "ｴﾃﾞｨﾀが利用するﾊﾟｽ情報を設定します\r\n(設定は変更後即有効になります)"},
        {app, appText, "PG", "ﾊﾟｽ(2)", "ﾊﾟｽ(2)", 4,
         "ｴﾃﾞｨﾀが利用するﾊﾟｽ情報を設定します 環境変数は変更できません\r\n(設定は変更後即有効になります)"},
        {app, appText, "IMGTIP", "ﾂｰﾙﾁｯﾌﾟﾋﾝﾄ", "ﾂｰﾙﾁｯﾌﾟﾋﾝﾄ", 12,
         "ｲﾒｰｼﾞﾂｰﾙﾁｯﾌﾟﾋﾝﾄを設定します\r\n(設定は変更後即有効になります)"},
        {app, appText, "WALL", "起動ｲﾒｰｼﾞ", "起動ｲﾒｰｼﾞ", 11,
         "起動時のｲﾒｰｼﾞ背景を設定します\r\n(設定は次回起動時に有効になります)"},
        {app, appText, "WIN", "ｳｨﾝﾄﾞｳ", "起動時のｳｨﾝﾄﾞｳｻｲｽﾞ．位置", 3,
         "ｴﾃﾞｨﾀ起動時のｳｨﾝﾄﾞｳ状態を設定します\r\n(設定は変更後即有効になります)"},
        {app, appText, "SUSIE", "Susie Plug-in", "Susie Plug-in", 9, "Susie Plug-in の設定をします"},
        {reg, regText, "SHCUT1", "ｼｮｰﾄｶｯﾄ(1)", "ｼｮｰﾄｶｯﾄ(1)", 5,
         "ｼｮｰﾄｶｯﾄを作成します\r\n(設定は変更後即有効になります)"},
        {reg, regText, "SHCUT2", "ｼｮｰﾄｶｯﾄ(2)", "ｼｮｰﾄｶｯﾄ(2)", 10,
         "ｼｮｰﾄｶｯﾄを作成します\r\n(設定は変更後即有効になります)"},
        {tag, tagText, "PageTAG", "ﾀｸﾞ候補", "ﾀｸﾞ候補", 6,
         "999件まで登録できます\r\n各項目 256字まで登録できます"},
        {tag, tagText, "PageKEY", "属性候補", "属性候補", 7,
         "999件まで登録できます\r\n各項目 256字まで登録できます"},
        {tag, tagText, "PageVAL", "値候補", "値候補", 8,
         "999件まで登録できます\r\n各項目 256字まで登録できます"},
    };
    return list;
}

const std::vector<SettingsPages::Check> &SettingsPages::checks()
{
    // The first value is the box's own number, not its position in this list: the first row is
    // number 20, and some numbers, such as 1, do not occur. Keep the numbers when moving rows.
    static const std::vector<Check> list{
        {20, "EDIT1", "次回起動時 ﾒﾆｭｰにｱｲｺﾝを表示する", SettingId::MenIcon},
        {0, "EDIT1", "起動時にﾀｲﾄﾙｳｨﾝﾄﾞｳを表示する", SettingId::TopWinShow},
        {28, "EDIT1", "ﾃﾞｨﾚｸﾄﾘﾊﾞｰを表示する", SettingId::Bar_DirTree},
        {19, "EDIT1", "ﾀｸﾞ.属性一覧でﾃｷｽﾄをｵｰﾄｺﾝﾌﾟﾘｰﾄする", SettingId::AutTag},
        {25, "EDIT1", "ﾀｸﾞ挿入後 ﾀｸﾞ解析ｳｨﾝﾄﾞｳを表示 (初心者項目)", SettingId::htmlReEdit_AUTO},
        {16, "EDIT1", "ﾀｸﾞ一覧をｱﾆﾒｰｼｮﾝ表示する", SettingId::HintAnimation},
        {14, "EDIT1", "ﾌｧｲﾙ名をﾌﾙﾊﾟｽで表示する", SettingId::CaptionFilePath},
        {13, "EDIT1", "DHTMLEditで装飾表示をする", SettingId::DHTML_ShowDetails},
        {2, "EDIT1", "起動時にﾌｧｲﾙｳｨﾝﾄﾞｳを表示する", SettingId::WinF},
        {3, "EDIT1", "ｽﾃｰﾀｽﾊﾞｰを表示する > 高さ：", SettingId::Bar_StatusBar0},
        {5, "EDIT1", "ﾂｰﾙﾊﾞｰを表示する", SettingId::Bar_ToolBarShow0},
        {8, "EDIT2", "読み取り専用ﾌｧｲﾙを無視して書き換え可能にする", SettingId::ReadOnlyCheck},
        {4, "EDIT2", "ﾃｷｽﾄﾌｧｲﾙを開いた時 改行ｺｰﾄﾞを認識する", SettingId::CRLFCheck},
        {26, "EDIT2", "完全実行時 確認後に保存し実行する", SettingId::HtmlActOKorNO},
        {21, "EDIT2", "ﾌｧｲﾙを保存した時にｽｸﾛｰﾙﾊﾞｰの位置を記憶する", SettingId::TextScrollPos},
        {9, "EDIT2", "ﾌｧｲﾙを開いた時にWindowsの ”最近使ったﾌｧｲﾙ” に追加する", SettingId::WINDOWS_Favorites},
        {10, "EDIT2", "ﾌｧｲﾙを開いた時にLZH ZIP CAB RAR書庫を解凍する(要DLL)", SettingId::FileArcOpen},
        {15, "EDIT2", "最近使用したﾌｧｲﾙの履歴の中で見つからないﾌｧｲﾙはﾘｽﾄから自動的の削除する",
         SettingId::FileReg_OutDel},
        {12, "EDIT2", "ﾄﾞﾗｯｸﾞ ｱﾝﾄﾞ ﾄﾞﾛｯﾌﾟ で転送されたﾌｧｲﾙは新しいｳｨﾝﾄﾞｳで開く",
         SettingId::DragAndDropFileData},
        {11, "EDIT3", "ｻﾌﾞｸﾗｽ化する ", SettingId::SubClass},
    };
    return list;
}

const SettingsPages::Page *SettingsPages::page(QStringView key)
{
    // The comparison is exact, letter case included, so "PageTAG" is found and "PAGETAG" gives
    // nullptr.
    for (const Page &page : pages()) {
        if (page.key == key)
            return &page;
    }
    return nullptr;
}

int SettingsPages::frameCount()
{
    // Works as a frame count only while each page has its own frame and the numbers start at 0
    // without gaps.
    return int(pages().size());
}

QString SettingsPages::categoryCaption()
{
    return caption(categoryDescription());
}

QString SettingsPages::categoryDescription()
{
    return QStringLiteral("ｶﾃｺﾞﾘを選んで下さい");
}

QString SettingsPages::caption(const QString &nodeText)
{
    // The node's text goes between the brackets, not the page's caption field; the two differ for
    // WIN. PATH gives "環境設定  [ ﾊﾟｽ(1) ]".
    return QStringLiteral("環境設定  [ ") + nodeText + QStringLiteral(" ]");
}
