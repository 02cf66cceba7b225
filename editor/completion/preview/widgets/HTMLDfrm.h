#pragma once

#include <QMainWindow>
#include <QPointer>

#include <functional>

class EditControl;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QWebEngineView;
class QWidget;

// The WYSIWYG window: edits a page file as a rendered page and, on closing,
// when the page was changed and the user agrees, puts its markup back into
// the editing box as one undoable step. The page's own scripts never run
// here and the page reaches no remote address; our helpers run in a world of
// their own.
class HTMLDfrm : public QMainWindow
{
    Q_OBJECT
public:
    // `readOnly`: the document may not be changed, so the page is shown
    // without editing and nothing goes back to the box.
    HTMLDfrm(QWidget *main, EditControl *box, const QString &caption, bool readOnly);
    ~HTMLDfrm() override;

    // Loads the page file and, once it is in, switches editing on.
    void LoadDocument(const QString &path);
    // Runs a command of the table by control and index; the page changes
    // later (the engine works on its own).
    void runCommand(const QString &control, int index);

    QWebEngineView *view() const { return m_view; }
    QWidget *toolStrip() const { return m_strip; }
    QString statusText() const;
    bool isPageLoaded() const { return m_loaded; }

    // The document's file: inserted images are named relative to it.
    QString documentPath;

    // The editor's version window for the About menu; a plain box when unset.
    std::function<void()> showVersion;

    // The closing question, asked only when the page was changed; answers
    // QMessageBox::Yes, No or Cancel. Tests replace it.
    std::function<int(QWidget *parent)> askReturn;

    // The colour picker: title, start colour "#RRGGBB", owner -> colour code
    // or "" on Cancel. Tests replace it.
    std::function<QString(const QString &title, const QString &start, QWidget *owner)> pickColour;

signals:
    // The text went back (or not) and the window is gone.
    void returned(bool replaced);
    // The page file could not be loaded.
    void loadFailed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True once the window is gone or going: answers of the engine then
    // find nothing to act on.
    static bool isGone(const QPointer<HTMLDfrm> &window);
    void pageLoaded(bool ok);
    void buildStrip();
    void buildMenus();
    void refreshStrip();
    void runScript(const QString &script);
    void runDialog(const QString &name);
    void insertImage();
    void pickTextColour(const QString &command, const QString &title);
    // True when the page's markup is still the one it was loaded with.
    bool isPageAsLoaded(const QString &markup) const;
    // Asks the engine for the page's markup and closes with it.
    void takeMarkup();
    // Puts the markup back after the question; "" gives nothing back.
    void finishClosing(const QString &html);
    void giveBackPlace();

    QWidget *m_main;
    EditControl *m_box;
    bool m_readOnly;
    bool m_showDetails;
    QWebEngineView *m_view;
    QWidget *m_strip = nullptr;
    QMenu *m_edit = nullptr;
    QComboBox *m_fontC = nullptr;
    QComboBox *m_fontS = nullptr;
    QLineEdit *m_fontCol = nullptr;
    QLabel *m_status = nullptr;
    bool m_fontStateSet = false;
    bool m_loaded = false;
    bool m_textTaken = false;
    bool m_waitingForText = false;
    bool m_colourAsked = false;
    bool m_ending = false;
    // The page's markup as it was loaded; "" when it could not be read.
    QString m_loadedMarkup;
};
