/*
 * Lets the user pick, edit and run one of several stored scripts on a document. The chooser's row
 * and m_slot move together: the text box belongs to the slot in m_slot and is saved there before
 * another slot is loaded or the dialog ends. Running writes the box's text through the batch
 * object and passes that to a ScriptRun, whose gathered output opens in a window of its own. Each
 * way of ending the dialog goes through done, which stores the script and the chosen row.
 */
#include "ComplForm.h"

#include "AppVersion.h"
#include "ComplOutputFrm.h"
#include "Folders.h"
#include "HotButton.h"
#include "MainLog.h"
#include "MainSettingKeys.h"
#include "MainSettings.h"
#include "NoticeBox.h"
#include "ScriptRun.h"
#include "ShellVerbs.h"

#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

QPlainTextEdit *fixedPitchBox(QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setFont(QFont(QStringLiteral("ＭＳ ゴシック")));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    return box;
}

} // namespace

ComplForm::ComplForm(MainSettings &settings, BatchScript batch, QString documentPath, QWidget *parent)
    : QDialog(parent), m_settings(settings), m_batch(std::move(batch)),
      m_documentPath(std::move(documentPath)), m_chooser(new QComboBox(this)), m_script(fixedPitchBox(this)),
      m_list(fixedPitchBox(this))
{
    setWindowTitle(QStringLiteral("単一ｺﾝﾊﾟｲﾙ"));
    m_list->setPlainText(BatchScript::placeholderList());
    m_list->setReadOnly(true);
    // The Tab key passes over this list, but a click still focuses it, so that its text can be
    // selected and copied.
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_script->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < BatchScript::slotCount(); ++i)
        m_chooser->addItem(QStringLiteral("Setting ") + QString::number(i + 1));
    m_chooser->setCurrentIndex(
        BatchScript::slotFromStored(MainSettingKeys(m_settings).text(SettingId::Cmpl_Index)));
    m_slot = m_chooser->currentIndex();
    m_script->setPlainText(m_batch.load(m_slot));
    // Connected only now because adding items and restoring the row change the index too, and
    // chooseSlot would then run before the window is set up.
    connect(m_chooser, &QComboBox::currentIndexChanged, this, &ComplForm::chooseSlot);

    const QString captions[] = {QStringLiteral("実行(&E)"), QStringLiteral("中止(&C)"),
                                QStringLiteral("Dos環境設定(&S)")};
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("ｺﾏﾝﾄﾞｾﾚｸﾄ："), this), 0, 0);
    layout->addWidget(m_chooser, 0, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("実行ｺﾏﾝﾄﾞ："), this), 1, 0, 1, 3);
    layout->addWidget(m_script, 2, 0, 1, 3);
    layout->addWidget(m_list, 3, 0, 1, 3);
    for (int i = 0; i < 3; ++i) {
        m_buttons[i] = new HotButton(this);
        m_buttons[i]->setCaption(captions[i]);
        layout->addWidget(m_buttons[i], 4, i);
    }
    connect(m_buttons[0], &HotButton::Click, this, &ComplForm::run);
    connect(m_buttons[1], &HotButton::Click, this, &QDialog::reject);
    connect(m_buttons[2], &HotButton::Click, this, &ComplForm::showProperties);
    m_buttons[0]->setFocus();
}

ComplForm::~ComplForm() = default;

ComplForm *ComplForm::createStandAlone(IniFiles &ini, const QString &documentPath)
{
    const QString folder = Folders::programFolder();
    auto settings = std::make_unique<MainSettings>(ini, folder + QStringLiteral("/Quorvo.ini"), folder);
    auto *window =
        new ComplForm(*settings, BatchScript(folder + QStringLiteral("/DataFiles")), documentPath, nullptr);
    // The window was built with a reference to these settings. Moving the unique_ptr leaves the
    // object at its address, so the reference stays valid for as long as the window lives.
    window->m_ownSettings = std::move(settings);
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

void ComplForm::chooseSlot(int row)
{
    // Saving must come before m_slot changes: going from row 0 to row 2 saves the box to slot 0,
    // then loads slot 2. When the row is the one already shown, nothing is reloaded and the edits
    // in the box stay.
    if (m_slot > -1 && m_slot != row) {
        m_batch.save(m_slot, m_script->toPlainText());
        m_slot = row;
        m_script->setPlainText(m_batch.load(m_slot));
    }
    m_script->setFocus();
}

void ComplForm::run()
{
    // Takes the text from the box, so edits that have not reached the slot file yet are run as
    // well.
    if (!m_batch.write(m_script->toPlainText())) {
        NoticeBox::show(this, NoticeBox::Critical, AppVersion::title(),
                        QStringLiteral("単一ｺﾝﾊﾟｲﾙに失敗しました"));
        return;
    }
    // The run outlives this window: it belongs to the window's owner (none
    // in the stand-alone mode, where it keeps the program alive itself).
    const QPointer<QWidget> owner = parentWidget();
    auto *script = new ScriptRun(m_batch, m_documentPath, owner);
    connect(script, &ScriptRun::gathered, script, [owner](const QString &output, int exitCode) {
        auto *window = new ComplOutputFrm(output, exitCode, owner);
        window->show();
        window->raise();
        window->activateWindow();
    });
    if (script->start() == ScriptRun::Shown::NotStarted) {
        NoticeBox::show(this, NoticeBox::Critical, AppVersion::title(),
                        QStringLiteral("単一ｺﾝﾊﾟｲﾙに失敗しました"));
        return;
    }
    // Closing, not merely hiding, is what lets the stand-alone mode end.
    accept();
}

void ComplForm::showProperties()
{
    const QString path = m_batch.runPath();
    // Only a missing file is written, so one that already exists keeps its content.
    if (!QFile::exists(path))
        m_batch.write(QStringLiteral("Test"));
    if (!ShellVerbs::properties(path))
        qCWarning(lcMain) << "the file manager did not show the properties of" << path;
}

void ComplForm::done(int result)
{
    // Cancelling and the window's close box arrive here through reject, so edits are kept then
    // too, not just after a run.
    if (m_slot > -1)
        m_batch.save(m_slot, m_script->toPlainText());
    MainSettingKeys(m_settings).writeInt(SettingId::Cmpl_Index, m_chooser->currentIndex());
    QDialog::done(result);
}
