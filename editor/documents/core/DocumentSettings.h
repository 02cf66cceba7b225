#pragma once

#include <QString>

#include <optional>

// The editor's settings file Quorvo.ini as the document module reads and
// writes it: values are texts, a switch is on when its text is not "0".
class DocumentSettings
{
public:
    // The name the settings file and the error log take from the editor.
    static QString programName();

    // The value of [section] key, or def when it is missing.
    static QString value(const QString &section, const QString &key, const QString &def);
    // Writes the value; no value deletes the key, no key the whole section.
    // False when the file refused it.
    static bool setValue(const QString &section, const std::optional<QString> &key,
                         const std::optional<QString> &value);
    // True when [section] key, read with def, is not "0".
    static bool isOn(const QString &section, const QString &key, const QString &def = QStringLiteral("0"));

    // [Setting] CRLFCheck: lone CR or LF line ends are converted on opening.
    // On by default here, as files of this platform end their lines with LF.
    static bool crLfCheck();
    // [Setting] TextScrollPos: scroll and caret positions are kept per document.
    static bool textScrollPos();
    // [Setting] FileArcOpen: archives open in the archive window.
    static bool fileArcOpen();
};
