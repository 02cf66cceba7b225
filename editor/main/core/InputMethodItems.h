#pragma once

#include <QString>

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
    // The items' check marks for the editing box's mode: the mode's own item,
    // and "ON" as well for the modes 4 to 8.
    static bool checked(int item, int boxMode);
};
