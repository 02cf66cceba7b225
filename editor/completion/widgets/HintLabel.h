#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// The hint label of the main window: short hints drawn next to the caret,
// either as text in a thin grey frame (the text form) or printed on a picture
// whose black pixels are cut away through the region library (the picture
// form). Placement coordinates are twips in the parent's client area; the
// label always stays inside it.
class QPainter;

class HintLabel : public QWidget
{
    Q_OBJECT
public:
    // The editor's image-hint settings.
    struct ImageSettings
    {
        int IMGTint = 0;      // picture form when not 0
        QString IMGPath;      // picture of the picture form
        int IMGFontSize = 9;  // points, both forms
        int IMGFontStyle = 0; // 1 bold, 2 italic, 3 both, anything else regular
        int IMGLeft = 150;    // twips: left edge of the text in the picture
        int IMGTop = 300;     // twips: top of the first line in the picture
        int IMGWorp = 50;     // wrap width of tag hints, characters
    };

    // A hidden label in `parent`, the main window's client area.
    explicit HintLabel(QWidget *parent);

    ImageSettings &imageSettings() { return m_settings; }
    const ImageSettings &imageSettings() const { return m_settings; }

    // The label's stored text (`Tag`), the tag hint's state.
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // Draws the hint (lines joined by CR LF) and shows it below the caret
    // point (twips, in the parent's client area). Leaves `Tag` alone.
    void TipComments(const QString &Comments, QPoint caretTwips);
    // Hides and empties the label and drops the kept picture; with
    // ParamReset also the image-hint numbers (not the picture switch).
    void TipCommentsReset(bool ParamReset);
    // Moves the label, keeping its size, so that it stands below the caret
    // point, 30 twips right of it less a sixth of its width.
    void followCaret(QPoint caretTwips);
    // Puts the label just above and left of the client area, still shown.
    void moveOutOfSight();
    // Draws a framed notice (lines joined by CR LF) into the label at a
    // fixed place (twips, kept inside the parent) and shows it: the main
    // window's closing banner.
    void drawBanner(const QString &text, QRect twips);

    // True when the last hint was drawn on the picture.
    bool pictureForm() const { return m_pictureForm; }
    // What the label shows.
    const QImage &drawing() const { return m_drawing; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont hintFont() const;
    bool drawPictureForm(const QString &Comments, QPoint caretTwips);
    void drawTextForm(const QString &Comments, QPoint caretTwips);
    void place(QPoint caretTwips, int widthTwips, int heightTwips);
    void drawFrame(QPainter &painter) const;

    ImageSettings m_settings;
    QString m_tag;
    QImage m_picture; // the loaded picture, kept between hints
    QImage m_drawing;
    bool m_pictureForm = false;
};
