#pragma once

#include "CompletionTrigger.h"

#include <QObject>

#include <memory>

class CompletionHost;
class EditControl;
class FabFrm;
class InToTAGFrm;
class TagAnalyseFrm;
class QWidget;

// The main window's side of completion: the completion part of the editing
// box's key-down and key-press handlers, the pop-up's lifetime (created on
// first use, destroyed to read the lists again), and its placement at the
// caret.
class CompletionController : public QObject
{
    Q_OBJECT
public:
    // The host must outlive the controller.
    explicit CompletionController(CompletionHost &host, QObject *parent = nullptr);
    ~CompletionController() override;

    // The pop-up, created (and its lists read) on first use.
    InToTAGFrm *popup();
    // True while the pop-up exists.
    bool popupLoaded() const { return m_popup != nullptr; }
    // Destroys the pop-up with its rows, so that the next use reads the
    // lists again; harmless when it does not exist.
    void unloadPopup();

    // The favourites palette, created (FabStr.lib read) on first use.
    FabFrm *fabFrm();
    bool fabFrmLoaded() const { return m_fab != nullptr; }
    // Destroys the palette, which writes FabStr.lib back; harmless when it
    // does not exist. Its own close command ends the same way.
    void unloadFabFrm();
    // Unloads both, so that their lists are read anew: before files dropped
    // on the window open, before another program changes the lists, and as
    // the window closes.
    void unloadAssistantWindows();

    // Opens the pop-up in a list mode (1 tags, 2 attributes, 3 values, 5
    // dictionary words) at the caret, the word before the caret
    // pre-selected, as the menu does. Mode 5 without any dictionary word
    // shows the notice instead.
    void openList(int mode);

    // Hides the tag hint and shows the favourites palette at the caret.
    void openFavourites();

    // Opens the tag analysis window (created on first use, then kept) on
    // the tag around the caret.
    void tagAnalyse();

    // A real key went down in the box: the next character may start completion.
    void keyDown();
    // The box is about to type `code`. Takes the key-down mark and acts on
    // the completion keys: `code` becomes 0 when the key is dropped or
    // completion typed it itself. Action::OtherAid leaves the character to
    // the main window's other editing aids (Esc, Enter, Tab, blanks of
    // ASCII-art documents), Action::HideHint asks it to hide the tag hint.
    CompletionTrigger::Decision keyPress(char32_t &code);

    // Lets text committed by an input method count as typed: its first
    // character takes the place of a key press, as the input method's own
    // key-down does for the platform's characters. While the pop-up is open,
    // keys and text that still reach the box go to the pop-up.
    void watchInputMethod(EditControl *box);

    // Places the window at the caret of the box (below it, or above it when
    // there is no room) OffsetX twips to the left, shows and activates it.
    // False, with a beep and "ｷｬﾚｯﾄがﾃｷｽﾄｴﾘｱ外です" in the status bar, when
    // the caret is scrolled out of view above or left of the text.
    bool moveFormToCaret(QWidget *popupForm, int offsetX, int offsetY, bool animate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(int mode, char32_t code);

    CompletionHost &m_host;
    std::unique_ptr<InToTAGFrm> m_popup;
    std::unique_ptr<FabFrm> m_fab;
    std::unique_ptr<TagAnalyseFrm> m_tagAnalyse;
};
