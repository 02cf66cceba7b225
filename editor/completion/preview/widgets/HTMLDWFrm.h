#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QWebEngineView;

// The small browser beside the main window: shows a page file or address as
// a browser would, saves and shows the current document, and can hide the
// main window. Its placement is kept in the settings file.
class HTMLDWFrm : public QMainWindow
{
    Q_OBJECT
public:
    // owner: the main window; titleBase: the text after the page title in
    // the caption.
    HTMLDWFrm(QWidget *owner, const QString &titleBase);
    ~HTMLDWFrm() override;

    // Shows the file or address; the window goes back to its stored place.
    void View(const QString &file);

    // The document's file and its overwrite save (false stops SaveOpen).
    std::function<QString()> documentPath;
    std::function<bool()> overwriteSave;

    QWebEngineView *browser() const { return m_browser; }
    QAction *button(const QString &key) const;
    QString statusText() const;
    QString titleBase() const { return m_titleBase; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void navigate(const QString &file);
    void saveOpen();
    void showFailure(const QString &file);
    void setStatus(const QString &text);
    void showOwner();

    QWidget *m_owner;
    // The main window's own rectangle when MainHide hid it.
    QRect m_ownerPlace;
    QString m_titleBase;
    QWebEngineView *m_browser;
    QString m_lastTarget;
    bool m_failed = false;
};
