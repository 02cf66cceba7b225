#include "EditorSettings.h"

#include <utility>

namespace {

// What the start begins with before the settings file is read: a switch
// the file later turns on starts off, so nothing shows it half-way.
const std::pair<SettingId, const char *> kStartValues[] = {
    {SettingId::MenuHints, "0"},
    {SettingId::GLine, "0"},
    {SettingId::PopUpMen, "0"},
    {SettingId::TextTrp, "0"},
    {SettingId::TrpString, ""},
    {SettingId::TabSpaceCount, "1"},
    {SettingId::EofMark, "0"},
    {SettingId::DragModeTrue, "0"},
    {SettingId::Bar_Dkg, "False"},
    {SettingId::TabASeT, "1"},
    {SettingId::htmlNAVkeyB_AUTO, "1"},
    {SettingId::htmlNAVkeyB, "0"},
    {SettingId::htmlNAV, "1"},
    {SettingId::MenuAnimation, "0"},
    {SettingId::IMGTint_IMGTint, "0"},
    {SettingId::IMGTint_IMGPath, ""},
    {SettingId::IMGTint_FontSize, "9"},
    {SettingId::IMGTint_FontStyle, "0"},
    {SettingId::IMGTint_LEFT, "150"},
    {SettingId::IMGTint_TOP, "300"},
    {SettingId::IMGTint_Worp, "50"},
};

} // namespace

EditorSettings::EditorSettings(QObject *parent) : QObject(parent)
{
    for (const auto &[id, value] : kStartValues)
        m_values[index(id)] = QString::fromLatin1(value);
}

EditorSettings &EditorSettings::program()
{
    static EditorSettings settings;
    return settings;
}

int EditorSettings::number(SettingId id) const
{
    return text(id).trimmed().toInt();
}

bool EditorSettings::isOn(SettingId id) const
{
    if (SettingKeys::key(id).kind == SettingKeys::Kind::WordSwitch)
        return text(id).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    return number(id) != 0;
}

void EditorSettings::setText(SettingId id, const QString &value)
{
    QString &stored = m_values[index(id)];
    if (stored == value)
        return;
    stored = value;
    emit changed(id);
}

void EditorSettings::setOn(SettingId id, bool on)
{
    if (SettingKeys::key(id).kind == SettingKeys::Kind::WordSwitch)
        setText(id, on ? QStringLiteral("True") : QStringLiteral("False"));
    else
        setNumber(id, on ? 1 : 0);
}

void EditorSettings::reset()
{
    const EditorSettings start;
    for (std::size_t i = 0; i < m_values.size(); ++i)
        setText(SettingId(i), start.m_values[i]);
}
