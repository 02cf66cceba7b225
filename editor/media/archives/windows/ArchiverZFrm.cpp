/*
 * Packs one file or folder into an archive or a self-extracting program. Item() shows the chosen
 * item and proposes a name; the compress button then leads, by the position in the format list, to
 * create() or createSelfExtractor(). Both use targetName() and CheckOverwrite() to ask before an
 * existing file is replaced, and both accept the window on success or show the archiver's message
 * and leave it open. The chosen format is stored when the window closes and restored by the
 * constructor.
 */
#include "ArchiverZFrm.h"

#include "BusyPointer.h"
#include "ClassArchiver.h"
#include "ClassCommon.h"
#include "DirectoryTree.h"
#include "DLLModule.h"
#include "Folders.h"
#include "HotButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

ArchiverZFrm::ArchiverZFrm(QWidget *parent)
    : ArchiveWindowBase(QStringLiteral("/AC "), QStringLiteral("圧縮先"), parent),
      m_text1(new QPlainTextEdit(this)), m_text2(new QLineEdit(this)), m_combo1(new QComboBox(this))
{
    setObjectName(QStringLiteral("ArchiverZFrm"));
    resize(440, 500);
    m_text1->setReadOnly(true);
    m_text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text1->setFixedHeight(72);
    // Tab stops every 48 dialog units (a quarter of the average character width each).
    m_text1->setTabStopDistance(48.0 * m_text1->fontMetrics().averageCharWidth() / 4.0);

    // The order matters: positions 0 to 3 are turned into archive kinds by adding 1, positions 4
    // and 5 are the self-extracting forms, and the position itself is what the settings store.
    m_combo1->addItems({QStringLiteral("LHA書庫"), QStringLiteral("ZIP書庫"), QStringLiteral("CAB書庫"),
                        QStringLiteral("RAR書庫"), QStringLiteral("LHA自己解凍型書庫"),
                        QStringLiteral("CAB自己解凍型書庫")});
    bool ok = false;
    // An empty or non-numeric setting leaves ok false and so also selects the first entry.
    const int index = setting(SettingId::ARC_ARC_INDEX).trimmed().toInt(&ok);
    // A stored position outside the list selects its first entry.
    m_combo1->setCurrentIndex(ok && index >= 0 && index < m_combo1->count() ? index : 0);

    // Fills m_buttons, which the following lines and later Item() rely on.
    QHBoxLayout *buttons = buttonRow(
        {QStringLiteral("圧縮(&A)"), QStringLiteral("中止(&C)")}, [this](int i) { HotButton1_Click(i); },
        m_buttons.data());
    m_buttons[0]->setBold(true);
    m_buttons[0]->setDefault2(true);
    m_buttons[1]->setCancel2(true);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("書庫名："), m_text2);
    form->addRow(QStringLiteral("圧縮形式："), m_combo1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text1);
    layout->addLayout(form);
    layout->addWidget(Label1());
    layout->addWidget(DirectoryTree1(), 1);
    layout->addLayout(buttons);
    // The list's drop-down part follows the box's width, which only the
    // layout decides.
    m_combo1->installEventFilter(this);
    loadDestination();
}

// Remembers the item for packing and describes it in the text box. For a missing item, compressing
// is disabled and no name is proposed.
void ArchiverZFrm::Item(const QString &Item)
{
    const ClassCommon common;
    const BusyPointer busy;
    m_item = Item;
    QString text = QStringLiteral("選択ｱｲﾃﾑ：\t") + common.CFile2(Item) + kCrLf;
    if (common.PathExists(Item)) {
        text += QStringLiteral("種類：\t") + common.GetFileType(Item) + kCrLf + QStringLiteral("ｻｲｽﾞ：\t") +
                common.GetFileSizeFormat(Item);
        // An item without a file name of its own takes its name from CRoot() instead, so the name
        // box is not left blank for it.
        QString name = common.CFile(Item, 1);
        if (name.isEmpty())
            name = common.CRoot(Item, 1);
        m_text2->setText(name);
        setWindowTitle(common.IsFileAttribute(Item, CommonPaths::FileAttributeDirectory)
                           ? QStringLiteral("ﾌｫﾙﾀﾞの圧縮")
                           : QStringLiteral("ﾌｧｲﾙの圧縮"));
    } else {
        m_buttons[0]->setEnabled(false);
        text += QStringLiteral("選択ｱｲﾃﾑは存在しません");
        setWindowTitle(QStringLiteral("???の圧縮"));
    }
    // The text is put together with CR LF, while the text box is given plain line feeds.
    m_text1->setPlainText(QString(text).replace(kCrLf, QStringLiteral("\n")));
}

// Runs after Item() has decided whether compressing is possible, so the focus goes to a button
// that can be used.
void ArchiverZFrm::showEvent(QShowEvent *event)
{
    ArchiveWindowBase::showEvent(event);
    HotButton *target = m_buttons[0]->isEnabled() ? m_buttons[0] : m_buttons[1];
    target->innerButton()->setFocus();
}

// Only reacts to the format box being resized and passes the event on to the base class, so the
// box still handles it.
bool ArchiverZFrm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_combo1 && event->type() == QEvent::Resize)
        DLLModule::ResizeDDlistComboBox(m_combo1, ClassCommon().ConvTwipX(m_combo1->width()) * 12 / 10,
                                        QStringLiteral("width"));
    return ArchiveWindowBase::eventFilter(watched, event);
}

// Called by the base class's done(), so the format is remembered after a cancel too.
void ArchiverZFrm::saveSettings()
{
    ArchiveWindowBase::saveSettings();
    setSetting(SettingId::ARC_ARC_INDEX, QString::number(m_combo1->currentIndex()));
}

// Gives the file name the archive will have. With "zip", the typed name "photos" becomes
// "photos.zip" and "photos.ZIP" stays as it is. With nothing typed, an item "a.txt" gives
// "a.txt.zip".
QString ArchiverZFrm::targetName(const QString &extension) const
{
    const ClassCommon common;
    const QString suffix = QLatin1Char('.') + extension;
    QString name = m_text2->text();
    if (name.isEmpty()) {
        // As the archiver names it: the item's own name, its extension kept.
        name = common.CFile(m_item, 0);
        if (name.isEmpty())
            name = common.CRoot(m_item, 1);
        return name + suffix;
    }
    return name.endsWith(suffix, Qt::CaseInsensitive) ? name : name + suffix;
}

// True when the target is free or the user agrees to replace it. It only asks; nothing is deleted
// or written here.
bool ArchiverZFrm::CheckOverwrite(const QString &extension)
{
    const QString target =
        ClassCommon().AppPath(DirectoryTree1()->Path()) + QLatin1Char('/') + targetName(extension);
    if (!ClassCommon().PathExists(target))
        return true;
    return ask(QStringLiteral("圧縮先が存在します") + kCrLf + QStringLiteral("ﾌｧｲﾙを上書きしますか?"),
               MessageIcon::Warning, MessageButtons::YesNo, MessageAnswer::Yes) == MessageAnswer::Yes;
}

void ArchiverZFrm::HotButton1_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    // Both ways of packing build their target path from this folder, so an empty one is refused
    // before either starts.
    if (DirectoryTree1()->Path().isEmpty()) {
        ask(QStringLiteral("圧縮先のﾌｫﾙﾀﾞが選択されていません"), MessageIcon::Warning);
        return;
    }
    const int position = m_combo1->currentIndex();
    if (position >= 0 && position <= 3)
        create();
    else
        createSelfExtractor(position == 5 ? 3 : 1);
}

void ArchiverZFrm::create()
{
    ClassArchiver archiver;
    // Position 1, ZIP, becomes kind 2, the same numbering that ArchiverFrm uses for its captions.
    const qint32 kind = m_combo1->currentIndex() + 1;
    // Asked before the archiver starts, so a refusal leaves the existing file untouched.
    if (!CheckOverwrite(archiver.DefExt(kind)))
        return;
    archiver.setProgress(progress(QStringLiteral("圧縮しています...")));
    // The name goes in as typed; targetName() follows the archiver's naming so that the question
    // above was about the same file.
    const bool done = archiver.Archive(this, m_item, DirectoryTree1()->Path(), m_text2->text(), kind,
                                       QStringLiteral("*.*"));
    endProgress();
    if (done)
        accept();
    else
        ask(archiver.ErrorMessage(), MessageIcon::Critical);
}

// Works in two steps: it gets an archive of the wanted kind, then has ChangeZArchive() turn it
// into a program in the chosen folder. An item that already is such an archive is used directly
// and the first step is skipped.
void ArchiverZFrm::createSelfExtractor(qint32 kind)
{
    ClassArchiver archiver;
    QString source = m_item;
    // The temporary archive lives in a private folder of its own, removed
    // with everything in it whatever happens.
    std::unique_ptr<QTemporaryDir> temporary;
    if (archiver.IsArchive(m_item, false, 1) != kind) {
        // Qt replaces the six X characters with random ones, so several runs do not share a
        // folder. The pointer is declared outside this block because the folder must last until
        // ChangeZArchive() has finished.
        temporary =
            std::make_unique<QTemporaryDir>(Folders::temporaryFolder() + QStringLiteral("/sfx-XXXXXX"));
        archiver.setProgress(progress(QStringLiteral("圧縮しています...")));
        const bool packed =
            temporary->isValid() &&
            archiver.Archive(this, m_item, temporary->path(), m_text2->text(), kind, QStringLiteral("*.*"));
        endProgress();
        if (!packed) {
            ask(temporary->isValid() ? archiver.ErrorMessage() : QStringLiteral("ﾌｫﾙﾀﾞの作成に失敗しました"),
                MessageIcon::Critical);
            return;
        }
        // Must give the very name under which the archiver just stored the file, hence the
        // extension of kind and not that of the program.
        source = temporary->path() + QLatin1Char('/') + targetName(archiver.DefExt(kind));
    }
    const QString extension = ClassArchiver::selfExtractorExtension();
    // Concerns the finished program, not the temporary archive. A refusal returns to the open
    // window, and the temporary folder goes away with this function.
    if (!CheckOverwrite(extension))
        return;
    if (archiver.ChangeZArchive(this, source, DirectoryTree1()->Path(), targetName(extension)))
        accept();
    else
        ask(archiver.ErrorMessage(), MessageIcon::Critical);
}
