#pragma once

#include <QString>

// What every windowed program of the set does right after creating its
// application object, so that the editor, the viewer and the dictionary
// editor look and speak alike: the program's name, the font substitutions,
// Qt's own texts in Japanese, the icon theme and the shield against
// input methods' repeated commits.
class ProgramSetup
{
public:
    static void apply(const QString &programName);
};
