#pragma once

#include "SettingKeys.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

// The editor's values while it runs: the keys the key table marks as held
// by the running editor, read from the settings file at the main window's
// load. The settings dialog changes them here; every window that shows one
// of them follows the changed signal instead of being told by the dialog or
// reading the file again.
class EditorSettings : public QObject
{
    Q_OBJECT

public:
    // The stored text of a key, or its start-up default when it is missing.
    using Reader = std::function<QString(const SettingKeys::Key &)>;

    // Every held value at what the start begins with, before the file is read.
    explicit EditorSettings(QObject *parent = nullptr);

    // The one object of the running editor.
    static EditorSettings &program();

    // Whether the running editor holds the key.
    static bool holds(SettingId id) { return SettingKeys::key(id).held != SettingKeys::Held::No; }

    // Reads every held key in the form the table gives it, as one batch.
    // False when a strictly read text is no value of its form: the file is
    // broken then, and the values read are not to be used.
    bool load(const Reader &stored, const SettingKeys::Context &context);

    // The value as its text.
    QString text(SettingId id) const { return m_values[index(id)]; }
    // The value of a number key; 0 for a text that is none.
    int number(SettingId id) const;
    // The value of a switch: "1" or "True" (letter case ignored) is on.
    bool isOn(SettingId id) const;

    // The typed values of the windows that follow them.
    // The caption shows the document's full path.
    bool captionFilePath() const;
    // Entry n of the outside programs, as the Tools menu offers it.
    QString outsideProgram(int n) const { return text(SettingKeys::outsideProgram(n).id); }

    // Changes one value; changed follows when it differs from the old one
    // (at the end of a batch, when one is open).
    void setText(SettingId id, const QString &value);
    void setNumber(SettingId id, int value) { setText(id, QString::number(value)); }
    // A switch as its key stores it: "True"/"False" or "1"/"0".
    void setOn(SettingId id, bool on);

    // Opens a batch of changes (one OK of the settings dialog, one load):
    // until the matching endBatch, changed is held back; then it follows
    // once for each value that differs from what it was when the batch
    // opened, so that a follower sees every value of the batch at once.
    // Batches nest; the outermost one emits.
    void beginBatch();
    void endBatch();

    // Every value back to what the start begins with; changed follows for
    // each value that differed.
    void reset();

signals:
    void changed(SettingId id);

private:
    static std::size_t index(SettingId id) { return std::size_t(id); }

    std::array<QString, std::size_t(SettingId::Count)> m_values;
    // While a batch is open: its depth, and the values changed in it with
    // what they held when it opened, in the order of their first change.
    int m_batchDepth = 0;
    std::vector<std::pair<SettingId, QString>> m_before;
};
