#include "ClickMenH.h"

#include <QAction>
#include <QMenu>

namespace {

void addArray(MenuActions &items, QMenu *menu, const QString &name, int first, const QStringList &captions)
{
    for (int i = 0; i < captions.size(); ++i)
        items.add(menu, name, first + i, captions.at(i));
}

// A placeholder item keeps its name but shows no blank row.
void placeholder(MenuActions &items, QMenu *menu, const QString &name)
{
    items.add(menu, name, -1, QString())->setVisible(false);
}

} // namespace

ClickMenH::ClickMenH(QObject *parent) : QObject(parent)
{
    const QStringList titles = {"PopUp",          "Time",        "TagEdit",        "Non",
                                "DHtmlEdit_Link", "DirTreeMenu", "DirTreeFileMenu"};
    for (int i = 0; i < 7; ++i) {
        m_popups[i] = new QMenu(titles.at(i));
        m_popups[i]->menuAction()->setObjectName(titles.at(i));
    }
    buildEditorMenu(m_popups[0]);
    addArray(m_items, m_popups[1], "Day", 0,
             {" hh時mm分", " hh時mm分ss秒", " hh：mm", " hh：mm：ss", " yyyy年mm月dd日", " yyyy/mm/dd",
              " Now", " Time", " Date"});
    addArray(m_items, m_popups[2], "TagEdit", 0,
             {"編集(&E)", "削除(&D)", "追加(&A)", "ﾃﾞﾌｫﾙﾄﾊﾟﾗﾒｰﾀをｾｯﾄ(&R)", "-"});
    addArray(m_items, m_popups[2], "TagEdit2", 0,
             {"ｶﾗｰｺｰﾄﾞ参照(&C)...", "相対ﾊﾟｽ参照(&P)...", "ﾌｫﾝﾄ参照(&F)...", "ｽﾀｲﾙｼｰﾄ参照(&S)..."});
    m_popups[3]->setEnabled(false);
    addArray(m_items, m_popups[4], "menDHtmlEditLink", 0, {"ｲﾒｰｼﾞ挿入...", "ｲﾒｰｼﾞ挿入 [ 詳細 ]..."});
    buildFolderMenus(m_popups[5], m_popups[6]);
}

ClickMenH::~ClickMenH()
{
    for (QMenu *menu : m_popups)
        delete menu;
}

QMenu *ClickMenH::popup(int position) const
{
    return (position >= 0 && position < 7) ? m_popups[position] : nullptr;
}

void ClickMenH::popupAt(int position, const QPoint &globalPos)
{
    if (QMenu *menu = popup(position))
        menu->exec(globalPos);
}

void ClickMenH::buildEditorMenu(QMenu *m)
{
    addArray(m_items, m, "U", 0, {"元に戻す(&U)", "-"});
    addArray(m_items, m, "P", 0,
             {"切り取り(&T)", "ｺﾋﾟｰ(&C)", "貼り付け(&P)", "削除(&D)", "-", "すべて選択(&A)", "1行選択(&L)",
              "-", "ﾀｸﾞ・ﾊﾟﾗﾒｰﾀの補完", "ﾀｸﾞの解析...", "ﾀｸﾞ候補一覧", "属性候補一覧", "値候補一覧", "ﾀｸﾞﾋﾝﾄ",
              "URLへ移動"});
    QMenu *edit = m_items.addMenu(m, "P", 15, "編集操作");
    m_items.add(edit, "menSear", -1, "検索(&F)...");
    m_items.add(edit, "nmuFav", -1, "文字列のお気に入り");
    m_items.add(edit, "menCollWin", -1, "ﾕｰｻﾞｰｵｰﾄｺﾝﾌﾟﾘｰﾄのｺｰﾙ");
    m_items.add(edit, "mnuFreeInd", -1, "ﾌﾘｰｲﾝﾃﾞﾝﾄ...");
    addArray(m_items, m, "PsubMTOOL", 0, {"特殊文字", "ｶﾗｰ", "ﾌｫﾝﾄ"});
    m_items.add(m, "PsubMTIME", -1, "時間");
    placeholder(m_items, m, "mnuNothing");
    QMenu *open = m_items.addMenu(m, "menFileOpen", -1, "開く(&O)");
    addArray(m_items, open, "PopUpMenuOen", 0, {"開く(&O)...", "ｴｸｽﾌﾟﾛｰﾗ(&E)", "-"});
    QMenu *recent = m_items.addMenu(open, "PopUpMenuOen", 3, "最近使用したﾌｧｲﾙを開く(&L)");
    // Ten places for the recent files, filled as the submenu opens.
    m_items.add(recent, "PopUpMenuOenL", 0, "(なし)");
    for (int i = 1; i <= 9; ++i)
        m_items.add(recent, "PopUpMenuOenL", i, QString())->setVisible(false);
    QMenu *save = m_items.addMenu(m, "menFileSave", -1, "保存(&S)");
    addArray(m_items, save, "menFileSaveS", 0, {"上書き保存(&S)", "名前を付けて保存(&A)..."});
    for (const char *name : {"nmuEdit", "LineSw32", "Line34der5e", "Line324342"})
        placeholder(m_items, m, QString::fromLatin1(name));
    m_items.add(m, "MenIMERe", -1, "再変換(&V)");
    QMenu *ime = m_items.addMenu(m, "MenIME", -1, "IMEﾓｰﾄﾞ(&I)");
    addArray(m_items, ime, "MenIMEsub", 0,
             {"(ﾃﾞﾌｫﾙﾄ)", "ON", "OFF\tAlt+Ctrl+F6", "OFF固定", "全角ひらがな\tAlt+Ctrl+F1",
              "全角カタカナ\tAlt+Ctrl+F2", "半角ｶﾀｶﾅ\tAlt+Ctrl+F3", "全角英数\tAlt+Ctrl+F4",
              "半角英数\tAlt+Ctrl+F5"});
    m_items.add(ime, "Line03r3", -1, "-");
    addArray(m_items, ime, "MenIMES", 0, {"IMEのﾌﾟﾛﾊﾟﾃｨ", "IME単語の登録", "IMEﾊﾟｯﾄﾞ"});
}

void ClickMenH::buildFolderMenus(QMenu *tree, QMenu *files)
{
    addArray(m_items, tree, "DirTreeSubMenu", 0,
             {"再試行(&Y)", "ﾃﾞｨﾚｸﾄﾘの再構築(&P)", "-", "このﾃﾞｨﾚｸﾄﾘから開く(&A)...",
              "このﾃﾞｨﾚｸﾄﾘに名前をつけて保存(&A)...", "-", "&Grep検索開始...", "-"});
    QMenu *tools = m_items.addMenu(tree, "DirTreeSubMenu", 8, "ﾂｰﾙ(&T)");
    addArray(m_items, tools, "DirTreeSubSubMenu", 0,
             {"ｴｸｽﾌﾟﾛｰﾗｰ(&E)", "ﾃﾞｨﾚｸﾄﾘ内のBMPをJPEGｺﾝﾊﾞｰﾄ(&B)...", "圧縮する(&A)...", "&Kestrow"});
    addArray(m_items, tree, "DirTreeSubMenu", 9,
             {"-", "新しいﾃﾞｨﾚｸﾄﾘを作成(&N)", "ﾃﾞｨﾚｸﾄﾘの名前を変更(&M)", "ﾌﾟﾛﾊﾟﾃｨ(&R)..."});
    addArray(m_items, tree, "DirTreeBookMenu", 0, {"-", "ﾏｲ ﾄﾞｷｭﾒﾝﾄへ移動", "ﾃﾞｽｸﾄｯﾌﾟへ移動"});

    addArray(
        m_items, files, "DirTreeFileSubMenu", 0,
        {"開く(&O)", "新しいｳｨﾝﾄﾞｳで開く(&W)", "HTMLに変換して開く(&C)...", "-", "関連付けて開く(&E)", "-"});
    QMenu *tools2 = m_items.addMenu(files, "DirTreeFileSubMenu", 6, "ﾂｰﾙ(&T)");
    addArray(
        m_items, tools2, "DirTreeFileSubSubMenu", 0,
        {"&URLの抽出...", "解凍する(&Z)...", "圧縮する(&A)...", "開いているﾌｧｲﾙとの相対ﾊﾟｽを貼り付ける(&R)"});
    m_items.add(files, "DirTreeFileSubMenu", 7, "-");
    QMenu *setting = m_items.addMenu(files, "DirTreeFileSubMenu", 8, "設定");
    m_items.add(setting, "DirTreeFileSubSubSettingMenu", 0, "ﾌｧｲﾙを選択した時に ﾌｧｲﾙ情報を表示する(&I)")
        ->setCheckable(true);
    addArray(m_items, files, "DirTreeFileSubMenu", 9, {"ﾌﾟﾛﾊﾟﾃｨ(&R)...", "ﾌｧｲﾙ情報(I&)...\tShift+ｸﾘｯｸ"});
}
