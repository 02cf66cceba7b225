#pragma once

#include <QString>

#include <optional>

// The ten text slots: copies of the editing box's text in the folder
// SlotSave beside the program, named after the document's file name and the
// slot number ("index.htm.s03"). A slot file holds the text as CP932 with one
// CR LF after it, the form every slot file of the tool set has, and a load
// drops exactly that CR LF, so a slot gives back the text it was given.
class TextSlots
{
public:
    explicit TextSlots(QString folder) : m_folder(std::move(folder)) {}

    static constexpr int count() { return 10; }

    // The slot file of slot n (0 to 9) for a document path.
    QString path(const QString &documentPath, int n) const;
    // Writes the text; false when the folder cannot be made, the file
    // cannot be written or the text holds a character that CP932 cannot
    // hold (an existing slot file is then left as it was). For the last,
    // `refusal` gets the sentence that names the character, its line and
    // its column.
    bool save(const QString &documentPath, int n, const QString &text, QString *refusal = nullptr) const;
    // The slot's text, nothing when it has no file or cannot be read. Any
    // text that save took comes back as it was, Ctrl-Z and NUL included.
    std::optional<QString> load(const QString &documentPath, int n) const;
    // The caption of the slot's save and load items: "n: [date time]" in the
    // short date and time form, or "n: ------------" without a file.
    QString caption(const QString &documentPath, int n) const;

    // The default slot of the stored text; anything but 0 to 9 is slot 0.
    static int defaultSlot(const QString &stored);

private:
    QString m_folder;
};
