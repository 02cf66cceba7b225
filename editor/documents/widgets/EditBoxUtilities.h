#pragma once

#include <QColor>
#include <QString>

#include <functional>

class Documents;
class EditControl;
class QWidget;

// The editing-box utilities that work on a live box or window: the
// program's own insertions, line selection, input-method mode, top-most
// state and the count of running editors.
class EditBoxUtilities
{
public:
    // Replaces the selection by the text (tabs expanded by the document
    // module's rule) as one undo step and selects what was inserted; an empty
    // text only deletes the selection. With `direct` the box repaints at once
    // and, when it is the main editing box, takes the focus; otherwise its
    // repainting is held during the change and `scroll` brings the caret into
    // view afterwards.
    static void InsertEditText(Documents &documents, EditControl *box, const QString &text, bool direct,
                               bool scroll);

    // The same replacement without selecting the result or touching the focus.
    static void ReplaceSelText(Documents &documents, EditControl *box, const QString &text, bool direct,
                               bool scroll);

    // Widens the selection to the whole lines it touches; a caret at a line's
    // end selects that line.
    static void SelectCurrentLine(EditControl *box);

    // Gives the box the text and background colours of the colour scheme
    // named by label (an unknown label gives the default scheme) and answers
    // the colour of the caret-line marker that goes with them.
    static QColor ApplyColorScheme(QWidget *box, const QString &label);

    // Input-method mode: 3 switches input methods off for the box, any other
    // mode on; modes above 3 pass through mode 1 first, as the desktop has no
    // such modes of its own.
    static void SetImeMode(QWidget *box, int mode);
    // The mode last set on the box (0 when none was).
    static int imeMode(const QWidget *box);

    // Keeps the window above all others for insertAfter -1, and as an
    // ordinary window for any other value; position and size stay.
    static void SetFormTopMostFor(QWidget *form, int insertAfter);

    // Applies windowTopMost to every visible top-level window of the program
    // except the splash, when more than one is loaded. mainToolButton, when
    // given, is told whether the main window's top-most button shows pressed.
    static void FormsTopMostRefresh(int windowTopMost, const QWidget *splash, const QWidget *mainWindow,
                                    const std::function<void(bool)> &mainToolButton);

    // The user's running processes of the program file at programPath (the
    // same path exactly), the calling process too: a copy installed in
    // another folder is another program.
    static int CountRunningInstances(const QString &programPath);
};
