#include "OleColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

struct SystemEntry
{
    quint32 number;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colours that the programs name, on the palette roles that play
// the same part in a Qt style.
constexpr SystemEntry systemColours[] = {
    {1, QPalette::Active, QPalette::Dark},             // desktop
    {4, QPalette::Active, QPalette::Window},           // menu
    {5, QPalette::Active, QPalette::Base},             // window
    {7, QPalette::Active, QPalette::WindowText},       // menu text
    {8, QPalette::Active, QPalette::Text},             // window text
    {12, QPalette::Active, QPalette::Dark},            // application workspace
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlighted text
    {15, QPalette::Active, QPalette::Button},          // button face
    {16, QPalette::Active, QPalette::Mid},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},          // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {20, QPalette::Active, QPalette::Light},           // button highlight
    {21, QPalette::Active, QPalette::Shadow},          // dark shadow
    {23, QPalette::Active, QPalette::ToolTipText},     // tool-tip text
    {24, QPalette::Active, QPalette::ToolTipBase},     // tool-tip background
};

} // namespace

QColor OleColor::toColor(quint32 value)
{
    if (!(value & SystemFlag))
        return QColor(int(value & 0xFF), int(value >> 8 & 0xFF), int(value >> 16 & 0xFF));
    const QPalette palette = QGuiApplication::palette();
    const quint32 number = value & ~SystemFlag;
    for (const SystemEntry &entry : systemColours) {
        if (entry.number == number)
            return palette.color(entry.group, entry.role);
    }
    return palette.color(QPalette::Active, QPalette::Button);
}
