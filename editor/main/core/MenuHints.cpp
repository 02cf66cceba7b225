/*
 * Supplies the status-bar hints of the menus. registerResources must run first, as build reads the
 * texts back from the string resources by number and expands their placeholders into one table for
 * each of five menus. hint then looks up an item in those tables, while captionHint derives a text
 * from the caption alone.
 */
#include "MenuHints.h"

#include "AppVersion.h"
#include "StringResources.h"

namespace {

constexpr int FirstResource = 1000;

// The place in the array gives the number, so an entry added in the middle moves all later ones. A
// "-" stands at the position of a separator and keeps the following hints in step with their
// items.
const char16_t *const Resources[] = {
    // 1000-1018: File menu
    u"新規ﾃｷｽﾄを作成します",
    u"既存のﾌｧｲﾙを開きます",
    u"作業中のﾃｷｽﾄを上書き保存します",
    u"作業中のﾃｷｽﾄを名前をつけて新規保存します",
    u"-",
    u"最近使用したﾌｧｲﾙを過去20件の中から選択して開きます",
    u"%TITLE%を新規ｲﾝｽﾀﾝｽで起動しﾌｧｲﾙを開きます",
    u"ﾃｷｽﾄﾌｧｲﾙをHTMLに変換して新規ﾌｧｲﾙとして開きます",
    u"上記のﾒﾆｭｰ以外のﾌｧｲﾙ操作を行います",
    u"-",
    u"現在作業中のﾌｧｲﾙを保存されている状態に戻します",
    u"-",
    u"%TITLE%ｵﾘｼﾞﾅﾙのﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨを表示します",
    u"WINDOWSｵﾘｼﾞﾅﾙのﾌｧｲﾙのﾌﾟﾛﾊﾟﾃｨを表示します",
    u"-",
    u"作業中のﾃｷｽﾄを印刷します",
    u"(設置予定)",
    u"-",
    u"%TITLE%を終了します",
    // 1019-1048: Edit menu
    u"作業中のﾃｷｽﾄを元に戻します",
    u"-",
    u"選択範囲を切り取り情報を保存します (保存先はｸﾘｯﾌﾟﾎﾞｰﾄﾞ)",
    u"選択範囲の情報を保存します (保存先はｸﾘｯﾌﾟﾎﾞｰﾄﾞ)",
    u"選択範囲に情報を貼り付けます (読み込み先はｸﾘｯﾌﾟﾎﾞｰﾄﾞ)",
    u"選択範囲を削除します",
    u"-",
    u"ﾃｷｽﾄを全ｻｲｽﾞ選択します",
    u"ﾃｷｽﾄのｶｰｿﾙ行を選択します",
    u"-",
    u"ﾃｷｽﾄにさまざまの加工を施します",
    u"HTML編集に便利な操作を行います",
    u"-",
    u"検索語句を設定します",
    u"検索を上方向に行います",
    u"検索を下方向に行います",
    u"検索.置換のﾌﾟﾛﾊﾟﾃｨを表示します",
    u"指定された行を検索します",
    u"作業中のﾃｷｽﾄの文字ｲﾝﾃﾞｯｸｽと総文字ｲﾝﾃﾞｯｸｽを取得します",
    u"作業中のﾃｷｽﾄの総ｻｲｽﾞを取得します",
    u"-",
    u"HTMLﾀｸﾞを属性付きで補完します",
    u"ﾃｷｽﾄのｶｰｿﾙ位置のHTMLﾀｸﾞを解析します",
    u"HTMLﾀｸﾞの候補一覧を表示し補完します",
    u"HTMLﾀｸﾞの属性の候補一覧を表示し補完します",
    u"HTMLﾀｸﾞの属性の値の候補一覧を表示し補完します",
    u"ﾃｷｽﾄのｶｰｿﾙ位置のHTMLﾀｸﾞについてのﾋﾝﾄを表示します",
    u"-",
    u"ﾃﾝﾌﾟﾚｰﾄ.ﾃｷｽﾄﾌｧｲﾙを挿入します",
    u"作業中のﾃｷｽﾄを一時的に保存します または読み込みます",
    // 1049-1066: Tools menu
    u"作業中のﾃｷｽﾄを上書き保存し関連付けて実行します",
    u"作業中のﾃｷｽﾄを一時ﾌｧｲﾙに保存し関連付けて実行します",
    u"作業中のﾃｷｽﾄを上書き保存し[WYSIWYG編集]を行います",
    u"作業中のﾃｷｽﾄを一時ﾌｧｲﾙに保存し[WYSIWYG編集]を行います",
    u"-",
    u"単一ﾌｧｲﾙをｺﾝﾊﾟｲﾙします",
    u"-",
    u"『ﾒﾆｭｰﾊﾞｰ』を表示.非表示します",
    u"『ﾐﾆﾌﾞﾗｳｻﾞ(IEﾌﾞﾗｳｻﾞｴﾝｼﾞﾝ使用)』を表示.非表示します",
    u"『AsciiArtPalette』を表示.非表示します",
    u"『SubTextWindow』を表示.非表示します",
    u"-",
    u"外部ｴﾃﾞｨﾀを呼び出します",
    u"(設置予定)",
    u"-",
    u"複数起動された %TITLE% を操作します",
    u"-",
    u"%TITLE%に含まれている全てのﾂｰﾙをｱﾝﾛｰﾄﾞしﾒﾓﾘを解放します",
    // 1067-1071: Settings menu
    u"作業環境を設定します",
    u"その他の設定を行います",
    u"-",
    u"%WINDOWTITLE% を常に手前に表示します",
    u"簡単な表示.非表示を設定します",
    // 1072-1074: Help menu
    u"%TITLE%についてのﾍﾙﾌﾟ",
    u"-",
    u"%TITLE%についてのﾊﾞｰｼﾞｮﾝ情報",
};

constexpr int ResourceCount = int(sizeof(Resources) / sizeof(Resources[0]));
static_assert(ResourceCount == 75, "resources 1000 to 1074");

// Each base is the one before plus that menu's entries: 19, 30, 18 and 5, with 3 left for the last
// menu.
constexpr int Bases[5] = {1000, 1019, 1049, 1067, 1072};

} // namespace

void MenuHints::registerResources()
{
    for (int i = 0; i < ResourceCount; ++i)
        StringResources::insert(FirstResource + i, QString::fromUtf16(Resources[i]));
}

QString MenuHints::resource(int number)
{
    return StringResources::text(number);
}

int MenuHints::base(int menu)
{
    return (menu >= 0 && menu < 5) ? Bases[menu] : -1;
}

QString MenuHints::expand(const QString &text, const QString &instanceMark)
{
    QString result = text;
    // "%WINDOWTITLE%" is not touched here, because its "TITLE%" has no percent sign in front.
    result.replace(QStringLiteral("%TITLE%"), AppVersion::title());
    result.replace(QStringLiteral("%(C)%"), AppVersion::legalNotice());
    // Replaced last, so a placeholder inside instanceMark stays as it is.
    result.replace(QStringLiteral("%WINDOWTITLE%"), AppVersion::title() + instanceMark);
    return result;
}

std::array<QStringList, 5> MenuHints::build(const std::array<int, 5> &itemCounts, const QString &instanceMark)
{
    std::array<QStringList, 5> tables;
    for (int k = 0; k < 5; ++k) {
        // A count must not exceed the menu's own block: 20 for menu 0 would also take 1019, the
        // first hint of the Edit menu.
        for (int i = 0; i < itemCounts[k]; ++i)
            tables[k].append(expand(resource(base(k) + i), instanceMark));
    }
    return tables;
}

QString MenuHints::hint(const std::array<QStringList, 5> &tables, int menu, int item)
{
    // Separate range checks let callers pass any menu and item, including -1 for none.
    if (menu < 0 || menu >= 5 || item < 0 || item >= tables[menu].size())
        return QString();
    return tables[menu].at(item);
}

QString MenuHints::captionHint(const QString &caption)
{
    QString text = caption;
    text.remove(QLatin1Char('&'));
    // "Open(&O)\tCtrl+O" becomes "Open(O)": the shortcut goes, the letter in brackets stays.
    const qsizetype tab = text.lastIndexOf(QLatin1Char('\t'));
    return tab >= 0 ? text.left(tab) : text;
}
