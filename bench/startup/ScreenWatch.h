#pragma once

#include <QByteArray>

#include <memory>
#include <vector>

// Reads an X display's whole screen through shared memory, a few
// milliseconds a look: what tells, from outside any program, that its text
// is on screen and that a typed key has changed it.
class ScreenWatch
{
public:
    using Pixels = std::vector<quint32>;

    explicit ScreenWatch(const QByteArray &display);
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch &) = delete;
    ScreenWatch &operator=(const ScreenWatch &) = delete;

    bool isOpen() const { return m_x != nullptr; }
    // The screen's pixels (0xRRGGBB), row by row; empty when unreadable.
    Pixels grab() const;

    // Whether two pixels look alike (a little antialiasing apart).
    static bool alike(quint32 a, quint32 b);
    // How many pixels differ between `a` and `b`.
    static qsizetype countDifferent(const Pixels &a, const Pixels &b);
    // The commonest colour among the pixels of `b` that differ from `a`:
    // the colour of what `b` shows more.
    static quint32 addedColour(const Pixels &a, const Pixels &b);
    // How many pixels look like the colour.
    static qsizetype countLike(const Pixels &pixels, quint32 colour);

private:
    struct X;
    std::unique_ptr<X> m_x; // the Xlib side, kept out of this header
};
