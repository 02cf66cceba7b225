/*
 * Turns the programs' requests into calls on Qt, ShellVerbs, the file system and the user
 * database. Pictures travel from ReadResource through resourcePath, pictureResource and
 * pictureFrom, and a failure on the way ends as an invalid QVariant. Sizes and positions arrive in
 * twips; MoveEx fits them in that unit and goes to pixels last. Nothing is kept between calls.
 */
#include "CommonShell.h"

#include "ProgramLauncher.h"
#include "ShellVerbs.h"
#include "StringResources.h"
#include "Twips.h"

#include "Folders.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

// The standard size of a large icon.
constexpr QSize IconSize(32, 32);

QPixmap pictureFrom(const QByteArray &data)
{
    QPixmap picture;
    if (data.isEmpty() || !picture.loadFromData(data))
        return QPixmap();
    return picture;
}

QVariant pictureResource(const QString &path)
{
    if (path.isEmpty())
        return QVariant();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QVariant();
    QPixmap picture = pictureFrom(file.readAll());
    return picture.isNull() ? QVariant() : QVariant::fromValue(picture);
}

QString stringResource(const QVariant &ID)
{
    bool isNumber = false;
    const int id = ID.toInt(&isNumber);
    return isNumber ? StringResources::text(id) : QString(QLatin1String(""));
}

// A single name of one folder entry: no separator, not "." or "..".
bool isPlainFileName(const QString &name)
{
    // A separator or ".." would lead out of the shortcut folder, and a NUL would end the name
    // early in the C calls.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

qint32 CommonShell::ConvPixelX(qint32 xTwip) const
{
    return Twips::toPixels(xTwip);
}

qint32 CommonShell::ConvPixelY(qint32 yTwip) const
{
    return Twips::toPixels(yTwip);
}

qint32 CommonShell::ConvTwipX(qint32 xPixel, bool *ok) const
{
    return Twips::fromPixels(xPixel, ok);
}

qint32 CommonShell::ConvTwipY(qint32 yPixel, bool *ok) const
{
    return Twips::fromPixels(yPixel, ok);
}

int CommonShell::ExecuteShow(const QString &File, int Moad, QWidget *hWnd, const QString &Parameter) const
{
    Q_UNUSED(hWnd);
    bool done = false;
    switch (Moad) {
    case 1:
        done = ShellVerbs::explore(File);
        break;
    case 2:
        done = ShellVerbs::properties(File);
        break;
    default:
        // A document takes no parameters, as with the shell's "open".
        if (ShellVerbs::isProgramFile(File))
            done = ShellVerbs::startProgram(File, ProgramLauncher::splitCommandLine(Parameter));
        else
            done = ShellVerbs::open(File);
        break;
    }
    return done ? ExecuteSucceeded : ExecuteFailed;
}

bool CommonShell::CreateShortcut(const QString &File, const QString &ShortcutDir,
                                 const QString &ShortcutMane) const
{
    // These checks come before the first change on disk. File itself may be missing, since a
    // symbolic link only stores a path.
    if (File.isEmpty() || !isPlainFileName(ShortcutMane) || !QFileInfo(ShortcutDir).isDir())
        return false;
    const QString folder = Folders::normalForm(ShortcutDir);
    const QString link = folder + QLatin1Char('/') + ShortcutMane;
    // The link is made under a fresh name and renamed over the old entry, so
    // that an existing shortcut is replaced in one step and a failure leaves
    // it as it was.
    const QString fresh =
        folder + QStringLiteral("/.qv-link-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A relative target would be looked up from the link's folder rather than the working
    // directory, so the path is made absolute.
    const QByteArray target = QFile::encodeName(QFileInfo(File).absoluteFilePath());
    const QByteArray freshName = QFile::encodeName(fresh);
    if (::symlink(target.constData(), freshName.constData()) != 0)
        return false;
    // Both names lie in one folder, so the rename stays within it. It fails, for example, where a
    // real folder holds the name, and the fresh link is then removed.
    if (std::rename(freshName.constData(), QFile::encodeName(link).constData()) != 0) {
        ::unlink(freshName.constData());
        return false;
    }
    return true;
}

QPixmap CommonShell::ConvertIcon(const QIcon &hIcon) const
{
    if (hIcon.isNull())
        return QPixmap();
    return hIcon.pixmap(IconSize);
}

QString CommonShell::resourcePath(const QVariant &ID, int RecType)
{
    static const char *const Kinds[] = {"bitmap", "icon", "cursor", "jpeg"};
    const QString id = ID.toString();
    if (RecType < 0 || RecType > 3 || id.isEmpty())
        return QString();
    // Both places are filled in one call, so a % in the ID is not taken for a marker; RecType 1
    // with ID 101 gives ":/quorvel/icon/101".
    return QStringLiteral(":/quorvel/%1/%2").arg(QLatin1String(Kinds[RecType]), id);
}

QVariant CommonShell::ReadResource(const QVariant &ID, int RecType) const
{
    // The "JPEG" data is loaded from memory like the other pictures: no
    // temporary file, so nothing is left behind and no other process can
    // swap the file between writing and loading.
    if (RecType >= 0 && RecType <= 3)
        return pictureResource(resourcePath(ID, RecType));
    return stringResource(ID);
}

void CommonShell::ShowModalWindow(QDialog *ChildWindow, QWidget *ParentWindow) const
{
    if (!ChildWindow)
        return;
    QWidget *owner = ParentWindow ? ParentWindow->window() : nullptr;
    const Qt::WindowFlags flags = (ChildWindow->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog;
    // setParent hides the widget and may rebuild its native window, so it is skipped for a dialog
    // that already stands alone under the right owner.
    if (ChildWindow->parentWidget() != owner || !ChildWindow->isWindow())
        ChildWindow->setParent(owner, flags);
    // exec blocks in its own event loop until the dialog closes; owner is used afterwards and must
    // live that long.
    ChildWindow->exec();
    if (owner) {
        owner->raise();
        owner->activateWindow();
    }
}

void CommonShell::FormAllControlsRefresh(QWidget *ParentForm) const
{
    if (!ParentForm)
        return;
    // The search is recursive, so controls nested in frames are painted too, at once rather than
    // through the event loop.
    for (QWidget *control : ParentForm->findChildren<QWidget *>()) {
        // Windows owned by the form are not its controls.
        if (!control->isWindow())
            control->repaint();
    }
    ParentForm->repaint();
}

// Fits the box in twips, then converts. In a container 800 pixels wide (12000 twips), a box 4500
// wide asked for at 10000 starts at 7500, which is pixel 500, and its 300 pixels end at the edge.
void CommonShell::MoveEx(QWidget *OwnerForm, QWidget *objMove, qint32 PosLeft, qint32 PosTop, qint32 PosRight,
                         qint32 PosBottom) const
{
    if (!OwnerForm)
        return;
    QWidget *box = objMove ? objMove : OwnerForm->window();
    // Without a screen this stays -1 by -1, and fitInside then answers 0 for a box of positive
    // size.
    QSize containerPixels;
    if (objMove) {
        containerPixels = OwnerForm->size();
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        containerPixels = screen->geometry().size();
    }
    const qint32 left = Twips::fitInside(PosLeft, PosRight, ConvTwipX(containerPixels.width()));
    const qint32 top = Twips::fitInside(PosTop, PosBottom, ConvTwipY(containerPixels.height()));
    const QRect target(ConvPixelX(left), ConvPixelY(top), ConvPixelX(PosRight), ConvPixelY(PosBottom));
    if (box->isWindow()) {
        // A window's size in twips includes its frame, as its position does.
        const QSize frame = box->frameGeometry().size() - box->geometry().size();
        box->move(target.topLeft());
        box->resize(target.size() - frame);
    } else {
        // A child is placed relative to its own parent, so the limits worked out above fit when
        // OwnerForm is that parent.
        box->setGeometry(target);
    }
}

bool CommonShell::TextBoxSetSel(QWidget *TextBox) const
{
    // A null TextBox fails every cast and ends at false, as does a combo box without a line edit.
    if (auto *line = qobject_cast<QLineEdit *>(TextBox)) {
        line->selectAll();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(TextBox)) {
        plain->selectAll();
    } else if (auto *rich = qobject_cast<QTextEdit *>(TextBox)) {
        rich->selectAll();
    } else if (auto *combo = qobject_cast<QComboBox *>(TextBox); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(TextBox)) {
        spin->selectAll();
    } else {
        return false;
    }
    return true;
}

int CommonShell::GetOSType() const
{
    return 6;
}

QString CommonShell::GetUserName() const
{
    // sysconf answers -1 when the system names no limit; 16384 bytes are then the first try,
    // doubled below for as long as the entry does not fit.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry;
    passwd *found = nullptr;
    int error;
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // An unknown user is no error to getpwuid_r: it answers 0 and leaves found null.
    if (error != 0 || !found || !found->pw_name)
        return QString(QLatin1String(""));
    return QString::fromLocal8Bit(found->pw_name);
}
