#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Commands;
class EditControl;
class MainPreviewCommands;
class QWidget;

// The ASCII-art document's page preview: the text as a bulletin-board post,
// written to a temporary page and shown in the small browser.
class MainAsciiArtCommands : public QObject
{
    Q_OBJECT
public:
    MainAsciiArtCommands(QWidget *window, EditControl *mainText, MainPreviewCommands &preview);
    ~MainAsciiArtCommands() override;

    static MainAsciiArtCommands *install(QWidget *window, EditControl *mainText, Commands &commands,
                                         MainPreviewCommands &preview);

    void Preview2chText();
    // The page file of the last preview; "" before one was written.
    QString pagePath() const;

    // Shows the written page; the small browser unless replaced (tests).
    std::function<void(const QString &page)> showPage;

private:
    QWidget *m_window;
    EditControl *m_mainText;
    MainPreviewCommands &m_preview;
    QString m_pagePath;
};
