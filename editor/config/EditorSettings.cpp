/*
 * Keeps the held settings as texts in one array indexed by SettingId and tells followers when one
 * changes. load turns the stored texts into their running form through heldText and passes them to
 * setText, as the other setters do. setText emits at once or, while a batch is open, notes the old
 * value for endBatch to compare. number and isOn parse the text anew at each call.
 */
#include "EditorSettings.h"

#include "SettingValues.h"
#include "VbRuntime.h"

#include <algorithm>
#include <optional>

namespace {

using Held = SettingKeys::Held;

// The stored text of a held key in the form the running editor keeps;
// nothing when a strict form cannot read it.
std::optional<QString> heldText(const SettingKeys::Key &key, const QString &stored,
                                const SettingKeys::Context &context)
{
    const auto digits = [](const auto &value) -> std::optional<QString> {
        if (!value)
            return std::nullopt;
        return QString::number(*value);
    };
    switch (key.held) {
    case Held::No:
    case Held::Text:
        return stored;
    case Held::Int16:
        return digits(VbRuntime::CInt(stored));
    case Held::Int32:
        return digits(VbRuntime::CLng(stored));
    case Held::Single:
        // The single conversion only decides whether the text is accepted; the kept text comes
        // from the double conversion, which must therefore succeed wherever the single one does.
        if (!VbRuntime::CSng(stored))
            return std::nullopt;
        return VbRuntime::numberText(*VbRuntime::CDbl(stored));
    case Held::Boolean: {
        const std::optional<bool> on = SettingValues::truth(stored);
        if (!on)
            return std::nullopt;
        return VbRuntime::boolText(*on);
    }
    // This form never marks the file as broken: an unreadable text becomes the key's start
    // default, and 0 if that is no number either.
    case Held::LenientInt16: {
        const qint16 def = VbRuntime::toInt16(SettingKeys::startDefault(key, context), 0);
        return QString::number(VbRuntime::toInt16(stored, def));
    }
    }
    return stored;
}

} // namespace

EditorSettings::EditorSettings(QObject *parent) : QObject(parent)
{
    for (const SettingKeys::Key &key : SettingKeys::all()) {
        // The recent-file keys carry the id Count, which is no index of m_values; they stay out
        // because they are not held.
        if (key.held != Held::No)
            m_values[index(key.id)] = key.startValue;
    }
}

EditorSettings &EditorSettings::program()
{
    static EditorSettings settings;
    return settings;
}

bool EditorSettings::load(const Reader &stored, const SettingKeys::Context &context)
{
    bool broken = false;
    beginBatch();
    for (const SettingKeys::Key &key : SettingKeys::all()) {
        if (key.held == Held::No)
            continue;
        const std::optional<QString> value = heldText(key, stored(key), context);
        // An unreadable text leaves the key at its former value and the loop goes on, so the other
        // keys are still read and announced.
        if (value)
            setText(key.id, *value);
        broken = broken || !value;
    }
    endBatch();
    return !broken;
}

int EditorSettings::number(SettingId id) const
{
    return text(id).trimmed().toInt();
}

bool EditorSettings::isOn(SettingId id) const
{
    if (SettingKeys::key(id).kind == SettingKeys::Kind::WordSwitch)
        return SettingValues::wordOn(text(id));
    return SettingValues::switchOn(text(id), false);
}

bool EditorSettings::captionFilePath() const
{
    return SettingValues::notZero(text(SettingId::CaptionFilePath));
}

void EditorSettings::setText(SettingId id, const QString &value)
{
    QString &stored = m_values[index(id)];
    if (stored == value)
        return;
    if (m_batchDepth > 0) {
        // Only the first change of a value is noted, with the text from before the batch: "1" to
        // "0" and back to "1" ends with no signal.
        const bool seen = std::any_of(m_before.cbegin(), m_before.cend(),
                                      [id](const auto &change) { return change.first == id; });
        if (!seen)
            m_before.emplace_back(id, stored);
        stored = value;
        return;
    }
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

void EditorSettings::beginBatch()
{
    ++m_batchDepth;
}

void EditorSettings::endBatch()
{
    // An endBatch without an open batch does nothing, so the depth cannot fall below 0.
    if (m_batchDepth == 0 || --m_batchDepth > 0)
        return;
    // Taken first: a follower may change a value again, outside the batch.
    const std::vector<std::pair<SettingId, QString>> changes = std::move(m_before);
    m_before.clear();
    for (const auto &[id, before] : changes) {
        if (text(id) != before)
            emit changed(id);
    }
}

void EditorSettings::reset()
{
    // A fresh object supplies the start values. No batch is opened here, so followers see the
    // values go back one by one unless the caller has opened one.
    const EditorSettings start;
    for (std::size_t i = 0; i < m_values.size(); ++i)
        setText(SettingId(i), start.m_values[i]);
}
