#pragma once

struct MainParts;
class MainTagHints;
class TopMostWindows;

// The main window's HTML assistance commands: the tag analysis, the default
// form of the tag around the caret, the tag hint on demand, the lists and
// palettes at the caret, and the insertion tools (MainInsertTools).
class MainAssistCommands
{
public:
    static void wire(const MainParts &parts, const TopMostWindows &topMost, MainTagHints &tagHints);
};
