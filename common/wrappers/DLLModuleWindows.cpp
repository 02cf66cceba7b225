/*
 * Carries out window, combo box, list, icon, process and version calls on Qt widgets and helper
 * classes. Calls that take a general widget cast it to the type they need and give a fixed answer
 * when it does not fit. Sizes arriving in twips pass through ClassCommon before they reach Qt, and
 * both icon drawing calls share one helper that paints into the picture box's lasting image.
 */
#include "DLLModule.h"

#include "ClassCommon.h"
#include "ComboExtendedUI.h"
#include "PictureBox.h"
#include "ProcessList.h"
#include "VersionRecord.h"
#include "WindowShape.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <cstdlib>

namespace {

// Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. The top byte is
// ignored.
QColor fromColorValue(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// The reverse of fromColorValue; alpha is dropped. The result lies in 0..0xFFFFFF, so it cannot be
// mistaken for the -1 that SetProgressColor answers for a wrong widget.
qint32 toColorValue(const QColor &color)
{
    return qint32(color.red() | color.green() << 8 | color.blue() << 16);
}

void drawIcon(PictureBox *box, const QIcon &icon, int x, int y)
{
    if (!box)
        return;
    // Clearing comes first because it also grows the image to the box's size, and it happens for a
    // null icon too, which leaves the box empty.
    box->clear();
    if (!icon.isNull()) {
        // Standard icons are 32 × 32 pixels.
        QPainter painter(&box->canvas());
        icon.paint(&painter, QRect(x, y, 32, 32));
    }
    box->update();
}

QStyle::StandardPixmap standardIcon(int systemIcon, bool *known)
{
    *known = true;
    switch (systemIcon) {
    case DLLModule::IDI_HAND:
        return QStyle::SP_MessageBoxCritical;
    case DLLModule::IDI_QUESTION:
        return QStyle::SP_MessageBoxQuestion;
    case DLLModule::IDI_EXCLAMATION:
        return QStyle::SP_MessageBoxWarning;
    case DLLModule::IDI_ASTERISK:
        return QStyle::SP_MessageBoxInformation;
    case DLLModule::IDI_APPLICATION:
        return QStyle::SP_DesktopIcon;
    default:
        *known = false;
        // Only fills the return value; callers must look at known first.
        return QStyle::SP_CustomBase;
    }
}

} // namespace

namespace DLLModule {

int SetRedraw(QWidget *window, int flag)
{
    // Switching updates back on makes Qt repaint the widget, so nothing drawn meanwhile is lost
    // from view.
    if (window)
        window->setUpdatesEnabled(std::abs(flag) != 0);
    return 0;
}

qint32 SetProgressColor(QWidget *progressBar, qint32 color, const QString &which)
{
    auto *bar = qobject_cast<QProgressBar *>(progressBar);
    if (!bar)
        return -1;
    const QPalette::ColorRole role = which == QLatin1String("back") ? QPalette::Base : QPalette::Highlight;
    QPalette palette = bar->palette();
    // Read before the palette changes, so that a caller can put the old colour back later.
    const qint32 previous = toColorValue(palette.color(role));
    palette.setColor(role, fromColorValue(color));
    bar->setPalette(palette);
    return previous;
}

int SetWindowRectRgn(QWidget *window, qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    if (!window)
        return 0;
    const ClassCommon c1;
    const QPoint from(c1.ConvPixelX(left), c1.ConvPixelY(top));
    const QPoint to(c1.ConvPixelX(right), c1.ConvPixelY(bottom));
    // Built from a size, not from two corners, because a QRect's corner form would include the
    // right and bottom edge. Edges at pixels 10 and 30 give a width of 20, covering 10 to 29.
    // Edges that are equal or reversed give an empty region, which hides the whole window.
    WindowShape::setRegion(window, QRegion(QRect(from, QSize(to.x() - from.x(), to.y() - from.y()))));
    return 1;
}

bool SetFormTopMost(QWidget *form, int insertAfter)
{
    if (!form)
        return false;
    QWidget *window = form->window();
    const bool onTop = insertAfter == HWND_TOPMOST;
    // Skipped when the flag already fits, which spares the window being hidden and shown again.
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        // Changing the flag takes the window down; it comes back where it was.
        const QRect geometry = window->geometry();
        window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        window->setGeometry(geometry);
    }
    // The attribute is set just for this show() and then put back, so later shows activate the
    // window or not as they did before.
    const bool wasQuiet = window->testAttribute(Qt::WA_ShowWithoutActivating);
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, wasQuiet);
    return true;
}

int SendSysCommand(QWidget *window, int command)
{
    if (!window)
        return 0;
    // Commands act on the top-level window, also when a child widget is passed.
    QWidget *top = window->window();
    switch (command) {
    case SC_RESTORE:
        top->showNormal();
        top->raise();
        break;
    case SC_MINIMIZE:
        top->showMinimized();
        break;
    case SC_MAXIMIZE:
        top->showMaximized();
        break;
    case SC_CLOSE:
        top->close();
        break;
    default:
        break;
    }
    return 0;
}

bool SetSysAnimation(int, int)
{
    return true;
}

int SetComboExtendedUI(QWidget *combo, int flag)
{
    if (auto *box = qobject_cast<QComboBox *>(combo))
        ComboExtendedUI::set(box, flag != 0);
    return 0;
}

int SetComboItemHeight(QWidget *combo, qint32 heightTwips)
{
    auto *box = qobject_cast<QComboBox *>(combo);
    const int pixels = ClassCommon().ConvPixelY(heightTwips);
    // The limits apply to the converted pixel height, not to the twips passed in.
    if (!box || pixels < 1 || pixels > 255)
        return -1;
    box->setFixedHeight(pixels);
    return 0;
}

bool ResizeDDlistComboBox(QWidget *combo, qint32 sizeTwips, const QString &word)
{
    auto *box = qobject_cast<QComboBox *>(combo);
    if (!box)
        return true;
    const ClassCommon c1;
    if (word == QLatin1String("height")) {
        // sizeHintForRow answers -1 for a list without rows; the lower limit of 1 keeps the
        // division below valid.
        const int rowHeight = qMax(1, box->view()->sizeHintForRow(0));
        // The size includes the field, so its height comes off first. With 200 pixels in all, a
        // field of 20 and rows of 16, 180 / 16 shows 11 rows. At least one row stays visible even
        // when the size is smaller than the field.
        const int listHeight = c1.ConvPixelY(sizeTwips) - box->height();
        box->setMaxVisibleItems(qMax(1, listHeight / rowHeight));
    } else {
        // This is a lower limit for the list's width.
        box->view()->setMinimumWidth(c1.ConvPixelX(sizeTwips));
    }
    return true;
}

bool ListBoxItemFromPoint(QWidget *list, qint32 xTwips, qint32 yTwips, int &index)
{
    auto *view = qobject_cast<QAbstractItemView *>(list);
    if (!view)
        return false;
    const ClassCommon c1;
    const QModelIndex hit = view->indexAt(QPoint(c1.ConvPixelX(xTwips), c1.ConvPixelY(yTwips)));
    // index is written only after this check, so the caller's value survives a miss.
    if (!hit.isValid())
        return false;
    index = hit.row() & 0x7FFF;
    return true;
}

void SetListViewHeaderFlat(QWidget *listView, bool flat)
{
    QHeaderView *header = nullptr;
    if (auto *tree = qobject_cast<QTreeView *>(listView))
        header = tree->header();
    else if (auto *table = qobject_cast<QTableView *>(listView))
        header = table->horizontalHeader();
    // Stays null for views other than trees and tables, which are then left alone.
    if (header)
        header->setSectionsClickable(!flat);
}

QIcon GetFileIconHandle(const QString &path, int &, bool associated)
{
    const ClassCommon c1;
    if (!c1.PathExists(path))
        return QIcon();
    const QFileInfo info(path);
    // Folders and files that Qt cannot read as a picture skip this step and get the icon of their
    // type.
    if (!associated && info.isFile() && !QImageReader::imageFormat(path).isEmpty()) {
        const QIcon stored(path);
        if (!stored.isNull())
            return stored;
    }
    return QFileIconProvider().icon(info);
}

void DrawIconOnPicture(PictureBox *box, const QIcon &icon, int x, int y)
{
    drawIcon(box, icon, x, y);
}

void DrawSystemIcon(PictureBox *box, int systemIcon, int x, int y)
{
    bool known = false;
    const QStyle::StandardPixmap which = standardIcon(systemIcon, &known);
    // An unknown number passes a null icon on, so the box is still cleared.
    drawIcon(box, known ? QApplication::style()->standardIcon(which) : QIcon(), x, y);
}

int CountProcessesByPath(const QString &programName)
{
    // A slash decides between the full path and the bare file name, so a relative path such as
    // "bin/tool" is also compared as a path.
    if (programName.contains(QLatin1Char('/')))
        return ProcessList::countByPath(programName);
    return ProcessList::countByFileName(programName);
}

QString GetFileVersionString(const QString &path, const QString &defaultText)
{
    const std::optional<VersionRecord> record = VersionRecord::read(path);
    const QString version = record ? record->fileVersionText() : QString();
    // The default covers both a missing record and a record whose version text is empty.
    return version.isEmpty() ? defaultText : version;
}

} // namespace DLLModule
