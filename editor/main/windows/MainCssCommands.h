#pragma once

struct MainParts;

// The main window's style-sheet command: composes a style rule in the
// style-sheet picker and inserts it at the caret.
class MainCssCommands
{
public:
    static void wire(const MainParts &parts);
};
