/*
 * Holds the editor window's commands as one table and turns a row into the JavaScript that carries
 * it out. A menu or button is looked up by control name and index with find, isEnabled decides
 * whether it can be used, and script builds the call. Only Exec and Table rows yield a script; the
 * other kinds give an empty string.
 */
#include "WysiwygCommandTable.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using K = WysiwygCommandTable::Kind;

// Control and index together are the key of a row, so a pair must not occur twice: find would
// return only the first. A SubMenu row names the control whose rows form its content, as "Edit" 11
// names "AliginT", so renaming one side means renaming the other. Separators take up an index too.
QList<WysiwygCommandTable::Row> buildRows()
{
    // The table items pair a row with "行" and a column with "列".
    return {
        {"Edit", 0, QStringLiteral("元に戻す(&U)"), "Ctrl+Z", K::Exec, "undo", {}},
        {"Edit", 1, QStringLiteral("やり直す(&R)"), {}, K::Exec, "redo", {}},
        {"Edit", 2, "-", {}, K::Separator, {}, {}},
        {"Edit", 3, QStringLiteral("切り取る(&T)"), "Ctrl+X", K::Exec, "cut", {}},
        {"Edit", 4, QStringLiteral("ｺﾋﾟｰ(&C)"), "Ctrl+C", K::Exec, "copy", {}},
        {"Edit", 5, QStringLiteral("貼り付け(&P)"), "Ctrl+V", K::Exec, "paste", {}},
        {"Edit", 6, QStringLiteral("削除(&D)"), {}, K::Exec, "delete", {}},
        {"Edit", 7, "-", {}, K::Separator, {}, {}},
        {"Edit", 8, QStringLiteral("検索(&S)"), {}, K::Dialog, "find", {}},
        {"Edit", 9, "-", {}, K::Separator, {}, {}},
        {"Edit", 10, QStringLiteral("FONT"), "F2", K::Dialog, "font", {}},
        {"Edit", 11, QStringLiteral("ALIGIN"), {}, K::SubMenu, "AliginT", {}},
        {"AliginT", 0, QStringLiteral("中央"), {}, K::Exec, "justifyCenter", {}},
        {"AliginT", 1, QStringLiteral("左"), {}, K::Exec, "justifyLeft", {}},
        {"AliginT", 2, QStringLiteral("右"), {}, K::Exec, "justifyRight", {}},
        {"Edit", 12, QStringLiteral("IMAGE"), {}, K::Dialog, "image", {}},
        {"Edit", 13, QStringLiteral("HYPERLINK"), {}, K::SubMenu, "LinkT", {}},
        {"LinkT", 0, QStringLiteral("ﾘﾝｸの設定"), {}, K::Dialog, "link", {}},
        {"LinkT", 1, QStringLiteral("ﾘﾝｸの解除"), {}, K::Exec, "unlink", {}},
        {"Edit", 14, QStringLiteral("TABLE"), {}, K::SubMenu, "TableT", {}},
        {"TableT", 0, QStringLiteral("ﾃｰﾌﾞﾙの挿入(1 x 1 ﾌｨｰﾙﾄﾞ)"), {}, K::Table, "insertTable", {}},
        {"TableT", 1, QStringLiteral("行追加"), {}, K::Table, "insertRow", {}},
        {"TableT", 2, QStringLiteral("列追加"), {}, K::Table, "insertColumn", {}},
        {"TableT", 3, QStringLiteral("行削除"), {}, K::Table, "deleteRow", {}},
        {"TableT", 4, QStringLiteral("列削除"), {}, K::Table, "deleteColumn", {}},
        {"TableT", 5, "-", {}, K::Separator, {}, {}},
        {"TableT", 6, QStringLiteral("ｾﾙを挿入(1ｾﾙ)"), {}, K::Table, "insertCell", {}},
        {"TableT", 7, QStringLiteral("ｾﾙを分割(1ｾﾙ → 2ｾﾙ)"), {}, K::Table, "splitCell", {}},
        {"TableT", 8, QStringLiteral("ｾﾙを結合(nｾﾙ → 1ｾﾙ)"), {}, K::Table, "mergeCells", {}},
        {"TableT", 9, QStringLiteral("ｾﾙを削除(nｾﾙ)"), {}, K::Table, "deleteCells", {}},
        {"Edit", 15, QStringLiteral("LIST"), {}, K::SubMenu, "ListT", {}},
        {"ListT", 0, QStringLiteral("ｲﾝﾃﾞﾝﾄ"), {}, K::Exec, "indent", {}},
        {"ListT", 1, QStringLiteral("ｱｳﾄﾃﾞﾝﾄ"), {}, K::Exec, "outdent", {}},
        {"ListT", 2, "-", {}, K::Separator, {}, {}},
        {"ListT", 3, QStringLiteral("数字付きｲﾝﾃﾞﾝﾄ"), {}, K::Exec, "insertOrderedList", {}},
        {"ListT", 4, QStringLiteral("箇条書き"), {}, K::Exec, "insertUnorderedList", {}},
        {"Edit", 16, QStringLiteral("COLOR"), {}, K::SubMenu, "ColorT", {}},
        {"ColorT", 0, QStringLiteral("文字の背景色"), {}, K::Dialog, "backColor", {}},
        {"ColorT", 1, QStringLiteral("文字色"), {}, K::Dialog, "foreColor", {}},
        {"HotButton1", 0, QStringLiteral("太字"), {}, K::Exec, "bold", {}},
        {"HotButton1", 1, QStringLiteral("斜体"), {}, K::Exec, "italic", {}},
        {"HotButton1", 2, QStringLiteral("下線"), {}, K::Exec, "underline", {}},
    };
}

} // namespace

const QList<WysiwygCommandTable::Row> &WysiwygCommandTable::rows()
{
    // Built once on first use and never changed afterwards, so the pointers find returns stay
    // valid until the program ends.
    static const QList<Row> table = buildRows();
    return table;
}

// Gives a null pointer when no row has this control and index, so the result has to be checked
// before use.
const WysiwygCommandTable::Row *WysiwygCommandTable::find(const QString &control, int index)
{
    for (const Row &row : rows()) {
        if (row.control == control && row.index == index)
            return &row;
    }
    return nullptr;
}

bool WysiwygCommandTable::isEnabled(const Row &row, bool readOnly)
{
    // A submenu can be opened even in a read-only page, while its entries are judged by their own
    // kinds. Exec, Dialog and Table rows all go off with readOnly, including copy and find.
    switch (row.kind) {
    case Kind::Separator:
        return false;
    case Kind::SubMenu:
        return true;
    default:
        return !readOnly;
    }
}

// Lets the JSON writer do the quoting and escaping, so quotes, backslashes and line ends in the
// text cannot end the literal early.
QString WysiwygCommandTable::jsString(const QString &text)
{
    // A JSON array of one string is valid JavaScript; the brackets go.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    // The brackets are one byte each, so dropping the first and last byte leaves the quoted
    // string: ["bold"] becomes "bold" with its quotes.
    QString literal = QString::fromUtf8(json.mid(1, json.size() - 2));
    // JSON lets U+2028/U+2029 through, which older script parsers end a line at.
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString WysiwygCommandTable::script(const Row &row, const QString &argument)
{
    // The caller's argument takes precedence over the row's. The rows above leave theirs empty, so
    // a call without an argument ends up with null, as in document.execCommand("bold", false,
    // null).
    const QString value = argument.isEmpty() ? row.argument : argument;
    switch (row.kind) {
    case Kind::Exec:
        return QStringLiteral("document.execCommand(%1, false, %2)")
            .arg(jsString(row.name), value.isEmpty() ? QStringLiteral("null") : jsString(value));
    // Only the name is passed on, as in quorvoTable.run("insertRow"); an argument given for a
    // Table row has no effect.
    case Kind::Table:
        // The table helpers are put into the page's isolated world on load.
        return QStringLiteral("quorvoTable.run(%1)").arg(jsString(row.name));
    // Separators, submenus and dialog rows have nothing to run by themselves. Even with an
    // argument, a Dialog row such as "foreColor" gives an empty string here.
    default:
        return QString();
    }
}
