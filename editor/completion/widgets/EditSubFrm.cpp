/*
 * Shows a small tool window with three menus whose entries put text into the host's editing box.
 * The constructor builds the menus from InsertMenus and connects each one to its own click
 * handler. Men_Click decides which entries are enabled when a menu is about to open, and the
 * handlers test for a read-only document again before inserting. Colours and fonts go through
 * insertEditText(), special characters straight to the box. The window takes its stored place when
 * it is created and writes it back when it is closed.
 */
#include "EditSubFrm.h"

#include "BusyPointer.h"
#include "CompletionHost.h"
#include "EditControl.h"
#include "InsertMenus.h"
#include "StoredPlace.h"
#include "Twips.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

const StoredPlace Place(SettingId::ToolLeft, SettingId::ToolTop);
const char *const ItemNames[] = {"ToM", "Color", "nFont"};
constexpr int WidthTwips = 3800;

} // namespace

EditSubFrm::EditSubFrm(CompletionHost &host, const QString &mark, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_host(host)
{
    setObjectName(QStringLiteral("EditSubFrm"));
    const BusyPointer busy;
    setInstanceMark(mark);
    m_menuBar = new QMenuBar(this);
    // A native menu bar would leave this window on macOS and move to the top of the screen.
    m_menuBar->setNativeMenuBar(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_menuBar);
    for (int m = 0; m < 3; ++m) {
        m_men[m] = m_menuBar->addMenu(InsertMenus::title(m));
        m_men[m]->menuAction()->setObjectName(QStringLiteral("Men_%1").arg(m));
        const QStringList captions = InsertMenus::captions(m);
        for (int i = 0; i < captions.size(); ++i) {
            // The picker items start a column of their own; a one-column menu
            // shows that as a separator.
            if ((m == InsertMenus::Colours && i == InsertMenus::ColourPickerItem) ||
                (m == InsertMenus::Fonts && i == InsertMenus::FontPickerItem))
                m_men[m]->addSeparator();
            QAction *a = m_men[m]->addAction(captions.at(i));
            a->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(ItemNames[m])).arg(i));
            // Separators take up places in actions(), so an entry's position there can differ from
            // its index; the index is kept in the data instead.
            a->setData(i);
        }
        connect(m_men[m], &QMenu::aboutToShow, this, [this, m] { Men_Click(m); });
        connect(m_men[m], &QMenu::triggered, this, [this, m](QAction *a) {
            const int i = a->data().toInt();
            if (m == InsertMenus::SpecialCharacters)
                ToM_Click(i);
            else if (m == InsertMenus::Colours)
                Color_Click(i);
            else
                nFont_Click(i);
        });
    }
    setFixedWidth(Twips::toPixels(WidthTwips));
    adjustSize();
    move(Place.read());
    // No picker is set yet, so both picker entries start disabled; the next opening of the menu
    // enables them once their functions exist.
    Men_Click(InsertMenus::Colours);
    Men_Click(InsertMenus::Fonts);
}

EditSubFrm::~EditSubFrm() = default;

void EditSubFrm::setInstanceMark(const QString &mark)
{
    // Only the last three characters of the mark are shown: "12345" gives "(345)", and a shorter
    // mark appears whole.
    setWindowTitle(QStringLiteral("MenuBar for Quorvel (%1)").arg(mark.right(3)));
}

QMenu *EditSubFrm::menu(int position) const
{
    return position >= 0 && position < 3 ? m_men[std::size_t(position)] : nullptr;
}

QAction *EditSubFrm::item(int position, int index) const
{
    QMenu *m = menu(position);
    if (!m)
        return nullptr;
    for (QAction *a : m->actions()) {
        // A separator carries no data, which toInt() reads as 0, so without this test it could
        // pass for entry 0.
        if (!a->isSeparator() && a->data().toInt() == index)
            return a;
    }
    return nullptr;
}

void EditSubFrm::popUp(int position, const QPoint &globalPos)
{
    if (QMenu *m = menu(position))
        m->exec(globalPos);
}

void EditSubFrm::setColourPicker(ColourPicker picker)
{
    m_colourPicker = std::move(picker);
}

void EditSubFrm::setFontPicker(FontPicker picker)
{
    m_fontPicker = std::move(picker);
}

void EditSubFrm::setMenuPictures(const QPixmap &colourPicker, const QPixmap &font)
{
    item(InsertMenus::Colours, InsertMenus::ColourPickerItem)->setIcon(QIcon(colourPicker));
    // The loop stops before the picker entry, which keeps no picture.
    for (int i = 0; i < InsertMenus::FontPickerItem; ++i)
        item(InsertMenus::Fonts, i)->setIcon(QIcon(font));
}

void EditSubFrm::Men_Click(int index)
{
    const EditControl *box = m_host.completionBox();
    const bool writable = box && !m_host.isDocumentReadOnly();
    QMenu *m = menu(index);
    if (!m)
        return;
    for (QAction *a : m->actions()) {
        if (a->isSeparator())
            continue;
        const int i = a->data().toInt();
        // Font entries stay enabled in a read-only document, where a click ends in the beep and
        // message of refuseReadOnly(). The other menus need a writable box, and a picker entry
        // also needs its function.
        bool enabled = index == InsertMenus::Fonts || writable;
        if (index == InsertMenus::Colours && i == InsertMenus::ColourPickerItem)
            enabled = enabled && bool(m_colourPicker);
        if (index == InsertMenus::Fonts && i == InsertMenus::FontPickerItem)
            enabled = bool(m_fontPicker);
        a->setEnabled(enabled);
    }
}

// True when the insertion must not go ahead. A host without a box counts as read-only, so callers
// may use completionBox() unchecked after false.
bool EditSubFrm::refuseReadOnly()
{
    const EditControl *box = m_host.completionBox();
    if (box && !m_host.isDocumentReadOnly())
        return false;
    QApplication::beep();
    m_host.messageToStatusBar(QStringLiteral("読み取り専用で開かれています"));
    return true;
}

void EditSubFrm::insertSelected(const QString &text)
{
    // Empty text is dropped before the read-only test, so it causes neither beep nor message.
    if (!text.isEmpty() && !refuseReadOnly())
        m_host.insertEditText(text);
}

void EditSubFrm::ToM_Click(int index)
{
    const QString entity = InsertMenus::insertion(InsertMenus::SpecialCharacters, index);
    if (entity.isEmpty() || refuseReadOnly())
        return;
    // The caret ends behind the entity, nothing selected.
    m_host.completionBox()->setSelText(entity);
}

void EditSubFrm::Color_Click(int index)
{
    if (index != InsertMenus::ColourPickerItem) {
        insertSelected(InsertMenus::insertion(InsertMenus::Colours, index));
        return;
    }
    // Tested before the picker opens, so that nobody chooses a colour that cannot be inserted;
    // insertSelected() tests again for a change made in the meantime.
    if (!m_colourPicker || refuseReadOnly())
        return;
    insertSelected(m_colourPicker(m_host.completionBox()->selText()));
}

void EditSubFrm::nFont_Click(int index)
{
    if (index != InsertMenus::FontPickerItem) {
        insertSelected(InsertMenus::insertion(InsertMenus::Fonts, index));
        return;
    }
    if (!m_fontPicker || refuseReadOnly())
        return;
    // No value leaves the selection as it is, and so does an empty name, which insertSelected()
    // drops.
    if (const std::optional<QString> font = m_fontPicker(m_host.completionBox()->selText()))
        insertSelected(*font);
}

void EditSubFrm::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return gives the keyboard back to the box and leaves this window open, whereas Escape
        // closes it.
        if (EditControl *box = m_host.completionBox())
            box->setFocus();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void EditSubFrm::closeEvent(QCloseEvent *event)
{
    // The place is stored on closing only; destroying the window without closing it leaves the old
    // place in the settings.
    Place.write(pos());
    event->accept();
    emit unloaded();
}

void EditSubFrm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event comes on gaining activation as well as on losing it; only a loss while the window
    // is still visible is reported.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        emit deactivated();
}
