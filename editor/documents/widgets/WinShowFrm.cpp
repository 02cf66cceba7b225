/*
 * Builds one row for each logged editor that still answers, then acts on the chosen row. The
 * constructor fills the list once through addRows, which asks every other slot over the link
 * folder and drops those that are gone. Choosing a row goes through switchTo, which asks that
 * editor again before raising it. The outcome is kept in m_raisedOther, which done reads as the
 * dialog closes to decide whether the owner window has to come forward instead.
 */
#include "WinShowFrm.h"

#include "CommonPaths.h"
#include "DLLModule.h"
#include "EditorLink.h"
#include "HotButton.h"
#include "VbRuntime.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int SlotRole = Qt::UserRole;

// The number is padded with zeros to three digits, so slot 7 without a document gives "Win No
// #007".
QString defaultDocument(int number)
{
    return QStringLiteral("Win No #%1").arg(number, 3, 10, QLatin1Char('0'));
}

} // namespace

WinShowFrm::WinShowFrm(const QList<Slot> &entries, const Self &self, QWidget *parent)
    : QDialog(parent), m_self(self)
{
    setWindowTitle(QStringLiteral("ｳｨﾝﾄﾞｳの呼び出し ") + self.programTitle);
    auto *layout = new QVBoxLayout(this);
    m_winList = new QTreeWidget(this);
    m_winList->setRootIsDecorated(false);
    m_winList->setHeaderLabels({QStringLiteral("Title"), QStringLiteral("hWnd"), QStringLiteral("Caption")});
    m_winList->setIconSize(QSize(12, 12));
    DLLModule::SetListViewHeaderFlat(m_winList, true);
    layout->addWidget(m_winList);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[] = {QStringLiteral("&SetFocus"), QStringLiteral("&CANCEL")};
    for (int i = 0; i < 2; ++i) {
        m_buttons[i] = new HotButton(this);
        m_buttons[i]->setCaption(captions[i]);
        m_buttons[i]->setMinimumSize(90, 26);
        buttons->addWidget(m_buttons[i]);
        connect(m_buttons[i], &HotButton::Click, this, [this, i] { HotButton1_Click(i); });
    }
    m_buttons[0]->setDefault2(true);
    m_buttons[1]->setCancel2(true);
    layout->addLayout(buttons);
    connect(m_winList, &QTreeWidget::itemDoubleClicked, this, [this] { HotButton1_Click(0); });
    resize(480, 240);
    addRows(entries);
}

QString WinShowFrm::rowTitle(int number, const QString &document, bool own)
{
    const QString name = CommonPaths().CFile(VbRuntime::Trim(document), 0);
    return QString::number(number) + QStringLiteral(" : ") + name +
           (own ? QStringLiteral("(Me)") : QString());
}

void WinShowFrm::addRows(const QList<Slot> &entries)
{
    const QIcon picture(QApplication::windowIcon().pixmap(12, 12));
    for (const Slot &slot : entries) {
        // An empty or non-numeric handle converts to 0, so an unused slot is skipped before anyone
        // is asked.
        const qint64 handle = slot.handle.trimmed().toLongLong();
        if (handle == 0)
            continue;
        QString caption;
        // This editor's own caption is taken from m_self, so it does not have to ask itself
        // through the link.
        if (slot.number == m_self.number) {
            caption = m_self.caption;
        } else if (const auto peer = EditorLink::ask(m_self.linkFolder, slot.number)) {
            // Another editor now answers at this number: the logged handle
            // belongs to one that is gone.
            if (peer->handle == handle)
                caption = peer->caption;
        }
        // Cuts the caption at its first null character. Without one, indexOf gives -1 and left(-1)
        // keeps the whole text.
        caption = caption.left(caption.indexOf(QChar(0)));
        if (caption.isEmpty())
            continue;
        const QString document = slot.document.isEmpty() ? defaultDocument(slot.number) : slot.document;
        auto *row = new QTreeWidgetItem(m_winList);
        row->setText(0, rowTitle(slot.number, document, handle == m_self.handle));
        row->setText(1, QString::number(handle));
        row->setText(2, caption);
        row->setIcon(0, picture);
        // The slot number is stored beside the visible texts because switchTo needs it to reach
        // the editor again.
        row->setData(0, SlotRole, slot.number);
    }
    for (int column = 0; column < 3; ++column)
        m_winList->resizeColumnToContents(column);
}

void WinShowFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The zero timer moves the focus once control is back in the event loop, after the show event
    // has been handled.
    QTimer::singleShot(0, this, [this] { m_winList->setFocus(); });
}

void WinShowFrm::HotButton1_Click(int index)
{
    if (index == 0)
        switchTo();
    else
        reject();
}

void WinShowFrm::switchTo()
{
    const QTreeWidgetItem *row = m_winList->currentItem();
    if (m_winList->topLevelItemCount() == 0 || !row || !row->isSelected() || row->text(1).isEmpty()) {
        QApplication::beep();
        return;
    }
    const qint64 handle = row->text(1).toLongLong();
    // For this editor's own row nothing else is raised; with the flag false, done brings the owner
    // window forward.
    if (handle == m_self.handle) {
        m_raisedOther = false;
        accept();
        return;
    }
    const int number = row->data(0, SlotRole).toInt();
    // The placement query of the original: an editor that no longer
    // answers cannot be brought forward.
    const auto peer = EditorLink::ask(m_self.linkFolder, number);
    // The editor may have closed, or another may have taken its number, since the list was filled.
    // The dialog then beeps and stays open for another choice.
    if (!peer || peer->handle != handle) {
        QApplication::beep();
        return;
    }
    // This has to be set before accept, because accept runs done, which reads it.
    m_raisedOther = EditorLink::bringToFront(m_self.linkFolder, number);
    accept();
}

void WinShowFrm::done(int result)
{
    QDialog::done(result);
    if (!m_raisedOther && parentWidget()) {
        QWidget *owner = parentWidget()->window();
        owner->raise();
        owner->activateWindow();
    }
}
