#pragma once

#include <QString>
#include <QStringList>

// What the context menu's input-method items ask of an input-method engine:
// the engine property that each mode item and each tool item activates.
// Only engines whose properties are known here can be driven; for any other
// engine, and for an item that no engine offers here, the answer is "" and
// the item stays disabled.
class InputMethodItems
{
public:
    // Mode items 0 to 8 ("(ﾃﾞﾌｫﾙﾄ)", "ON", "OFF", "OFF固定", "全角ひらがな",
    // "全角カタカナ", "半角ｶﾀｶﾅ", "全角英数", "半角英数").
    static QString modeProperty(const QString &engine, int mode);
    // Tool items 0 to 2 ("IMEのﾌﾟﾛﾊﾟﾃｨ", "IME単語の登録", "IMEﾊﾟｯﾄﾞ").
    static QString toolProperty(const QString &engine, int tool);
    // The mode item (2 or 4 to 8) for the engine's own mode, read from the
    // properties that the engine marks as checked; -1 when none of them is
    // a mode.
    static int engineMode(const QString &engine, const QStringList &checkedProperties);
    // The items' check marks for a mode: the mode's own item, and "ON" as
    // well for the modes 4 to 8.
    static bool checked(int item, int mode);
};
