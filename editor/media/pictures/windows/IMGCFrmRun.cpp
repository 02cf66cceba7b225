// The batch conversion run of the converter window.

#include "IMGCFrm.h"

#include "BatchRunner.h"
#include "CommonPaths.h"
#include "DLLModule.h"
#include "SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTreeWidget>

// Starts a run: tidies the number fields, has the settings checked, plans the files, shows the
// panel, makes the output folder and starts the runner. Each refusal after the setup controls are
// hidden must go through endRun(), or the window would stay without them. The rest of the run
// follows in onEntryDone() and onRunFinished().
void IMGCFrm::Command4_Click()
{
    if (List1->topLevelItemCount() == 0) {
        QApplication::beep();
        return;
    }
    ShowSetupControls(false);
    // Written back to the fields, so the user sees the values really used and writeSettings()
    // stores them.
    TextNaka->setText(ConversionPlan::startNumberText(TextNaka->text()));
    TextKeta->setText(ConversionPlan::digitCountText(TextKeta->text()));

    ConversionPlan::Settings settings;
    settings.outputFolder = txtIoIMG->text();
    settings.prefix = TextMae->text();
    settings.startNumber = TextNaka->text();
    settings.digitCount = TextKeta->text();
    settings.suffix = TextUsiro->text();
    settings.extension = TextEXT->text();
    settings.serial = CheRenV->isChecked();
    settings.format =
        OptChangeIMG[0]->isChecked() ? ConversionPlan::Format::Jpeg : ConversionPlan::Format::Png;
    // An empty answer means the settings are accepted.
    const QString refused = ConversionPlan::refusal(settings, List1->topLevelItemCount());
    if (!refused.isEmpty()) {
        notify(Notice::Critical, m_title, refused);
        endRun();
        return;
    }
    // From here until endRun() or a stop, done() refuses to close the window.
    m_convertState = 0;
    QStringList sources;
    for (int row = 0; row < List1->topLevelItemCount(); ++row)
        sources << List1->topLevelItem(row)->text(1);
    // Kept as a member because onEntryDone() looks entries up by index; it must not change while
    // the runner works.
    m_entries = ConversionPlan::plan(sources, settings);

    PathLabel2->setText(QStringLiteral("From : ") + m_folder);
    ToPath->setText(QStringLiteral("To   : ") + txtIoIMG->text());
    List2->clear();
    // Colours are 0x00BBGGRR: a blue bar on white.
    DLLModule::SetProgressColor(ProgressBar1, 0x00FF0000, QStringLiteral("bar"));
    DLLModule::SetProgressColor(ProgressBar1, 0x00FFFFFF, QStringLiteral("back"));
    ProgressBar1->setRange(0, int(m_entries.size()));
    ProgressBar1->setValue(0);
    Command6->setEnabled(true);
    FrmSyori->setGeometry(rect());
    FrmSyori->show();
    FrmSyori->raise();

    const QString output = ConversionPlan::outputFolder(settings.outputFolder);
    // A result of 0 counts as failure, and the run ends before the runner is touched.
    if (CommonPaths().MakeDirectory(output + QStringLiteral("dummy.file")) == 0) {
        notify(Notice::Critical, m_title,
               QStringLiteral("ﾌｫﾙﾀﾞ \"") + output + QStringLiteral("\"を作成できませんでした"));
        endRun();
        return;
    }
    // The runner is made once and kept for later runs. Connecting again for each run would call
    // the handlers twice per entry in the second one.
    if (!m_runner) {
        m_runner = new BatchRunner(0, this);
        connect(m_runner, &BatchRunner::entryDone, this, &IMGCFrm::onEntryDone);
        connect(m_runner, &BatchRunner::finished, this, &IMGCFrm::onRunFinished);
    }
    // front() needs at least one entry; an empty conversion list was turned away at the top.
    PathLabel2->setText(QStringLiteral("From : ") + m_entries.front().source);
    ToPath->setText(QStringLiteral("To   : ") + m_entries.front().target);
    BatchRunner::Options options;
    options.format = settings.format;
    options.quality = Slider1->value();
    options.flag = ConvChk->isChecked();
    m_runner->start(m_entries, options);
}

// Failed entries move the bar on too. With 3 entries, index 0 sets it to 1 and shows the paths of
// entry 1; index 2 sets it to 3 and leaves the paths as they are, there being no next entry.
void IMGCFrm::onEntryDone(int index, bool ok)
{
    const ConversionPlan::Entry &entry = m_entries[std::size_t(index)];
    // The log reads in the list's order; the newest line is kept in view.
    List2->addItem(CommonPaths().CFile2(entry.target) +
                   (ok ? QStringLiteral(" [変換成功]") : QStringLiteral(" [変換失敗]")));
    List2->scrollToBottom();
    ProgressBar1->setValue(index + 1);
    if (std::size_t(index + 1) < m_entries.size()) {
        const ConversionPlan::Entry &next = m_entries[std::size_t(index + 1)];
        PathLabel2->setText(QStringLiteral("From : ") + next.source);
        ToPath->setText(QStringLiteral("To   : ") + next.target);
    }
}

// Only asks for the stop. The setup controls come back through onRunFinished(), and until then
// done() still refuses as long as the runner is working.
void IMGCFrm::Command6_Click()
{
    m_convertState = -999;
    Command6->setEnabled(false);
    if (m_runner)
        m_runner->cancel();
}

// Stores the output folder, which writeSettings() leaves out. The panel stays up until the user
// has answered the box.
void IMGCFrm::onRunFinished()
{
    Command6->setEnabled(false);
    SettingsFile::editor().write(SettingId::IMGC_IntoPath, txtIoIMG->text());
    notify(Notice::Information, m_title, QStringLiteral("ｲﾒｰｼﾞの変換が終了しました。"));
    endRun();
}

// The common way out of a run, also for one refused before the panel was shown.
void IMGCFrm::endRun()
{
    ShowSetupControls(true);
    FrmSyori->hide();
    m_convertState = -999;
}
