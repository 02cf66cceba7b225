#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class EditorSettings;

// What the settings dialog needs of the window that opens it: the state
// record it edits, the look of the editing box it shows as a sample, and
// the steps that put the stored settings into effect without a restart.
// The main window implements it; tests give a stand-in.
class SettingsHost
{
public:
    virtual ~SettingsHost() = default;

    // The running editor's switches the dialog changes.
    virtual EditorSettings &settings() = 0;

    // The editing box's font and colours.
    virtual QFont editorFont() const = 0;
    virtual QColor editorTextColor() const = 0;
    virtual QColor editorBackColor() const = 0;

    // The main window's present rectangle in twips and whether it is
    // maximised, stored when the start-up mode keeps the last window.
    virtual QRectF windowRectTwips() const = 0;
    virtual bool windowMaximised() const = 0;

    // Gives the editing box a font chosen in the dialog.
    virtual void setEditorFont(const QFont &font) = 0;
    // Applies a colour scheme to the editing box; answers the label of the
    // scheme applied (the default one for a label it does not know).
    virtual QString applyColorScheme(const QString &label) = 0;

    // The editor's top-most choice for this session, which the dialog shows
    // and changes; and applying it again to the editor's open windows.
    virtual bool topMost() const = 0;
    virtual void setTopMost(bool on) = 0;
    virtual void refreshTopMost() = 0;

    // A message box with an OK button and the program's title.
    enum class Notice
    {
        Information,
        Exclamation
    };
    virtual void notice(Notice icon, const QString &text) = 0;

    // Runs once OK has stored everything: the main window reads the
    // settings file and the running settings again and shows the result, and every
    // secondary window is closed so that it loads anew when next opened.
    virtual void applySettings() = 0;
};
