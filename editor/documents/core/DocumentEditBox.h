#pragma once

#include <QString>

#include <functional>

// The editing box as the document module uses it. Offsets count CR LF as
// two characters. Whether the box is read-only or modified is the document
// state's: the box follows it.
class DocumentEditBox
{
public:
    virtual ~DocumentEditBox() = default;

    // The whole text, lines joined by CR LF.
    virtual QString editorText() const = 0;
    // Replaces the whole text (caret at the start, no undo history); false,
    // with the old text kept, when the box refuses the text.
    virtual bool replaceEditorText(const QString &text) = 0;
    // Caret (selection start) and selection length.
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void setSelection(int start, int length) = 0;
    // Scroll positions: horizontal in pixels, vertical in lines.
    virtual int horizontalScroll() const = 0;
    virtual void setHorizontalScroll(int position) = 0;
    virtual int verticalScroll() const = 0;
    virtual void setVerticalScroll(int position) = 0;
    // Input-method mode of the box (0 no control, 1 on, 2 off, 3 disabled).
    virtual int imeMode() const = 0;
    virtual void setImeMode(int mode) = 0;
    // Gives the box the focus and repaints its line-number gutter.
    virtual void focusMainText() = 0;
    // Repaints the line-number gutter only.
    virtual void refreshGutter() = 0;
    // True while a long text given to replaceEditorText is still being laid
    // out: the box shows its first lines and refuses input until then.
    virtual bool isLoadingText() const { return false; }
    // Runs the work once the box holds the whole text (at once when it does).
    virtual void whenTextLoaded(std::function<void()> work) { work(); }
    // A file of `bytes` bytes is about to be read for replaceEditorText: true
    // when the box wants its text in runs of whole lines meanwhile, to take
    // them in while the rest is read. The runs given to addTextPiece then
    // hold the lines of the text that replaceEditorText is given next (line
    // ends may differ in form); dropTextPieces() forgets them when the read
    // comes to nothing.
    virtual bool beginTextPieces(qint64 bytes)
    {
        Q_UNUSED(bytes);
        return false;
    }
    virtual void addTextPiece(const QString &piece) { Q_UNUSED(piece); }
    virtual void dropTextPieces() {}
    // Shows the first lines of the text being read in pieces, `head` being
    // its start as far as it is read, before the rest is read; the box's
    // text comes back if the pieces are dropped.
    virtual void showTextHead(const QString &head) { Q_UNUSED(head); }

    // What a reader of a text's rest gave: a run of whole lines, the end of
    // the text, or the news that the file is no text after all.
    enum class TextRun
    {
        Piece,
        End,
        Failed,
    };
    using TextSource = std::function<TextRun(QString &piece)>;
    // After showTextHead(): the rest of the text is read on another thread,
    // `source` called there for each next run of whole lines, while the
    // window goes on and the box takes typing on the head. `done` runs on
    // the window's thread once the box holds the whole text (true), or
    // once the source failed or the text turned out longer than the box
    // takes (false: the box's own text is back); never when another text
    // or the box's end cancels the load. A box that takes no pieces has no
    // head to go on from: it takes nothing.
    virtual void readTextRest(TextSource source, std::function<void(bool whole)> done)
    {
        Q_UNUSED(source);
        done(false);
    }
    // Waits until a text still being read or laid out stands whole in the
    // box (or was dropped), running what waited for that.
    virtual void finishTextLoad() {}
};
