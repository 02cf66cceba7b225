/*
 * Shows a folder's files, previews the chosen one and composes a reference to it relative to a
 * base document. A folder or kind change ends in Dir_ChangeDirectory, which refills the list and
 * selects its first row; that selection runs FileView_ItemClick, which loads the preview and calls
 * Opt1_Click. Opt1_Click gathers the window's state into a PathComposer::Input and writes the
 * result to m_text[2]. Text_Change then switches OK on or off by that text. The variables of the
 * window have to be set before IniSet, and the result is taken over only by OK.
 */
#include "PathFrm.h"

#include "BusyPointer.h"
#include "ClassResizePic.h"
#include "ClassSusie.h"
#include "CommonPaths.h"
#include "DirectoryTree.h"
#include "DLLModule.h"
#include "PathFileKinds.h"
#include "PictureBox.h"
#include "SettingsFile.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The preview box, in twips.
constexpr int PreviewWidth = 1700;
constexpr int PreviewHeight = 1600;

// Indexed by option number, which is also the PathComposer value: entries 2 and 3 are the
// separators, the others the forms. Reordering this array alone would put captions on the wrong
// buttons.
const char16_t *const OptionCaptions[] = {u"絶対ﾊﾟｽ",    u"相対ﾊﾟｽ", u"&\\",     u"&/",
                                          u"ﾌｧｲﾙ名のみ", u"http://", u"file:///"};

} // namespace

PathFrm::PathFrm(QWidget *parent) : QDialog(parent), m_susie(std::make_unique<ClassSusie>())
{
    setObjectName(QStringLiteral("PathFrm"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();

    // Form_Load: flat header, the kinds, and the plug-ins of the configured folder.
    DLLModule::SetListViewHeaderFlat(m_fileView, true);
    {
        // buildControls has already connected the combo box, so without the blocker filling it
        // would list a folder before IniSet has set the window up.
        const QSignalBlocker blocker(m_combo1);
        m_combo1->addItems(PathFileKinds::entries());
        m_combo1->setCurrentIndex(-1);
    }
    m_susie->setLoadDirectory(SettingsFile::editor().read(SettingId::Susie_Plugin_LoadDirectory));
}

// Defined here, where ClassSusie.h is included, because the header only forward-declares
// ClassSusie and unique_ptr needs the complete type to delete it.
PathFrm::~PathFrm() = default;

QString PathFrm::pluginFolder() const
{
    return m_susie->LoadDirectory();
}

void PathFrm::buildControls()
{
    m_dir = new DirectoryTree(this);
    m_dir->setObjectName(QStringLiteral("Dir"));
    m_combo1 = new QComboBox(this);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_fileView = new QTreeWidget(this);
    m_fileView->setObjectName(QStringLiteral("FileView"));
    m_fileView->setColumnCount(3);
    m_fileView->setHeaderLabels(
        {QStringLiteral("FileName"), QStringLiteral("FileType"), QStringLiteral("FileSize")});
    m_fileView->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    m_fileView->setRootIsDecorated(false);
    m_fileView->setUniformRowHeights(true);
    // The size column is as wide as its longest size and stays in view; the
    // name column takes what is left.
    QHeaderView *header = m_fileView->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_fileView->setColumnWidth(1, 140);
    auto *files = new QVBoxLayout;
    files->addWidget(m_combo1);
    files->addWidget(m_fileView, 1);
    auto *upper = new QHBoxLayout;
    upper->addWidget(m_dir, 2);
    upper->addLayout(files, 3);

    // Both preview frames share one place; at most one shows.
    auto *previews = new QGridLayout;
    const char16_t *frameCaptions[] = {u"ｲﾒｰｼﾞ", u"ﾌｧｲﾙ"};
    for (int i = 0; i < 2; ++i) {
        m_fr[i] = new QGroupBox(QString::fromUtf16(frameCaptions[i]), this);
        m_fr[i]->setObjectName(QStringLiteral("Fr%1").arg(i));
        m_fr[i]->setFixedSize(Twips::toPixels(PreviewWidth) + 20, Twips::toPixels(PreviewHeight) + 44);
        m_fr[i]->hide();
        previews->addWidget(m_fr[i], 0, 0);
    }
    m_label5 = new QLabel(m_fr[0]);
    m_label5->setObjectName(QStringLiteral("Label5"));
    m_label5->setGeometry(8, 16, m_fr[0]->width() - 16, 16);
    m_pic1 = new QLabel(m_fr[0]);
    m_pic1->setObjectName(QStringLiteral("Pic1"));
    m_pic1->move(10, 36);
    m_shape1 = new QFrame(m_fr[0]);
    m_shape1->setFrameShape(QFrame::Box);
    m_shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pic2 = new PictureBox(m_fr[1]);
    m_pic2->setObjectName(QStringLiteral("Pic2"));
    m_pic2->setGeometry(10, 20, m_fr[1]->width() - 20, m_fr[1]->height() - 30);
    auto *previewBox = new QWidget(this);
    previewBox->setLayout(previews);
    // The fixed size keeps the place of the preview free while both frames are hidden, so the
    // options and fields beside it do not move.
    previewBox->setFixedSize(m_fr[0]->size() + QSize(20, 20));

    m_frame2 = new QGroupBox(QStringLiteral("戻り型"), this);
    m_frame3 = new QGroupBox(QStringLiteral("ﾊﾟｽ区切り"), this);
    auto *formLayout = new QVBoxLayout(m_frame2);
    auto *separatorLayout = new QVBoxLayout(m_frame3);
    auto *forms = new QButtonGroup(this);
    auto *separators = new QButtonGroup(this);
    // Forms first, then the separators 2 and 3, so each layout gets its buttons in display order.
    // The two groups keep one form and one separator checked independently of each other.
    for (int i : {0, 1, 4, 5, 6, 2, 3}) {
        const bool separator = i == PathComposer::Backslash || i == PathComposer::Slash;
        m_opt1[i] = new QRadioButton(QString::fromUtf16(OptionCaptions[i]), separator ? m_frame3 : m_frame2);
        m_opt1[i]->setObjectName(QStringLiteral("Opt1_%1").arg(i));
        (separator ? separators : forms)->addButton(m_opt1[i], i);
        (separator ? separatorLayout : formLayout)->addWidget(m_opt1[i]);
        // A switch makes two buttons toggle, the old one off and the new one on. Reacting only to
        // the one going on composes the path once.
        connect(m_opt1[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Opt1_Click();
        });
    }
    separatorLayout->addStretch();
    auto *options = new QVBoxLayout;
    options->addWidget(m_frame2);
    options->addWidget(m_frame3);

    auto *fields = new QGridLayout;
    const char16_t *fieldCaptions[] = {u"ﾎｰﾑﾍﾟｰｼﾞ：", u"ﾘﾝｸｱﾄﾞﾚｽ：", u"合成ﾊﾟｽ："};
    for (int i = 0; i < 3; ++i) {
        m_text[i] = new QLineEdit(this);
        m_text[i]->setObjectName(QStringLiteral("Text%1").arg(i));
        m_text[i]->setReadOnly(true);
        fields->addWidget(new QLabel(QString::fromUtf16(fieldCaptions[i]), this), i, 0);
        fields->addWidget(m_text[i], i, 1);
        // All three fields report here, although Text_Change looks only at the result in
        // m_text[2].
        connect(m_text[i], &QLineEdit::textChanged, this, &PathFrm::Text_Change);
    }
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    fields->addWidget(m_progress, 3, 0, 1, 2);
    const QString buttonCaptions[] = {QStringLiteral("&OK"), QStringLiteral("&Cancel")};
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 2; ++i) {
        m_command[i] = new QPushButton(buttonCaptions[i], this);
        m_command[i]->setObjectName(QStringLiteral("CommandB1_%1").arg(i));
        connect(m_command[i], &QPushButton::clicked, this, [this, i] { CommandB1_Click(i); });
        buttons->addWidget(m_command[i]);
    }
    m_command[0]->setDefault(true);
    m_command[0]->setEnabled(false);
    m_command[1]->setAutoDefault(false);
    fields->addLayout(buttons, 4, 0, 1, 2);

    auto *lower = new QHBoxLayout;
    lower->addWidget(previewBox);
    lower->addLayout(options);
    lower->addLayout(fields, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(upper, 1);
    layout->addLayout(lower);
    resize(720, 560);

    connect(m_combo1, &QComboBox::currentIndexChanged, this, &PathFrm::Combo1_Click);
    connect(m_dir, &DirectoryTree::ChangeDirectory, this, &PathFrm::Dir_ChangeDirectory);
    // Clearing the list can report a null current item, which has no file to preview.
    connect(m_fileView, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            FileView_ItemClick(item);
    });
    // A double click counts as OK, but only under the same condition as the button: there must be
    // a composed result.
    connect(m_fileView, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_command[0]->isEnabled())
            CommandB1_Click(0);
    });
}

// Can run again for another opening of the same window, so it resets what an earlier run may have
// left: the list, the progress bar, the kind, the options and the result.
void PathFrm::IniSet()
{
    const CommonPaths paths;
    setWindowTitle(ClassOpenPathCaption);
    m_fileView->clear();
    m_progress->setValue(0);
    {
        // The signal is blocked and Combo1_Click called by hand, so the list is refreshed exactly
        // once here, even when the index already was HomePageKind and no signal would come.
        const QSignalBlocker blocker(m_combo1);
        m_combo1->setCurrentIndex(PathFileKinds::HomePageKind);
    }
    Combo1_Click();
    const QString start = paths.AppPath2(paths.CPath(ClassOpenPathDefPath, 2));
    // An earlier run with a base document that did not exist may have disabled this option.
    m_opt1[PathComposer::Relative]->setEnabled(true);
    if (paths.PathExists(ClassOpenPathDefPath)) {
        m_text[0]->setText(ClassOpenPathDefPath);
        // Going through Absolute makes Relative really toggle even if it was checked before, so
        // Opt1_Click runs with the new base text. Relative is the one left checked.
        m_opt1[PathComposer::Absolute]->setChecked(true);
        m_opt1[PathComposer::Relative]->setChecked(true);
    } else {
        m_text[0]->setText(PathComposer::newDocumentText(ClassOpenPathDefPath));
        // There is no existing document to be relative to, so only the other forms remain and
        // Absolute is preselected.
        m_opt1[PathComposer::Relative]->setEnabled(false);
        m_opt1[PathComposer::Absolute]->setChecked(true);
    }
    m_opt1[PathComposer::Slash]->setChecked(true);
    // Checking the options above has already run Opt1_Click, which may have written a result. It
    // is cleared before the folder is set, so OK does not rest on a stale text.
    m_text[2]->clear();
    m_dir->setPath(paths.PathExists(start) ? start : paths.GetSystemDirectory(5));
}

// Lists the tree's current folder again with the newly chosen kind, taking the same route as a
// folder change.
void PathFrm::Combo1_Click()
{
    Dir_ChangeDirectory(m_dir->Path(), CommonPaths().PathExists(m_dir->Path()));
}

void PathFrm::Dir_ChangeDirectory(const QString &folder, bool exists)
{
    // Emptying the fields also disables OK through Text_Change, so no path from the previous
    // folder can be returned.
    if (!exists) {
        m_fileView->clear();
        m_text[1]->clear();
        m_text[2]->clear();
        return;
    }
    const BusyPointer busy;
    const QStringList names = PathFileKinds::files(folder, m_combo1->currentIndex());
    {
        // With signals blocked, clearing and filling the list cannot start a preview for a
        // half-built list. The list is also hidden meanwhile, which spares repainting it for each
        // row.
        const QSignalBlocker blocker(m_fileView);
        m_fileView->clear();
        m_fileView->hide();
        const qsizetype n = names.size();
        if (n == 0) {
            m_progress->setValue(m_progress->minimum());
        } else {
            // The bar moves about ten times however long the list is. With 25 files the step is 2,
            // so the first update comes after the second file and shows 8; with 7 files, n / 10 is
            // 0 and the step is raised to 1, which also keeps the remainder below from dividing by
            // zero.
            const qsizetype step = std::max<qsizetype>(1, n / 10);
            for (qsizetype i = 0; i < n; ++i) {
                if ((i + 1) % step == 0)
                    m_progress->setValue(int(std::lround(double(i + 1) / double(n) * 100.0)));
                addFileRow(folder, names[i]);
            }
            m_progress->setValue(m_progress->maximum());
        }
    }
    m_fr[0]->hide();
    m_fr[1]->hide();
    // FileView_ItemClick returns early when the path equals m_text[1]. Clearing it here lets the
    // first file be previewed again even if the same folder was just relisted and its frames
    // hidden.
    m_text[1]->clear();
    m_text[2]->clear();
    m_fileView->show();
    // The blocker's scope has ended by now, so this selection emits currentItemChanged and loads
    // the preview. An empty list leaves the fields empty and OK disabled.
    if (m_fileView->topLevelItemCount() > 0)
        m_fileView->setCurrentItem(m_fileView->topLevelItem(0));
}

void PathFrm::addFileRow(const QString &folder, const QString &name)
{
    const QString full = PathComposer::join(folder, name);
    const QFileInfo info(full);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
    // One picture per kind of file, made once for the window's lifetime.
    const QString key = type.name() + QStringLiteral("icon");
    // The first file of a MIME type supplies the icon, and later files of that type reuse it
    // without asking for their own. The cache outlives a refill of the list.
    auto cached = m_iconCache.find(key);
    if (cached == m_iconCache.end())
        cached = m_iconCache.insert(key, QIcon(CommonPaths().GetFileIcon(full, 1)));
    auto *item = new QTreeWidgetItem(m_fileView,
                                     {name, type.comment().left(80), PathFileKinds::sizeText(info.size())});
    item->setIcon(0, cached.value());
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

void PathFrm::FileView_ItemClick(QTreeWidgetItem *item)
{
    const QString full = PathComposer::join(m_dir->Path(), item->text(0));
    // The file is already shown, so loading it a second time is skipped.
    if (full == m_text[1]->text())
        return;
    const BusyPointer busy;
    m_fr[0]->hide();
    m_fr[1]->show();
    m_pic2->clear();
    {
        // The inner block ends the painter before the picture box is repainted or drawn on again.
        QPainter painter(&m_pic2->canvas());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QPoint(2, painter.fontMetrics().ascent() + 2), QStringLiteral("ﾛｰﾄﾞ中..."));
    }
    m_pic2->update();
    m_pic1->clear();
    m_text[1]->clear();
    // Lets the loading text show before a large picture is read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // Set before loading because Opt1_Click at the end reads the full path from this field.
    m_text[1]->setText(full);
    QString pluginName;
    const QImage image = m_susie->LoadPicture(full, pluginName);
    // What the plug-ins and loader cannot read as a picture gets its file icon, drawn in the frame
    // that already shows the loading text. A readable picture switches to the other frame in
    // showPicture.
    if (image.isNull()) {
        int index = 0;
        DLLModule::DrawIconOnPicture(m_pic2, DLLModule::GetFileIconHandle(full, index, true), 0, 0);
    } else {
        showPicture(image);
    }
    Opt1_Click();
}

void PathFrm::showPicture(const QImage &image)
{
    // The size comes from the image itself, so it states the original dimensions and not those of
    // the preview.
    m_label5->setText(QStringLiteral("ｻｲｽﾞ：%1x%2").arg(image.width()).arg(image.height()));
    m_pic1->setPixmap(QPixmap::fromImage(image));
    ClassResizePic resize;
    resize.setWidth(PreviewWidth);
    resize.setHeight(PreviewHeight);
    resize.Pic(m_pic1);
    // The outline copies the label's geometry, so this has to follow resize.Pic, and raise keeps
    // it above the picture.
    m_shape1->setGeometry(m_pic1->geometry());
    m_shape1->raise();
    m_fr[0]->show();
    m_fr[1]->hide();
}

// Relies on the form's option number being its enum value, and skips 2 and 3, which are
// separators. NoForm is returned while no form is checked.
PathComposer::Form PathFrm::selectedForm() const
{
    for (int i : {0, 1, 4, 5, 6}) {
        if (m_opt1[i]->isChecked())
            return PathComposer::Form(i);
    }
    return PathComposer::NoForm;
}

// Recomposes the result from the present state of the window. It runs after a form or separator is
// checked and after a file is chosen.
void PathFrm::Opt1_Click()
{
    // Enabled first without condition, so that leaving a form that locks the separator frees the
    // choice again.
    m_frame3->setEnabled(true);
    m_opt1[PathComposer::Backslash]->setEnabled(true);
    m_opt1[PathComposer::Slash]->setEnabled(true);
    const PathComposer::Form form = selectedForm();
    if (PathComposer::locksSeparator(form)) {
        // Without the blocker, checking Slash would call Opt1_Click again from within itself.
        // Backslash still goes off through the button group, and its toggle is ignored because it
        // is not a switch to on.
        const QSignalBlocker blocker(m_opt1[PathComposer::Slash]);
        m_opt1[PathComposer::Slash]->setChecked(true);
        m_frame3->setEnabled(false);
        m_opt1[PathComposer::Backslash]->setEnabled(false);
        m_opt1[PathComposer::Slash]->setEnabled(false);
    }
    const QTreeWidgetItem *item = m_fileView->currentItem();
    PathComposer::Input input;
    input.form = form;
    input.separator =
        m_opt1[PathComposer::Backslash]->isChecked() ? PathComposer::Backslash : PathComposer::Slash;
    input.folder = m_dir->Path();
    // No row is current while the list is empty, so the name is then empty and PathComposer has to
    // cope with it.
    input.name = item ? item->text(0) : QString();
    input.basePath = m_text[0]->text();
    input.fullPath = m_text[1]->text();
    // The present result is handed in along with the input, so compose can take it into account.
    m_text[2]->setText(PathComposer::compose(input, m_text[2]->text()));
}

void PathFrm::Text_Change()
{
    m_command[0]->setEnabled(!m_text[2]->text().isEmpty());
}

void PathFrm::CommandB1_Click(int index)
{
    // Cancel leaves ClassOpenPathRetStr as it was, so whatever value it held before opening is
    // still there afterwards.
    if (index == 0) {
        ClassOpenPathRetStr = m_text[2]->text();
        accept();
    } else {
        reject();
    }
}

void PathFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_dir->setFocus();
}
