#pragma once

class Documents;
class InstanceLog;
class MainDocumentHost;
class MainStatusBar;

// The main window's parts that its tests still read here; the window's
// classes are given the parts they use when they are built. Nothing here
// is owned.
struct MainParts
{
    // Status-bar panels 1 to 5.
    MainStatusBar *statusBar = nullptr;
    // The instance log entry of this editor.
    InstanceLog *instanceLog = nullptr;
    // The document module working on the editing box, and its view of the window.
    Documents *documents = nullptr;
    MainDocumentHost *documentHost = nullptr;
};
