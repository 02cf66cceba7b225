/*
 * Collects addresses from a file, the clipboard or the edited text and puts the list into the
 * editing box under a new name. scan() works in the window's own thread and processes events
 * between steps, so a click on the stop button arrives in the middle of its loop. The enabled
 * state of that button is the sign of a running scan: scan() sets it, stop() clears it, and
 * closing and browsing are held back while it lasts.
 */
#include "URLFrm.h"

#include "CommonPaths.h"
#include "CommonText.h"
#include "DLLModule.h"
#include "DocumentHost.h"
#include "Documents.h"
#include "UrlScan.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The source values index m_options, where 2 is the edited text; the button values index m_buttons
// and are also what Command2_Click receives.
constexpr int FileSource = 0;
constexpr int ClipboardSource = 1;
constexpr int StartButton = 0;
constexpr int StopButton = 1;
constexpr int CloseButton = 2;
} // namespace

URLFrm::URLFrm(Documents &documents, QWidget *parent) : QDialog(parent), m_documents(documents)
{
    setWindowTitle(QStringLiteral("URLの抽出"));
    auto *layout = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("ﾘｿｰｽの選択"), this);
    auto *sources = new QGridLayout(frame);
    const QString captions[] = {QStringLiteral("ﾌｧｲﾙから"), QStringLiteral("ｸﾘｯｯﾌﾟﾎﾞｰﾄﾞから"),
                                QStringLiteral("現在編集中のﾃｷｽﾄからから")};
    // Counts down so that the edited text, option 2, is made first and stands in row 0, with the
    // file option in row 2 just above the file field. The tab order follows creation and so runs
    // from top to bottom too.
    for (int i = 2; i >= 0; --i) {
        m_options[i] = new QRadioButton(captions[i], frame);
        sources->addWidget(m_options[i], 2 - i, 0, 1, 3);
        connect(m_options[i], &QRadioButton::toggled, this, &URLFrm::Option1_Click);
    }
    m_fileLabel = new QLabel(QStringLiteral("ﾘｿｰｽﾌｧｲﾙの選択"), frame);
    m_file = new QLineEdit(frame);
    m_browse = new QPushButton(QStringLiteral("..."), frame);
    m_browse->setAutoDefault(false);
    sources->addWidget(m_fileLabel, 3, 0);
    sources->addWidget(m_file, 3, 1);
    sources->addWidget(m_browse, 3, 2);
    layout->addWidget(frame);

    auto *keyRow = new QHBoxLayout;
    keyRow->addWidget(new QLabel(QStringLiteral("検索URLｽｲｯﾁ："), this));
    m_key = new QLineEdit(QStringLiteral("http:"), this);
    keyRow->addWidget(m_key);
    m_exact = new QCheckBox(QStringLiteral("完全一致検索"), this);
    m_exact->setChecked(true);
    keyRow->addWidget(m_exact);
    layout->addLayout(keyRow);
    layout->addWidget(
        new QLabel(QStringLiteral("ﾃｷｽﾄの保存状態によっては正しく取得できない場合があります"), this));

    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    DLLModule::SetProgressColor(m_progress, 0xFF0000, QStringLiteral("bar"));
    DLLModule::SetProgressColor(m_progress, 0xFFFFFF, QStringLiteral("back"));
    layout->addWidget(m_progress);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString names[] = {QStringLiteral("開始"), QStringLiteral("中止"), QStringLiteral("閉じる")};
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new QPushButton(names[i], this);
        // Without this a focused button would become the default one and take Enter away from the
        // start button.
        m_buttons[i]->setAutoDefault(false);
        buttons->addWidget(m_buttons[i]);
        connect(m_buttons[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    m_buttons[StartButton]->setDefault(true);
    m_buttons[StopButton]->setEnabled(false);
    layout->addLayout(buttons);

    // Hands the text back as it is, so leaving the key field changes nothing in it until another
    // function is set here.
    narrow = [](const QString &text) { return text; };
    connect(m_browse, &QPushButton::clicked, this, &URLFrm::browse);
    connect(m_key, &QLineEdit::editingFinished, this, &URLFrm::urlShText_LostFocus);
    m_options[2]->setChecked(true);
    Option1_Click();
}

// Choosing the file option fires its toggled signal, which brings the file row into view through
// Option1_Click.
void URLFrm::setDefFile(const QString &path)
{
    m_file->setText(path);
    m_options[FileSource]->setChecked(true);
}

void URLFrm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Put off until the show handling is through, so that the chosen option ends up with the
    // focus.
    QTimer::singleShot(0, this, [this] {
        for (QRadioButton *option : m_options) {
            if (option->isChecked())
                option->setFocus();
        }
    });
}

// Runs twice for one change of choice, once for the option going off and once for the one going
// on. It reads the present state each time, so the order does not matter.
void URLFrm::Option1_Click()
{
    const bool file = m_options[FileSource]->isChecked();
    m_fileLabel->setVisible(file);
    m_file->setVisible(file);
    m_browse->setVisible(file);
}

void URLFrm::urlShText_LostFocus()
{
    if (m_exact->isChecked())
        m_key->setText(narrow(m_key->text()));
}

bool URLFrm::scanning() const
{
    return m_buttons[StopButton]->isEnabled();
}

void URLFrm::Command2_Click(int index)
{
    if (index == StartButton)
        scan();
    else if (index == StopButton)
        stop();
    else if (index == CloseButton)
        close();
}

// Closing is refused while scan() is still in its loop, since that loop goes on using this
// window's widgets after each round of events.
void URLFrm::closeEvent(QCloseEvent *event)
{
    if (scanning()) {
        QApplication::beep();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape comes here without a close event, so the same check is needed in both places.
void URLFrm::reject()
{
    if (scanning()) {
        QApplication::beep();
        return;
    }
    QDialog::reject();
}

void URLFrm::warn(const QString &text, bool information)
{
    MessageRequest box;
    box.text = text;
    box.icon = information ? MessageIcon::Information : MessageIcon::Warning;
    m_documents.user().messageBox(box);
}

// No value means the user has already been told why. A file that reads as empty gives an empty
// text and no message, and scan() then ends quietly.
std::optional<QString> URLFrm::sourceText()
{
    QString text;
    if (m_options[FileSource]->isChecked()) {
        if (!CommonText().ReadTextFile(m_file->text(), text)) {
            warn(QStringLiteral("指定されたﾌｧｲﾙはﾃｷｽﾄではありません"));
            return std::nullopt;
        }
    } else if (m_options[ClipboardSource]->isChecked()) {
        text = QApplication::clipboard()->text();
        if (text.isEmpty()) {
            warn(QStringLiteral("ｸﾞﾘｯﾌﾟﾎﾞｰﾄﾞに該当がありません"));
            return std::nullopt;
        }
    } else {
        text = m_documents.box().editorText();
        if (text.isEmpty()) {
            warn(QStringLiteral("編集中のﾃｷｽﾄが ｻｲｽﾞ0 です"));
            return std::nullopt;
        }
    }
    return text;
}

void URLFrm::scan()
{
    const std::optional<QString> text = sourceText();
    // Leaves before the buttons are touched, so there is nothing to restore.
    if (!text || text->isEmpty() || m_key->text().isEmpty())
        return;
    m_buttons[StartButton]->setEnabled(false);
    m_buttons[StopButton]->setEnabled(true);
    // Disabling the start button takes the focus from it; the stop button gets it, so the keyboard
    // can end the scan.
    m_buttons[StopButton]->setFocus();
    m_progress->setValue(0);
    UrlScan urls(*text, m_key->text(), m_exact->isChecked());
    for (;;) {
        QApplication::processEvents();
        // The stop click is delivered by the call above, so the check must follow it directly.
        // stop() has by then reset the buttons and the bar, and what was found so far is dropped.
        if (!scanning())
            return;
        if (!urls.next())
            break;
        m_progress->setValue(urls.percent());
    }
    // The scan counts as over before a message or the new document appears, so the window can be
    // closed again if nothing was found.
    m_buttons[StartButton]->setEnabled(true);
    m_buttons[StopButton]->setEnabled(false);
    if (urls.result().isEmpty()) {
        warn(QStringLiteral("URLが見つかりませんでした"), true);
        return;
    }
    {
        // One change of the document for the list and its new name.
        const DocumentState::Update update(m_documents.state());
        // If the list is not accepted, the document's name is not touched and this window stays
        // open.
        if (!m_documents.SetEditorText(urls.result(), true)) {
            warn(QStringLiteral("抽出されたﾃﾞｰﾀが大きすぎます"));
            return;
        }
        const CommonPaths paths;
        const QString folder = paths.AppPath(m_documents.state().folder());
        const QString name =
            paths.GetRandomFileName(QString(), QStringLiteral("urlLIST"), QStringLiteral("lst"), folder);
        m_documents.SetOpenedFileState(folder + QLatin1Char('/') + name, -1);
    }
    accept();
}

// Does not end the scan directly: disabling the stop button makes scanning() false, and the loop
// in scan() leaves at its next check.
void URLFrm::stop()
{
    m_buttons[StartButton]->setEnabled(true);
    m_buttons[StopButton]->setEnabled(false);
    m_progress->setValue(0);
}

void URLFrm::browse()
{
    // The browse button stays enabled during a scan, so a click that arrives from within the loop
    // is dropped here.
    if (scanning())
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("ﾘｿｰｽﾌｧｲﾙの選択");
    request.filter =
        QStringLiteral("ﾘｿｰｽﾌｧｲﾙ (*.htm;*.html;*.txt)|*.htm;*.html;*.txt|すべてのﾌｧｲﾙ (*.*)|*.*");
    request.filterIndex = 1;
    const QString folder = m_documents.state().folder();
    // If the document's folder is not an existing directory, the dialog starts in the user's
    // documents folder.
    request.folder = QFileInfo(folder).isDir()
                         ? folder
                         : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A dialog closed without an answer leaves the file field as it was.
    if (const std::optional<FileDialogAnswer> answer = m_documents.user().runFileDialog(request))
        m_file->setText(answer->fileName);
}
