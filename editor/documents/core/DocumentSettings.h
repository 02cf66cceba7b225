#pragma once

#include "SettingKeys.h"

#include <QString>

// The editor's settings file Quorvo.ini as the document module reads and
// writes it. Every key with a fixed name is named through the settings key
// table, which also gives the default the programs' own reads take; only
// the keys named after a document have no entry there.
class DocumentSettings
{
public:
    // The name the settings file and the error log take from the editor.
    static QString programName();

    // The value of the table's key, or its default when it is missing.
    static QString value(const SettingKeys::Key &key);
    static QString value(SettingId id) { return value(SettingKeys::key(id)); }
    // True when the table's key does not read "0".
    static bool isOn(SettingId id);
    // Writes the table's key; false when the file refused it.
    static bool write(const SettingKeys::Key &key, const QString &value);
    static bool write(SettingId id, const QString &text) { return write(SettingKeys::key(id), text); }

    // [section] under a document's path, the scroll and caret places kept
    // per document, or def when it is missing.
    static QString documentValue(const QString &section, const QString &path, const QString &def);
    // Writes the place kept for a document; false when the file refused it,
    // as it does for a path that would not read back as the same key.
    static bool writeDocumentValue(const QString &section, const QString &path, const QString &value);
    // Deletes the whole section; false when that failed.
    static bool removeSection(const char *section);

    // [Setting] CRLFCheck: lone CR or LF line ends are converted on opening.
    // On until switched off here, as files of this platform end their lines
    // with LF.
    static bool crLfCheck();
    // [Setting] TextScrollPos: scroll and caret positions are kept per document.
    static bool textScrollPos();
    // [Setting] FileArcOpen: archives open in the archive window.
    static bool fileArcOpen();
};
