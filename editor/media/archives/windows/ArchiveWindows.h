#pragma once

#include <QString>

#include <functional>

class QWidget;

// How the editor opens the archive windows: modally over its main window,
// or alone for the stand-alone modes "/DA " and "/AC ", where the window
// deletes itself when it closes (and so ends the process).
class ArchiveWindows
{
public:
    // extracted, when given, hears of every folder an extraction wrote into.
    static void showExtraction(QWidget *owner, const QString &archive,
                               const std::function<void(const QString &)> &extracted = {});
    static void showCreation(QWidget *owner, const QString &item);

    static QWidget *standAloneExtraction(const QString &archive);
    static QWidget *standAloneCreation(const QString &item);
};
