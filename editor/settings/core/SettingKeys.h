#pragma once

#include <QString>

#include <optional>
#include <vector>

// Every fixed key of the editor's settings file in one table: its section,
// its name as spelled in the file, the form of its value and its default.
// Readers and writers of the file take these from here instead of spelling
// them again. The per-document scroll sections and the numbered history
// keys have no fixed names and are not listed.
class SettingKeys
{
public:
    enum class Kind
    {
        Switch,     // "0" or "1"
        WordSwitch, // "True" or "False"
        Integer,    // 16-bit
        Integer32,
        Number, // a size that may carry a fraction
        Twips,
        Text,
        Word // one of a fixed set of words
    };

    // Where a default comes from when it is not a fixed text.
    enum class DefaultFrom
    {
        Fixed,         // the text itself
        ProgramFolder, // the program folder followed by the text
        WordProcessor, // the word processor the desktop registers
        PaintProgram,  // the paint program the desktop registers
        Documents,     // the user's documents folder
        Desktop,       // the user's desktop folder
        EditorFont,    // the editing box's font name
        EditorFontSize // the editing box's font size
    };

    struct Key
    {
        const char *section;
        QString name;
        Kind kind;
        QString def;
        DefaultFrom from = DefaultFrom::Fixed;
        // Read at the main window's load into the state record and written
        // back when it closes; the settings dialog changes the record only.
        bool state = false;
        // The programs' own reads (the main window's start-up and every
        // other reader but the settings dialog) pass this default where it
        // is not the dialog's; nullptr where both agree.
        const char *startDef = nullptr;
    };

    // What the non-fixed defaults are made from.
    struct Context
    {
        QString programFolder;
        // Left unset, the program the desktop registers is looked up when a
        // key that takes it is read.
        std::optional<QString> wordProcessor;
        std::optional<QString> paintProgram;
        // Left unset, the user's folder is asked for (and made) only when a
        // key that takes it is read.
        std::optional<QString> documents;
        std::optional<QString> desktop;
        QString editorFont;
        double editorFontSize = 14;
    };

    static const std::vector<Key> &all();
    // The key of that section and name (letter case ignored, as the file
    // does); nullptr when the table has none.
    static const Key *find(QStringView section, QStringView name);
    // [PrgReg] entry n (0 to 2) of the outside programs.
    static const Key &outsideProgram(int n);
    // The program the desktop registers for a WordProcessor or PaintProgram
    // default; "" when it registers none and for every other source.
    static QString registeredProgram(DefaultFrom from);
    // The default a reader passes for the key.
    static QString defaultValue(const Key &key, const Context &context);
    // The default the main window's start-up read passes.
    static QString startDefault(const Key &key, const Context &context);
    // The name a writer passes: blanks at the ends are dropped, because the
    // file's reader drops them as well and a writer refuses them.
    static QString writtenName(const Key &key);
    // Whether text is a value of the key's form.
    static bool isValid(const Key &key, const QString &text);
    // A stored text taken as a whole number by the programs' own reads (a
    // window's place in twips, a notice's switch); the start-up default when
    // the text is not one.
    static int wholeNumber(const Key &key, const QString &text, const Context &context);
};
