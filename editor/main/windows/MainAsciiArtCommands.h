#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

struct MainParts;

// The ASCII-art document's page preview: the text as a bulletin-board post,
// written to a temporary page and shown in the small browser.
class MainAsciiArtCommands : public QObject
{
    Q_OBJECT
public:
    explicit MainAsciiArtCommands(const MainParts &parts);
    ~MainAsciiArtCommands() override;

    static MainAsciiArtCommands *install(const MainParts &parts);

    void Preview2chText();
    // The page file of the last preview; "" before one was written.
    QString pagePath() const;

    // Shows the written page; the small browser unless replaced (tests).
    std::function<void(const QString &page)> showPage;

private:
    const MainParts &m_parts;
    QString m_pagePath;
};
