#pragma once

#include <QWidget>

#include <functional>

class CompletionHost;
class HotButton;
class QListWidget;
class QListWidgetItem;
class QScrollBar;

// The ASCII-art palette: a small window without a caption bar that lists
// the snippets of AA.lib; a click on one replaces the editing box's
// selection with it as one undoable step. The list is read once, when the
// palette is created; the palette keeps its place in [AA].
class AAFrm : public QWidget
{
    Q_OBJECT
public:
    // `mark` names the editor's instance in the title strip; `dataFile` is
    // the AA.lib to read. The host must outlive the palette.
    AAFrm(CompletionHost &host, const QString &mark, const QString &dataFile, QWidget *owner = nullptr);
    ~AAFrm() override;

    // What the preview button runs; the button is disabled without it.
    void setPreview(std::function<void()> preview);

    QListWidget *list() const { return m_listView1; }
    QScrollBar *scrollBar() const { return m_vScroll1; }
    QWidget *canvas() const { return m_aaFrame; }
    HotButton *previewButton() const { return m_hotButton1; }
    HotButton *closeButton() const { return m_hotButton2; }
    QWidget *titleStrip() const { return m_picMov; }
    // The entry under the pointer, as the pointer moved over the list.
    QListWidgetItem *dropHighlight() const { return m_dropHighlight; }
    QString title() const { return m_title; }

signals:
    // The close button hid the palette.
    void hiddenByUser();
    // The palette was closed (unloaded) rather than hidden.
    void unloaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void layOut();
    void VScroll1_Change(int value);
    void pointerMoved(const QPoint &pos);
    void buttonReleased(Qt::MouseButton button, const QPoint &pos);
    void setDropHighlight(QListWidgetItem *item);

    CompletionHost &m_host;
    QString m_title;
    QWidget *m_picMov = nullptr;
    HotButton *m_hotButton2 = nullptr;
    QWidget *m_mainFrame = nullptr;
    QScrollBar *m_vScroll1 = nullptr;
    QWidget *m_aaFrame = nullptr;
    QListWidget *m_listView1 = nullptr;
    HotButton *m_hotButton1 = nullptr;
    QListWidgetItem *m_dropHighlight = nullptr;
    std::function<void()> m_preview;
    // Pixels the canvas moves for one step of the scroll bar.
    int m_scrollStep = 1;
};
