#pragma once

class HTMLfrm;

// The main window's picture commands: the picture converter from the Tools
// menu and from the folder pane, the picture viewer on the pane's folder,
// and the version window.
class MainPictureCommands
{
public:
    static void wire(HTMLfrm &window);
};
