#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the viewer reads before its window comes up: the path of the command
// line, the plug-in folder, and the settings of Kestrow.ini.
class ViewerStart
{
public:
    // The program's settings file name (beside the program).
    static const QString &iniName();

    // The whole command line is one path: blanks around it and one pair of
    // double quotes around it are removed.
    static QString commandLinePath(const QStringList &arguments);

    // [Susie_Plugin] LoadDirectory of Quorvo.ini; when that is empty, the
    // same key of Kestrow.ini with the program's Plug-in folder as default.
    static QString pluginFolder();

    // The window's place (twips) and state as stored; nothing when a value
    // is not a number or the state is not 0, 1 or 2.
    struct Geometry
    {
        float left = 1000;
        float top = 1000;
        float width = 9500;
        float height = 7200;
        int state = 1;
    };
    static std::optional<Geometry> geometry();

    // [Susie_Plugin] DirTree: whether the folder tree is wanted; nothing
    // when the value is not a number.
    static std::optional<bool> treeWanted();

    // The start folder for a start without arguments.
    static QString lastPath();

    // The text of the start error box.
    static QString startErrorText();
};
