#pragma once

class EditSubFrm;
struct MainParts;
class MainBoxAids;

// The main window's picker commands: the colour code and the file path
// inserted at the caret, and the editor font chosen in the font picker.
class MainPickerCommands
{
public:
    static void wire(const MainParts &parts, MainBoxAids &boxAids);
    // Gives the colour and font menus their picker items: the colour picker
    // and the font picker, owned by the main window.
    static void equip(EditSubFrm &menus, const MainParts &parts);

    // The commands themselves, for the tool bar and tests.
    static void ColorEdit_Click(const MainParts &parts);
    static void FilePathEdit_Click(const MainParts &parts);
    static void MenV2_Click(const MainParts &parts, MainBoxAids &boxAids);
};
