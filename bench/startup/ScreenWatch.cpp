/*
 * Copies the root window of an X display into a vector of pixels and compares such copies. The
 * constructor sets up one shared memory image, which each grab() has the server refill before
 * copying it out. The static functions need no display: they work on the copies alone, and alike()
 * decides for all of them what counts as the same colour.
 */
#include "ScreenWatch.h"

// Xlib first: its extension headers build on its types.
#include <X11/Xlib.h>

#include <sys/ipc.h>
#include <sys/shm.h>
#include <X11/extensions/XShm.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

struct ScreenWatch::X
{
    Display *display = nullptr;
    XImage *image = nullptr;
    XShmSegmentInfo segment{};

    ~X()
    {
        if (image) {
            XShmDetach(display, &segment);
            XDestroyImage(image);
        }
        // Null until shmat() has succeeded, so a half-built X releases only what it got. The
        // display closes last, as detaching still needs it.
        if (segment.shmaddr)
            shmdt(segment.shmaddr);
        if (display)
            XCloseDisplay(display);
    }
};

ScreenWatch::ScreenWatch(const QByteArray &display)
{
    // Held locally until every step has succeeded: an early return frees it and leaves m_x null,
    // so isOpen() is false.
    auto x = std::make_unique<X>();
    x->display = XOpenDisplay(display.constData());
    if (!x->display || !XShmQueryExtension(x->display))
        return;
    const int screen = DefaultScreen(x->display);
    x->image = XShmCreateImage(x->display, DefaultVisual(x->display, screen),
                               DefaultDepth(x->display, screen), ZPixmap, nullptr, &x->segment,
                               DisplayWidth(x->display, screen), DisplayHeight(x->display, screen));
    if (!x->image)
        return;
    // Sized by bytes_per_line, which includes any padding at a row's end.
    x->segment.shmid =
        shmget(IPC_PRIVATE, size_t(x->image->bytes_per_line) * x->image->height, IPC_CREAT | 0600);
    if (x->segment.shmid < 0)
        return;
    void *const at = shmat(x->segment.shmid, nullptr, 0);
    // Marked for removal now: it goes once both sides have let it go.
    shmctl(x->segment.shmid, IPC_RMID, nullptr);
    if (at == reinterpret_cast<void *>(-1))
        return;
    x->segment.shmaddr = x->image->data = static_cast<char *>(at);
    x->segment.readOnly = False;
    if (!XShmAttach(x->display, &x->segment))
        return;
    // XShmAttach() only queues the request; this waits until the server has handled it.
    XSync(x->display, False);
    m_x = std::move(x);
}

// Defined here because unique_ptr can delete X only where X is complete.
ScreenWatch::~ScreenWatch() = default;

ScreenWatch::Pixels ScreenWatch::grab() const
{
    Pixels pixels;
    if (!m_x)
        return pixels;
    XImage *image = m_x->image;
    if (!XShmGetImage(m_x->display, DefaultRootWindow(m_x->display), image, 0, 0, AllPlanes))
        return pixels;
    pixels.resize(size_t(image->width) * image->height);
    // At 32 bits a pixel is read straight from the row, sparing a call for each. The mask clears
    // the top byte, which holds no colour.
    const bool direct = image->bits_per_pixel == 32;
    quint32 *out = pixels.data();
    for (int y = 0; y < image->height; ++y) {
        const auto *row =
            reinterpret_cast<const quint32 *>(image->data + qsizetype(y) * image->bytes_per_line);
        for (int x = 0; x < image->width; ++x)
            *out++ = quint32(direct ? row[x] : XGetPixel(image, x, y)) & 0xffffff;
    }
    return pixels;
}

bool ScreenWatch::alike(quint32 a, quint32 b)
{
    const int distance = std::abs(int(a >> 16 & 0xff) - int(b >> 16 & 0xff)) +
                         std::abs(int(a >> 8 & 0xff) - int(b >> 8 & 0xff)) +
                         std::abs(int(a & 0xff) - int(b & 0xff));
    // Against 0x000000, 0x141414 is alike (20 + 20 + 20 = 60) but 0x151414 is not (61).
    return distance <= 60;
}

qsizetype ScreenWatch::countDifferent(const Pixels &a, const Pixels &b)
{
    // An empty grab against a full one counts every pixel as different.
    if (a.size() != b.size())
        return qsizetype(std::max(a.size(), b.size()));
    qsizetype count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!alike(a[i], b[i]))
            ++count;
    }
    return count;
}

quint32 ScreenWatch::addedColour(const Pixels &a, const Pixels &b)
{
    std::unordered_map<quint32, qsizetype> counts;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        // Counted by exact value, so blended edge shades split into small entries and a solid
        // colour wins.
        if (!alike(a[i], b[i]))
            ++counts[b[i]];
    }
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto &x, const auto &y) { return x.second < y.second; });
    // 0 also stands for black, so the result alone doesn't tell that nothing differed.
    return most == counts.end() ? 0 : most->first;
}

qsizetype ScreenWatch::countLike(const Pixels &pixels, quint32 colour)
{
    return std::count_if(pixels.begin(), pixels.end(),
                         [colour](quint32 pixel) { return alike(pixel, colour); });
}
