#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPoint>
#include <QString>

class EditControl;
class PictureBox;
class QMenu;
class QWidget;

// The window-system wrappers of the editor's windows. A window handle is the
// QWidget itself; a form's menu bar is its QMainWindow menu bar, else its
// first QMenuBar child. Coordinates in twips go through ClassCommon's
// ConvPixelX/Y and ConvTwipX/Y. Wrappers without meaning on this platform do
// nothing harmful and answer as stated.
namespace DLLModule {

// The caret procedures answer this in both coordinates when the caret's
// position is not available.
constexpr qint32 NULL_LONG = -9999;

// Kind of SetSysAnimation that names the combo-box animation.
constexpr int MENUANIMATION_COMNBOBOX = 2;

// Insert-after values of SetFormTopMost.
constexpr int HWND_TOPMOST = -1;
constexpr int HWND_NOTOPMOST = -2;

// System command that restores a window (SendSysCommand).
constexpr int SC_RESTORE = 61728;
constexpr int SC_MINIMIZE = 61472;
constexpr int SC_MAXIMIZE = 61488;
constexpr int SC_CLOSE = 61536;

// Standard icons of DrawSystemIcon.
constexpr int IDI_APPLICATION = 32512;
constexpr int IDI_HAND = 32513;
constexpr int IDI_QUESTION = 32514;
constexpr int IDI_EXCLAMATION = 32515;
constexpr int IDI_ASTERISK = 32516;

// -- Menus ---------------------------------------------------------------

// Gives the item (position `item` of submenu `subMenu` of the form's menu bar)
// the pictures shown in place of its check mark when unchecked and checked;
// a null picture shows none. The item becomes checkable.
void SetMenuItemBitmap(QWidget *form, int subMenu, int item, const QPixmap &unchecked,
                       const QPixmap &checked);
// The same one level deeper: item of sub-submenu `subSubMenu` of `subMenu`.
void SetSubMenuItemBitmap(QWidget *form, int subMenu, int subSubMenu, int item, const QPixmap &unchecked,
                          const QPixmap &checked);
// Gives the item at `item` of `menu` the one picture for both states.
void SetMenuItemCheckBitmaps(QWidget *form, int item, QMenu *menu, const QPixmap &bitmap, int unused = 0);
// A menu column break has no counterpart in Qt menus (which wrap into
// columns by themselves when too tall): nothing happens.
void SetMenuBarBreak(QWidget *form, int subMenu, int item);
// A right-justified menu bar item has no counterpart in Qt menu bars:
// nothing happens.
void SetMenuRightJustify(QWidget *form, int item);
// Attaches `subMenu` to the item at `item` of `menu`.
void SetMenuItemSubMenu(QWidget *form, int item, QMenu *menu, QMenu *subMenu);

// Pops up submenu `subMenu` of menuForm's menu bar: without an owner form
// at the screen point (x, y) in pixels; with one at the owner's outer
// top-left corner plus the control's place in it (when given) plus (x, y) in
// twips. The chosen item triggers its own action. Returns after the menu
// closes: 1 when it was shown, 0 when there is no such menu.
int PopupMenuAtControl(QWidget *menuForm, QWidget *ownerForm, QWidget *control, int subMenu, qint32 x,
                       qint32 y);
// Pops up sub-submenu `subSubMenu` of submenu `subMenu` at the screen point
// (x, y) in pixels; 1 when shown, 0 when there is no such menu.
int PopupSubMenuAt(QWidget *form, int subMenu, int subSubMenu, int x, int y);

// -- Drawing and windows -----------------------------------------------------

// Switches the window's painting off (0) or on (any other value); answers 0.
int SetRedraw(QWidget *window, int flag);
// "back" (exactly) sets the progress bar's background colour, any other text
// its bar colour; the colour is 0x00BBGGRR. Answers the previous colour of
// that part, or -1 for a widget that is not a progress bar.
qint32 SetProgressColor(QWidget *progressBar, qint32 color, const QString &which);
// Shapes the window to the rectangle of those edges (twips, relative to the
// window; right and bottom excluded) and repaints it; answers 1, or 0 for
// no window.
int SetWindowRectRgn(QWidget *window, qint32 left, qint32 top, qint32 right, qint32 bottom);
// Keeps the window above all others (insertAfter -1) or not (-2), at its
// place and size, showing it without activating it; false for no window.
bool SetFormTopMost(QWidget *form, int insertAfter);
// Restores (61728), minimises, maximises or closes the window; other
// commands do nothing. Answers 0.
int SendSysCommand(QWidget *window, int command);
// System-wide animations are never changed from here: answers true.
bool SetSysAnimation(int value, int kind);

// -- Edit controls ----------------------------------------------------------

// 1-based line of the caret (of the selection's start).
int GetCurrentLineNo(const EditControl *edit);
// Number of lines.
int GetLineCount(const EditControl *edit);
// Selects the whole text to its end.
void SelectAllLines(EditControl *edit);
// Selects the caret's line without its line break.
void SelectCaretLine(EditControl *edit);
// Replaces the selection by text as one undo step. Without keepRedraw the
// box is not painted meanwhile, and with scroll the caret is scrolled into
// view afterwards.
void TextUndoReplaction(EditControl *edit, const QString &text, bool keepRedraw, bool scroll);
// Scrolls the caret into view.
void ScrollCaret(EditControl *edit);
// Steps the scroll bar (0 horizontal, 1 vertical) of a scroll area one line
// at a time towards target until it reaches or passes it or stops moving;
// painting is off meanwhile and on again at the end.
void ScrollTo(QWidget *window, int bar, int target);
// Tab stops every `width` dialog units; count 0 restores the default.
void SetEditTabStops(EditControl *edit, int width, int count);
// Input-method reconversion is the input method's own affair here: answers 0.
int ImeReconvert(EditControl *edit);

// -- Combo boxes and lists ----------------------------------------------------

// Flag other than 0 gives a combo box the extended keyboard interface (Down
// opens the closed list), 0 takes it away; F4 and Alt+Down open the list
// either way. A widget that is not a combo box is left alone. Answers 0.
int SetComboExtendedUI(QWidget *combo, int flag);
// Height of the combo box's selection field (twips); -1 (nothing changed)
// for a height outside 1..255 pixels or a widget that is not a combo box.
int SetComboItemHeight(QWidget *combo, qint32 heightTwips);
// "height" (exactly): the open list is at most that high (twips, the field
// included); any other word: the open list is that wide (twips). A widget
// that is not a combo box is left alone. Answers true.
bool ResizeDDlistComboBox(QWidget *combo, qint32 sizeTwips, const QString &word);
// The row of a list view at the point (twips, in the list's viewport): true
// with index set to the row, false with index unchanged when no row is there.
bool ListBoxItemFromPoint(QWidget *list, qint32 xTwips, qint32 yTwips, int &index);
// Flat true makes the column header of a list (tree or table) view flat
// (sections no longer act as buttons), false gives the button look back.
void SetListViewHeaderFlat(QWidget *listView, bool flat);

// -- Icons --------------------------------------------------------------------

// The icon of an existing path: with associated true the icon of its type;
// else the picture the file holds when it is one, otherwise that icon too.
// A null icon for a path that does not exist. index is left as it is.
QIcon GetFileIconHandle(const QString &path, int &index, bool associated);
// Clears the picture box and draws the icon (32 × 32) at (x, y) pixels so
// that it stays drawn.
void DrawIconOnPicture(PictureBox *box, const QIcon &icon, int x, int y);
// The same with a standard icon (IDI_*); an unknown number draws nothing.
void DrawSystemIcon(PictureBox *box, int systemIcon, int x, int y);

// -- Caret ----------------------------------------------------------------------

// The point just below the caret's line, in twips: without a form in the
// control's container, with a form on the screen (see the formulas in the
// source). (NULL_LONG, NULL_LONG) when the caret's position is not
// available (scrolled out above or left, or not a text control).
QPoint GetCaretScreenPoint(QWidget *form, QWidget *control, qint32 xOffset, qint32 yOffset);
// The caret's point inside the control in twips, y below the caret's line.
QPoint GetCaretPosTwips(QWidget *control);

// -- Processes and files ----------------------------------------------------------

// Number of the user's running processes of the program: a name with "/" is
// a full program path, any other a program file name; exact comparison.
int CountProcessesByPath(const QString &programName);
// The file version of the binary's version record as four numbers joined by
// "."; defaultText when the file carries no (well-formed) record.
QString GetFileVersionString(const QString &path, const QString &defaultText);

} // namespace DLLModule
