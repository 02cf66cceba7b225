#include "APIRimcut.h"

#include "ClassCommon.h"
#include "GdiQt.h"
#include "NativeLibrary.h"
#include "Rimcut.h"
#include "WindowShape.h"

#include <QImage>
#include <QWidget>

namespace {

// The region library, found anew on every call (program folder first) so
// that a library that appears or goes away is followed; loaded once per path.
Dc2rgnFunc regionFunction()
{
    static NativeLibrary library;
    QString path = QStringLiteral("Rimcut.dll");
    if (!ClassCommon().DLLCheckReturn(path))
        return nullptr;
    if (!library.isLoaded() || library.path() != path)
        library.load(path);
    return library.isLoaded() ? library.resolveAs<Dc2rgnFunc>("dc2rgn") : nullptr;
}

// The region of the picture in the image, or 0. Every handle but the answer
// is gone on return.
QvHRGN regionOf(Dc2rgnFunc dc2rgn, const QImage &picture)
{
    const QvHBITMAP bitmap = GdiQt::bitmapFromImage(picture);
    if (!bitmap)
        return 0;
    QvHRGN region = 0;
    if (const QvHDC dc = qvCreateCompatibleDC(0)) {
        const QvHGDIOBJ previous = qvSelectObject(dc, bitmap);
        if (previous) {
            region = dc2rgn(dc);
            qvSelectObject(dc, previous);
        }
        qvDeleteDC(dc);
    }
    qvDeleteObject(bitmap);
    return region;
}

} // namespace

qint32 APIRimcut::SetFormRegion(QWidget *object)
{
    if (!object)
        return 0;
    const Dc2rgnFunc dc2rgn = regionFunction();
    QvHRGN region = 0;
    if (dc2rgn && !object->size().isEmpty()) {
        QImage picture(object->size(), QImage::Format_RGB32);
        picture.fill(Qt::black);
        object->render(&picture);
        region = regionOf(dc2rgn, picture);
    }
    if (!region) {
        object->clearMask();
        return 0;
    }
    const QRegion shape = GdiQt::toQRegion(region);
    qvDeleteObject(region);
    WindowShape::setRegion(object, shape);
    return 1;
}
