#pragma once

#include <QtGlobal>

#include <functional>

class CompletionController;
class Documents;
class EditControl;
class MainDocumentHost;
class MainStatusBar;
class MainTagHints;
class QKeyEvent;

// The editing box's key, change and mouse-down handlers of the main window:
// the key-down mark and the completion trigger (through the completion
// controller), and the window's own typing aids: Esc ends text dragging
// and dismisses the tag hint, Enter copies the indentation, Tab and
// Ctrl+Backspace shift the selected lines or type a tab as blanks, ASCII-art
// documents refuse misplaced half-width blanks, Home skips the indentation,
// and key releases keep the tag hint with the caret.
class MainTextEvents
{
public:
    // None is owned; all outlive this object.
    MainTextEvents(EditControl *mainText, MainStatusBar &statusBar, Documents &documents,
                   MainDocumentHost &documentHost, CompletionController &completion,
                   std::function<void()> endTextDrag, MainTagHints &tagHints);

    // A real key went down; true cancels it (Ctrl+Tab).
    bool keyDown(QKeyEvent *event);
    // A character is about to be typed (a key's or the program's own); 0
    // drops it.
    void keyPress(char32_t &code);
    void keyUp(QKeyEvent *event);
    // A mouse button went down on the text.
    void mouseDown();

private:
    void escape();
    void enter(char32_t &code);
    void shiftLines(char32_t &code);
    void tabWithoutSelection(char32_t &code);
    void asciiArtBlank(char32_t &code);
    void skipIndentation();

    MainStatusBar &m_statusBar;
    Documents &m_documents;
    MainDocumentHost &m_documentHost;
    MainTagHints &m_tagHints;
    CompletionController &m_completion;
    // Ends the drag that the box's own handling runs, which sends its key
    // events here.
    std::function<void()> m_endTextDrag;
    EditControl *m_box;
};
