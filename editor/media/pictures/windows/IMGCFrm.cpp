/*
 * Runs the window side of the batch converter: it builds the controls, fills them from the
 * settings file, gathers the pictures to convert and stores the options on closing. The folder and
 * the name pattern feed folderChanged(), which refills File1; Command2_Click() copies picked names
 * from there into List1 as full paths, and those paths are what a run converts. The controls must
 * exist before Form_Load() fills them, and many values set there pass through the same handlers a
 * user's click would start. m_convertState and the runner together decide whether the window may
 * close.
 */
#include "IMGCFrm.h"

#include "BatchRunner.h"
#include "BusyPointer.h"
#include "ClassCommonDialogFolder.h"
#include "CommonPaths.h"
#include "DLLModule.h"
#include "Folders.h"
#include "SettingsFile.h"
#include "VbRuntime.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Gives "1" or "0", which Form_Load() reads back as a number where anything but 0 means checked.
QString checkText(const QCheckBox *box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

QString myDocuments()
{
    return CommonPaths().GetSystemDirectory(Folders::MyDocuments);
}

} // namespace

// The control pointers have no value until buildControls() sets them, so it has to come before
// Form_Load().
IMGCFrm::IMGCFrm(const QString &programTitle, const QString &nawPath, const QString &nawFileName,
                 bool standAlone, QWidget *parent)
    : QDialog(parent), m_title(programTitle), m_standAlone(standAlone)
{
    // exec() blocks until the user answers, so code after a notify() call, such as endRun(), runs
    // only once the box is gone.
    notify = [this](Notice kind, const QString &boxTitle, const QString &text) {
        QMessageBox box(kind == Notice::Critical ? QMessageBox::Critical : QMessageBox::Information, boxTitle,
                        text, QMessageBox::Ok, this);
        box.exec();
    };
    buildControls();
    Form_Load(nawPath, nawFileName);
}

IMGCFrm::~IMGCFrm() = default;

// For an existing file "C:/pics/a.bmp" the window gets the folder "C:/pics" and the file to
// select. Anything else, even a path that does not exist, is passed on as a folder, and
// Form_Load() then falls back to the documents if it is missing.
IMGCFrm *IMGCFrm::createStandAlone(const QString &programTitle, const QString &start)
{
    const QFileInfo info(start);
    const bool file = info.exists() && !info.isDir();
    auto *window =
        new IMGCFrm(programTitle, file ? info.absolutePath() : start, file ? start : QString(), true);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Queued, so that quit() runs from the event loop after done() has returned and not in the
    // middle of it.
    connect(window, &IMGCFrm::unloaded, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    return window;
}

void IMGCFrm::buildControls()
{
    PathLabel = new QLabel(this);
    Command1 = new QPushButton(QStringLiteral("..."), this);
    IMGCountLabel = new QLabel(this);
    ComboPt = new QComboBox(this);
    File1 = new QListWidget(this);
    File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The position of a caption is the index Command2_Click() switches on: 0 to 2 act for the file
    // list, 3 to 5 on the conversion list. The layout below relies on the same split, so a new
    // button needs a change in all three places.
    const char *const captions[] = {"追加", "全て選択", "全て解除", "全て選択", "全て解除", "削除"};
    for (int i = 0; i < 6; ++i) {
        Command2[std::size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), this);
        // In a dialog a push button is auto-default at first and would take the Enter key when
        // focused; these leave Enter to Convert.
        Command2[std::size_t(i)]->setAutoDefault(false);
        connect(Command2[std::size_t(i)], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    List1 = new QTreeWidget(this);
    List1->setColumnCount(2);
    List1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Path")});
    List1->setRootIsDecorated(false);
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Label1 = new QLabel(QStringLiteral("変換ｲﾒｰｼﾞ格納先(無い場合,新しく作成されます)："), this);
    txtIoIMG = new QLineEdit(this);
    Command3 = new QPushButton(QStringLiteral("..."), this);

    FrmOP = new QGroupBox(QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞ変換ｵﾍﾟﾚｰｼｮﾝ"), this);
    Frame1 = new QGroupBox(QStringLiteral("ｲﾒｰｼﾞの変換型"), FrmOP);
    OptChangeIMG = {new QRadioButton(QStringLiteral("JPEGに変換"), Frame1),
                    new QRadioButton(QStringLiteral("PNGに変換"), Frame1)};
    Label2 = new QLabel(QStringLiteral("ｸｵﾘﾃｨ (1 ～ 100)"), Frame1);
    Slider1 = new QSlider(Qt::Horizontal, Frame1);
    Slider1->setRange(1, 100);
    LabCo = new QLabel(Frame1);
    Label7 = new QLabel(QStringLiteral("拡張子： ．"), Frame1);
    TextEXT = new QLineEdit(Frame1);
    ConvChk = new QCheckBox(QStringLiteral("ﾌﾟﾛｸﾞﾚｯｼﾌﾞJPEG"), Frame1);
    Frame3 = new QGroupBox(QStringLiteral(" "), FrmOP);
    CheRenV = new QCheckBox(QStringLiteral("連番指定"), Frame3);
    Label3 = new QLabel(QStringLiteral("前方文字："), Frame3);
    Label4 = new QLabel(QStringLiteral("中間数字："), Frame3);
    Label5 = new QLabel(QStringLiteral("桁数："), Frame3);
    Label6 = new QLabel(QStringLiteral("後方文字："), Frame3);
    TextMae = new QLineEdit(Frame3);
    TextNaka = new QLineEdit(QStringLiteral("1"), Frame3);
    // This limits the length only, not the kind of characters. A run passes the text through
    // ConversionPlan::startNumberText() before using it.
    TextNaka->setMaxLength(7);
    TextKeta = new QLineEdit(QStringLiteral("5"), Frame3);
    TextKeta->setMaxLength(3);
    TextUsiro = new QLineEdit(Frame3);
    CheUwa = new QCheckBox(QStringLiteral("同名ﾌｧｲﾙは上書きする"), FrmOP);
    CheUwa->setChecked(true);
    CheUwa->setEnabled(false);
    Command4 = new QPushButton(QStringLiteral("Convert"), this);
    Command4->setDefault(true);
    Command5 = new QPushButton(QStringLiteral("Cancel"), this);
    Command5->setAutoDefault(false);

    // The progress panel is a child of the dialog but is in no layout, as it has to cover the
    // whole window. Its size is therefore set by hand in resizeEvent() and when a run starts.
    FrmSyori = new QFrame(this);
    FrmSyori->setFrameShape(QFrame::StyledPanel);
    FrmSyori->setAutoFillBackground(true);
    PathLabel2 = new QLabel(FrmSyori);
    ToPath = new QLabel(FrmSyori);
    ProgressBar1 = new QProgressBar(FrmSyori);
    List2 = new QListWidget(FrmSyori);
    Command6 = new QPushButton(QStringLiteral("中止"), FrmSyori);
    auto *runLayout = new QVBoxLayout(FrmSyori);
    for (QWidget *w : {static_cast<QWidget *>(PathLabel2), static_cast<QWidget *>(ToPath),
                       static_cast<QWidget *>(ProgressBar1), static_cast<QWidget *>(List2),
                       static_cast<QWidget *>(Command6)})
        runLayout->addWidget(w);
    // Hidden explicitly, because a child that is not would appear together with the dialog.
    FrmSyori->hide();

    auto *format = new QGridLayout(Frame1);
    format->addWidget(OptChangeIMG[0], 0, 0);
    format->addWidget(OptChangeIMG[1], 0, 1);
    format->addWidget(Label2, 1, 0);
    format->addWidget(Slider1, 1, 1);
    format->addWidget(LabCo, 1, 2);
    format->addWidget(Label7, 2, 0);
    format->addWidget(TextEXT, 2, 1);
    format->addWidget(ConvChk, 3, 0, 1, 3);
    auto *serial = new QGridLayout(Frame3);
    serial->addWidget(CheRenV, 0, 0, 1, 2);
    const std::array<std::pair<QLabel *, QLineEdit *>, 4> rows{
        {{Label3, TextMae}, {Label4, TextNaka}, {Label5, TextKeta}, {Label6, TextUsiro}}};
    for (int i = 0; i < 4; ++i) {
        serial->addWidget(rows[std::size_t(i)].first, i + 1, 0);
        serial->addWidget(rows[std::size_t(i)].second, i + 1, 1);
    }
    auto *options = new QHBoxLayout(FrmOP);
    auto *left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addWidget(CheUwa);
    options->addLayout(left);
    options->addWidget(Frame3);

    auto *grid = new QGridLayout(this);
    auto *source = new QHBoxLayout;
    source->addWidget(PathLabel, 1);
    source->addWidget(Command1);
    grid->addLayout(source, 0, 0, 1, 2);
    auto *filter = new QHBoxLayout;
    filter->addWidget(IMGCountLabel, 1);
    filter->addWidget(ComboPt);
    grid->addLayout(filter, 1, 0);
    grid->addWidget(File1, 2, 0);
    grid->addWidget(List1, 2, 1);
    auto *fileButtons = new QHBoxLayout;
    auto *listButtons = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        fileButtons->addWidget(Command2[std::size_t(i)]);
        listButtons->addWidget(Command2[std::size_t(i + 3)]);
    }
    grid->addLayout(fileButtons, 3, 0);
    grid->addLayout(listButtons, 3, 1);
    grid->addWidget(Label1, 4, 0, 1, 2);
    auto *output = new QHBoxLayout;
    output->addWidget(txtIoIMG, 1);
    output->addWidget(Command3);
    grid->addLayout(output, 5, 0, 1, 2);
    grid->addWidget(FrmOP, 6, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command4);
    buttons->addWidget(Command5);
    grid->addLayout(buttons, 7, 0, 1, 2);

    // These connections are in place before Form_Load() runs, so setting a control there also
    // starts its handler whenever the value really changes.
    connect(Command1, &QPushButton::clicked, this, &IMGCFrm::chooseSourceFolder);
    connect(Command3, &QPushButton::clicked, this, &IMGCFrm::chooseOutputFolder);
    connect(Command4, &QPushButton::clicked, this, &IMGCFrm::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &IMGCFrm::reject);
    connect(Command6, &QPushButton::clicked, this, &IMGCFrm::Command6_Click);
    connect(CheRenV, &QCheckBox::toggled, this, &IMGCFrm::CheRenV_Click);
    connect(ConvChk, &QCheckBox::toggled, this, &IMGCFrm::ConvChk_Click);
    // A change of format toggles both radio buttons, one off and one on. Only the one going on is
    // handled, so the format's controls are set once per change.
    for (int i = 0; i < 2; ++i)
        connect(OptChangeIMG[std::size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                OptChangeIMG_Click(i);
        });
    connect(Slider1, &QSlider::valueChanged, this,
            [this](int value) { LabCo->setText(QString::number(value)); });
    connect(ComboPt, &QComboBox::currentIndexChanged, this, [this] {
        // The pattern is the text inside the entry's parentheses.
        const QString text = ComboPt->currentText();
        const qsizetype open = text.indexOf(QLatin1Char('('));
        if (open < 0 || !text.endsWith(QLatin1Char(')')))
            return;
        // The length leaves out everything up to the opening parenthesis and the closing one. For
        // "X (*.BMP)" the size is 9 and open is 2, so 5 characters from position 3 are taken:
        // "*.BMP".
        m_pattern = text.mid(open + 1, text.size() - open - 2);
        folderChanged();
    });
}

// Brings the window to its starting state in a fixed order: folder and file list first, then the
// stored options, then the format, whose handler needs the options.
void IMGCFrm::Form_Load(const QString &nawPath, const QString &nawFileName)
{
    setWindowTitle(QStringLiteral("ｲﾒｰｼﾞ変換"));
    m_convertState = -999;
    const CommonPaths paths;
    QString start = paths.AppPath2(nawPath);
    if (start.isEmpty() || !paths.PathExists(start))
        start = myDocuments();

    // Adding the first entry changes the current index and would start the handler, which would
    // list files while m_folder is still empty. With signals blocked the handler does not run, so
    // m_pattern is set by hand, and before setFolder() uses it.
    ComboPt->blockSignals(true);
    ComboPt->clear();
    ComboPt->addItem(QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞ (*.BMP)"));
    ComboPt->setCurrentIndex(0);
    ComboPt->blockSignals(false);
    m_pattern = QStringLiteral("*.BMP");
    setFolder(start);

    // Only the stand-alone window selects a file. The comparison ignores case, so "A.BMP" finds
    // "a.bmp"; if no name matches, nothing is selected.
    if (m_standAlone && !nawFileName.isEmpty()) {
        const QString name = paths.CFile(nawFileName, 0);
        for (int i = 0; i < File1->count(); ++i) {
            if (File1->item(i)->text().compare(name, Qt::CaseInsensitive) == 0) {
                File1->item(i)->setSelected(true);
                // NoUpdate makes the row current without touching the selection made just above.
                File1->setCurrentRow(i, QItemSelectionModel::NoUpdate);
                break;
            }
        }
    }

    // Until a run stores a destination, the folder the window starts on is
    // offered as one (the user's documents when it starts on none).
    const SettingsFile editor = SettingsFile::editor();
    SettingKeys::Context context = editor.context();
    context.documents = start;
    // The changed context is handed over on construction, so a second object for the same settings
    // path is needed to read with it.
    const SettingsFile settings(editor.path(), context);
    const auto setting = [&settings](SettingId id) { return settings.read(id); };
    // A stored value that is no number counts as the default.
    const auto number = [&setting](SettingId id) {
        return VbRuntime::toInt32(setting(id), SettingKeys::key(id).def.toInt());
    };
    Slider1->setValue(number(SettingId::IMGC_JpegQuality));
    // The slider reports only changes, so a stored value equal to the one it already has would
    // leave the label empty. Reading the slider back also shows the value after its limits: a
    // stored 150 appears as 100.
    LabCo->setText(QString::number(Slider1->value()));
    CheRenV->setChecked(number(SettingId::IMGC_Renban) != 0);
    TextMae->setText(setting(SettingId::IMGC_NaneMae));
    TextNaka->setText(setting(SettingId::IMGC_NaneNaka));
    TextKeta->setText(setting(SettingId::IMGC_NaneKeta));
    TextUsiro->setText(setting(SettingId::IMGC_NaneUriro));
    txtIoIMG->setText(setting(SettingId::IMGC_IntoPath));
    // Both flags must be loaded before a format is checked below, because OptChangeIMG_Click()
    // sets ConvChk from them.
    m_optionFlags[0] = number(SettingId::IMGC_JPEG_P) != 0;
    m_optionFlags[1] = number(SettingId::IMGC_PNG_I) != 0;

    // PNG is asked first and wins if both are stored as "True".
    if (setting(SettingId::IMGC_PngC) == QLatin1String("True"))
        OptChangeIMG[1]->setChecked(true);
    else if (setting(SettingId::IMGC_JpegC) == QLatin1String("True"))
        OptChangeIMG[0]->setChecked(true);
    // Called directly because toggled() is not sent when the stored value is off, as the box
    // already is; the numbering fields would then stay enabled.
    CheRenV_Click();
    DLLModule::SetListViewHeaderFlat(List1, true);
}

// The folder kept in the end may differ from the one passed in: folderChanged() moves on to the
// documents if it can't be read.
void IMGCFrm::setFolder(const QString &folder)
{
    m_folder = folder;
    folderChanged();
}

// Refills the file list from m_folder and m_pattern, which also drops the selection. An unreadable
// folder is replaced by the documents through setFolder(), which calls back here. On that second
// pass m_folder equals the fallback, so the recursion goes no deeper than one step.
void IMGCFrm::folderChanged()
{
    const QDir dir(m_folder);
    if (!dir.exists() || !dir.isReadable()) {
        const QString fallback = myDocuments();
        // My Documents itself may be missing; the list then stays empty.
        if (m_folder != fallback && QDir(fallback).exists()) {
            setFolder(fallback);
            return;
        }
    }
    File1->clear();
    // QDir matches name filters without regard to case unless told otherwise, so "*.BMP" also
    // lists "a.bmp". Subfolders are neither listed nor searched.
    File1->addItems(dir.entryList({m_pattern}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    PathLabel->setText(QStringLiteral("IMG Path : \"") + m_folder + QLatin1Char('"'));
    IMGCountLabel->setText(QString::number(File1->count()) + QStringLiteral("個のｵﾌﾞｼﾞｪｸﾄ"));
}

// Cancelling keeps the present folder. List1 is not touched by a change of folder, so pictures
// from several folders can be collected for one run.
void IMGCFrm::chooseSourceFolder()
{
    ClassCommonDialogFolder dialog;
    dialog.setHWnd(this);
    dialog.setDialogTitle(QStringLiteral("変換するｲﾒｰｼﾞの入ったﾌｫﾙﾀﾞを選択してください"));
    dialog.setPath(m_folder);
    if (dialog.ShowBrowse())
        setFolder(dialog.Path());
}

// Fills in the text field only. The folder is stored when a run finishes, not here and not in
// writeSettings().
void IMGCFrm::chooseOutputFolder()
{
    ClassCommonDialogFolder dialog;
    dialog.setHWnd(this);
    dialog.setDialogTitle(QStringLiteral("変換するｲﾒｰｼﾞを格納するﾌｫﾙﾀﾞの選択"));
    dialog.setPath(txtIoIMG->text());
    if (dialog.ShowBrowse())
        txtIoIMG->setText(dialog.Path());
}

// Serves the six list buttons by index. Repainting of List1 is off during the switch, so each case
// must leave by break: a return would skip turning it on again.
void IMGCFrm::Command2_Click(int index)
{
    const BusyPointer busy;
    List1->setUpdatesEnabled(false);
    switch (index) {
    case 0: {
        const QString base = CommonPaths().AppPath(m_folder);
        for (int i = 0; i < File1->count(); ++i) {
            const QListWidgetItem *item = File1->item(i);
            if (!item->isSelected())
                continue;
            const QString full = base + QLatin1Char('/') + item->text();
            bool listed = false;
            // Duplicates are found by the full path in column 1, compared exactly. "C:/a/x.bmp" is
            // added once however often it is picked, while "C:/b/x.bmp" gets its own row despite
            // the same name.
            for (int row = 0; row < List1->topLevelItemCount() && !listed; ++row)
                listed = List1->topLevelItem(row)->text(1) == full;
            // Constructing the item with List1 as parent appends it and gives the tree ownership.
            // Column 1 has to hold the full path, since the run takes its sources from there.
            if (!listed)
                new QTreeWidgetItem(List1, {CommonPaths().CFile(item->text(), 1), full});
        }
        break;
    }
    case 1:
        File1->selectAll();
        break;
    case 2:
        File1->clearSelection();
        break;
    case 3:
    case 4:
        for (int row = 0; row < List1->topLevelItemCount(); ++row)
            List1->topLevelItem(row)->setSelected(index == 3);
        List1->setFocus();
        break;
    case 5:
        // Goes from the last row up because taking a row shifts those below it. Going down with
        // rows 1 and 2 selected, removing 1 would move 2 into its place and the loop would pass
        // over it. takeTopLevelItem() hands the item to the caller, hence the delete; the files on
        // disk stay.
        for (int row = List1->topLevelItemCount() - 1; row >= 0; --row) {
            if (List1->topLevelItem(row)->isSelected())
                delete List1->takeTopLevelItem(row);
        }
        break;
    default:
        break;
    }
    List1->setUpdatesEnabled(true);
    List1->viewport()->update();
}

// Shows the controls of the chosen format. One check box serves both formats, so its state comes
// from the format's own slot in m_optionFlags. With flags {1, 0}, a change to PNG clears the box;
// ConvChk_Click() then writes that 0 to slot 1, and slot 0 keeps its 1 for JPEG.
void IMGCFrm::OptChangeIMG_Click(int index)
{
    const bool jpeg = index == 0;
    Label2->setVisible(jpeg);
    Slider1->setVisible(jpeg);
    LabCo->setVisible(jpeg);
    // Replaces whatever extension was typed before, so a special one has to be entered after
    // choosing the format.
    TextEXT->setText(jpeg ? QStringLiteral("jpg") : QStringLiteral("png"));
    ConvChk->setText(jpeg ? QStringLiteral("ﾌﾟﾛｸﾞﾚｯｼﾌﾞJPEG") : QStringLiteral("ｲﾝﾀｰﾚｰｽPNG"));
    ConvChk->setChecked(m_optionFlags[std::size_t(index)] != 0);
}

// Slot 0 belongs to JPEG and slot 1 to PNG; the box always speaks for the format selected now.
void IMGCFrm::ConvChk_Click()
{
    m_optionFlags[OptChangeIMG[0]->isChecked() ? 0 : 1] = ConvChk->isChecked() ? 1 : 0;
}

// Reads the box itself and takes no argument, so that Form_Load() can call it without a signal.
void IMGCFrm::CheRenV_Click()
{
    const bool on = CheRenV->isChecked();
    for (QWidget *w :
         {static_cast<QWidget *>(TextMae), static_cast<QWidget *>(TextNaka), static_cast<QWidget *>(TextKeta),
          static_cast<QWidget *>(TextUsiro), static_cast<QWidget *>(Label3), static_cast<QWidget *>(Label4),
          static_cast<QWidget *>(Label5), static_cast<QWidget *>(Label6)})
        w->setEnabled(on);
}

// Hiding FrmOP hides the option controls inside it. Those that OptChangeIMG_Click() hid for PNG
// stay hidden when the group is shown again.
void IMGCFrm::ShowSetupControls(bool visible)
{
    for (QWidget *w :
         {static_cast<QWidget *>(PathLabel), static_cast<QWidget *>(IMGCountLabel),
          static_cast<QWidget *>(Command1), static_cast<QWidget *>(File1), static_cast<QWidget *>(ComboPt),
          static_cast<QWidget *>(FrmOP), static_cast<QWidget *>(List1), static_cast<QWidget *>(Label1),
          static_cast<QWidget *>(txtIoIMG), static_cast<QWidget *>(Command3),
          static_cast<QWidget *>(Command4), static_cast<QWidget *>(Command5)})
        w->setVisible(visible);
    for (QPushButton *button : Command2)
        button->setVisible(visible);
}

// Keeps the panel as large as the window, even while hidden, since no layout does it.
void IMGCFrm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FrmSyori->setGeometry(rect());
}

// Both conditions are needed. After a stop was asked for, m_convertState is already -999 while the
// runner may still be working; and while a message box of a run is open, the state alone holds the
// window.
void IMGCFrm::done(int result)
{
    // No way of closing the window reaches here during a run.
    if (m_convertState != -999 || (m_runner && m_runner->isRunning()))
        return;
    // Settings go out before unloaded(), because in the stand-alone mode that signal ends the
    // program.
    writeSettings();
    QDialog::done(result);
    emit unloaded();
}

// The format is stored as "True" or "False", the exact text Form_Load() compares with. The flags
// come from m_optionFlags and not from ConvChk, which shows only the selected format's one.
void IMGCFrm::writeSettings()
{
    const auto boolText = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
    const SettingsFile settings = SettingsFile::editor();
    const auto store = [&settings](SettingId id, const QString &value) { settings.write(id, value); };
    store(SettingId::IMGC_PngC, boolText(OptChangeIMG[1]->isChecked()));
    store(SettingId::IMGC_JpegC, boolText(OptChangeIMG[0]->isChecked()));
    store(SettingId::IMGC_JPEG_P, QString::number(m_optionFlags[0]));
    store(SettingId::IMGC_PNG_I, QString::number(m_optionFlags[1]));
    store(SettingId::IMGC_JpegQuality, QString::number(Slider1->value()));
    store(SettingId::IMGC_Renban, checkText(CheRenV));
    store(SettingId::IMGC_NaneMae, TextMae->text());
    store(SettingId::IMGC_NaneNaka, TextNaka->text());
    store(SettingId::IMGC_NaneKeta, TextKeta->text());
    store(SettingId::IMGC_NaneUriro, TextUsiro->text());
}
