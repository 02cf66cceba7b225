#include "InputMethodItems.h"

namespace {

// Mozc's ibus engines ("mozc-jp" and the like) name their modes and tools so.
bool isMozc(const QString &engine)
{
    return engine.startsWith(QLatin1String("mozc"));
}

} // namespace

QString InputMethodItems::modeProperty(const QString &engine, int mode)
{
    if (!isMozc(engine))
        return {};
    switch (mode) {
    case 1:
    case 4:
        return QStringLiteral("InputMode.Hiragana");
    case 2:
        return QStringLiteral("InputMode.Direct");
    case 5:
        return QStringLiteral("InputMode.Katakana");
    case 6:
        return QStringLiteral("InputMode.HalfWidthKatakana");
    case 7:
        return QStringLiteral("InputMode.WideLatin");
    case 8:
        return QStringLiteral("InputMode.Latin");
    default:
        // 0 leaves the input method as it is; 3 (locked off) is offered by none.
        return {};
    }
}

QString InputMethodItems::toolProperty(const QString &engine, int tool)
{
    if (!isMozc(engine))
        return {};
    switch (tool) {
    case 0:
        return QStringLiteral("config_dialog");
    case 1:
        return QStringLiteral("word_register_dialog");
    default:
        // Mozc on Linux has no input pad.
        return {};
    }
}

int InputMethodItems::engineMode(const QString &engine, const QStringList &checkedProperties)
{
    // "ON" shares its property with "全角ひらがな", the more telling of the two.
    for (int mode : {2, 4, 5, 6, 7, 8}) {
        const QString property = modeProperty(engine, mode);
        if (!property.isEmpty() && checkedProperties.contains(property))
            return mode;
    }
    return -1;
}

bool InputMethodItems::checked(int item, int mode)
{
    constexpr int On = 1;
    return item == mode || (item == On && mode >= 4 && mode <= 8);
}
