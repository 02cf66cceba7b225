#pragma once

#include "SettingKeys.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>

// The editor's switches while it runs: the values of the keys the main
// window reads at start-up and writes back when it closes. The settings
// dialog changes them here; every window that shows one of them follows
// the changed signal instead of being told by the dialog.
class EditorSettings : public QObject
{
    Q_OBJECT

public:
    // Every value at what the start begins with, before the file is read.
    explicit EditorSettings(QObject *parent = nullptr);

    // The one object of the running editor.
    static EditorSettings &program();

    // The value as its text.
    QString text(SettingId id) const { return m_values[index(id)]; }
    // The value of a number key; 0 for a text that is none.
    int number(SettingId id) const;
    // The value of a switch: "1" or "True" (letter case ignored) is on.
    bool isOn(SettingId id) const;

    // Changes one value; changed follows when it differs from the old one.
    void setText(SettingId id, const QString &value);
    void setNumber(SettingId id, int value) { setText(id, QString::number(value)); }
    // A switch as its key stores it: "True"/"False" or "1"/"0".
    void setOn(SettingId id, bool on);

    // Every value back to what the start begins with; changed follows for
    // each value that differed.
    void reset();

signals:
    void changed(SettingId id);

private:
    static std::size_t index(SettingId id) { return std::size_t(id); }

    std::array<QString, std::size_t(SettingId::Count)> m_values;
};
