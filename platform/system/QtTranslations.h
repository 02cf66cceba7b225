#pragma once

// Qt's own texts (file dialogs, standard buttons, the context menus of edit
// boxes) in Japanese, whatever the desktop's language: the programs speak
// Japanese throughout. Every program calls install() at start-up, after
// creating its application object. Debian ships the catalogues in
// qt6-translations-l10n.
class QtTranslations
{
public:
    // Loads Qt's Japanese catalogue once; false when it is not installed
    // (Qt's texts then stay English).
    static bool install();
};
