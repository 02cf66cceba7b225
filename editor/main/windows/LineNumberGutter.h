#pragma once

#include <QPoint>
#include <QWidget>

class EditControl;
class QLabel;

// The aids around the editing box while it runs with the program's own
// handling: the line-number gutter (GLine3), the column ruler with its caret
// mark (GLine2) and the line box on the tool bar (TextFrame). Each paints
// from the box's state when asked; DrawLineNumbers skips the work while the
// caret has not moved since the last paint, unless the cache was reset.
class LineNumberGutter : public QWidget
{
    Q_OBJECT
public:
    LineNumberGutter(EditControl *box, QWidget *parent);

    // The column ruler that belongs to this gutter.
    QWidget *ruler() const;
    // The line box; nullptr until one is attached.
    void setLineBox(QLabel *lineBox) { m_lineBox = lineBox; }

    // Prepares widths, fonts and marks from the box's current font and the
    // end-of-file settings (EofMarkReset).
    void EofMarkReset(int eofMarkSetting, int eofMarkType);

    // Repaints the aids; full also redraws the numbers.
    void DrawLineNumbers(bool full);
    // Makes the next DrawLineNumbers run whatever the caret did.
    void ResetLineNumberCache();

    // Whether line-end and end-of-file marks are drawn (the effective flag).
    bool marksEnabled() const { return m_marks; }
    int eofMarkType() const { return m_eofMarkType; }
    // The gutter's width and the ruler's height in pixels.
    int gutterWidth() const;
    int rulerHeight() const;

    // The number of the line whose label is drawn red: the caret's line.
    int caretLine() const;
    // Texts drawn by the last paint, top to bottom (for checks of the view).
    QStringList drawnLabels() const { return m_drawn; }

signals:
    // The gutter became wider or narrower to fit the text's last line number.
    void widthChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Ruler;

    // Fits the width to the digits of the last line's number.
    void fitDigits();

    EditControl *m_box;
    Ruler *m_ruler;
    QLabel *m_lineBox = nullptr;
    QPoint m_cachedCaret;
    bool m_marks = true;
    int m_eofMarkType = 0;
    int m_digits = 5;
    QStringList m_drawn;
};
