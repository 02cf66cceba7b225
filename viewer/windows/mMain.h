#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class ClassSusie;
class frmPicShow;

// The viewer's start: the plug-ins, the settings and the command line, then
// the window. Holds the program-wide loader for as long as it lives.
class mMain
{
public:
    mMain();
    ~mMain();

    // Brings the window up for the arguments; false after the start error
    // box (the program then ends).
    bool Main(const QStringList &arguments);

    frmPicShow *window() const { return m_window.get(); }
    ClassSusie &susie() const { return *m_susie; }

    // How the start error is told (a critical box); replaced by tests.
    static std::function<void(const QString &title, const QString &text)> startError;

private:
    std::unique_ptr<ClassSusie> m_susie;
    std::unique_ptr<frmPicShow> m_window;
};
