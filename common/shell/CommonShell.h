#pragma once

#include <QString>
#include <QVariant>

class QDialog;
class QIcon;
class QPixmap;
class QWidget;

// Shell, system and window services of the common services class: twips and
// pixels, the shell's verbs, Send-To shortcuts, pictures from icons and from
// the program's resources, modal display and placement of windows, and who
// and what runs. The class keeps no state.
//
// Picture resources are Qt resources named by kind and identifier, without a
// file name extension (the format is told by the content):
// ":/quorvel/bitmap/<ID>", ":/quorvel/icon/<ID>", ":/quorvel/cursor/<ID>" and,
// for the custom data of type "JPEG", ":/quorvel/jpeg/<ID>". String resources
// are the numbered texts of StringResources.
class CommonShell
{
public:
    // What ExecuteShow answers: above 32 (and so non-zero) on success, 0 on
    // failure.
    static constexpr int ExecuteSucceeded = 33;
    static constexpr int ExecuteFailed = 0;

    // Twips to pixels, truncated toward zero.
    qint32 ConvPixelX(qint32 xTwip) const;
    qint32 ConvPixelY(qint32 yTwip) const;

    // Pixels to twips; a result beyond 32 bits saturates at the 32-bit limit
    // and sets ok to false.
    qint32 ConvTwipX(qint32 xPixel, bool *ok = nullptr) const;
    qint32 ConvTwipY(qint32 yPixel, bool *ok = nullptr) const;

    // Moad 1 shows the folder File in the file manager, 2 asks the file
    // manager for File's properties, any other value opens File: a program
    // file is started with Parameter split into arguments (never through a
    // shell), a document, folder or URL goes to the desktop's preferred
    // application. Returns at once, without waiting for what was started.
    // hWnd has no meaning for the desktop's programs and is not used.
    int ExecuteShow(const QString &File, int Moad, QWidget *hWnd = nullptr,
                    const QString &Parameter = QString()) const;

    // Makes ShortcutDir/ShortcutMane a symbolic link to File, replacing an
    // entry of that name; false when the folder is missing or not writable,
    // or ShortcutMane is not a plain file name.
    bool CreateShortcut(const QString &File, const QString &ShortcutDir, const QString &ShortcutMane) const;

    // The icon as a 32 × 32 picture; a null picture for a null icon.
    QPixmap ConvertIcon(const QIcon &hIcon) const;

    // RecType 0, 1, 2: the bitmap, icon or cursor resource ID as a QPixmap;
    // 3: the "JPEG" data resource ID loaded as a QPixmap straight from memory;
    // an invalid QVariant when the picture cannot be had. Any other RecType:
    // the string resource numbered ID as a QString, "" when there is none.
    QVariant ReadResource(const QVariant &ID, int RecType) const;

    // Makes ChildWindow a dialog owned by ParentWindow's window (detaching it
    // from where it was embedded), runs it modally and, when it has closed,
    // brings ParentWindow's window to the front.
    void ShowModalWindow(QDialog *ChildWindow, QWidget *ParentWindow) const;

    // Repaints every control of the form, then the form.
    void FormAllControlsRefresh(QWidget *ParentForm) const;

    // Places a box PosRight wide and PosBottom high at (PosLeft, PosTop), all
    // in twips, kept inside its container: without objMove the box is
    // OwnerForm's window and the container the primary screen, else the box is
    // objMove and the container OwnerForm's inner area.
    void MoveEx(QWidget *OwnerForm, QWidget *objMove, qint32 PosLeft, qint32 PosTop, qint32 PosRight,
                qint32 PosBottom) const;

    // Selects the whole text of a line edit, plain or rich text edit, editable
    // combo box or spin box; false for any other kind of widget.
    bool TextBoxSetSel(QWidget *TextBox) const;

    // The Windows version code that the programs branch on: always 6, the
    // branch of the NT line.
    int GetOSType() const;

    // The name of the user the program runs as; "" when it cannot be told.
    QString GetUserName() const;

    // The Qt resource path of a picture resource (RecType 0 to 3); "" for
    // another RecType.
    static QString resourcePath(const QVariant &ID, int RecType);
};
