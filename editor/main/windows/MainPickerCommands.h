#pragma once

class EditSubFrm;
class HTMLfrm;
class MainBoxAids;

// The main window's picker commands: the colour code and the file path
// inserted at the caret, and the editor font chosen in the font picker.
class MainPickerCommands
{
public:
    static void wire(HTMLfrm &window, MainBoxAids &boxAids);
    // Gives the colour and font menus their picker items: the colour picker
    // and the font picker, owned by the main window.
    static void equip(EditSubFrm &menus, HTMLfrm &window);

    // The commands themselves, for the tool bar and tests.
    static void ColorEdit_Click(HTMLfrm &window);
    static void FilePathEdit_Click(HTMLfrm &window);
    static void MenV2_Click(HTMLfrm &window, MainBoxAids &boxAids);
};
