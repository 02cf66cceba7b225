/*
 * Gives the archive windows their common behaviour: a destination label that follows the folder
 * tree, stored settings, message boxes, a delayed progress dialog and the closing step. Closing
 * runs through done(), which saves the settings first and then compares the command line with the
 * window's switch to decide whether the process ends too. The command line and the ending action
 * can be replaced process-wide through two function-local statics.
 */
#include "ArchiveWindowBase.h"

#include "ClassCommon.h"
#include "DirectoryTree.h"
#include "DocumentMessageBox.h"
#include "HotButton.h"
#include "ProductName.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>

namespace {

// Returns a reference, so the same static serves the setter and the reader; it is created on first
// use.
std::function<QString()> &commandLineSource()
{
    static std::function<QString()> source;
    return source;
}

std::function<void()> &endProcessAction()
{
    static std::function<void()> action;
    return action;
}

// Leaves out the program's own name, so the arguments "/DA" and "x.zip" give "/DA x.zip".
QString processCommandLine()
{
    if (commandLineSource())
        return commandLineSource()();
    return QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
}

} // namespace

ArchiveWindowBase::ArchiveWindowBase(const QString &standAloneSwitch, const QString &caption, QWidget *parent)
    : QDialog(parent), m_switch(standAloneSwitch), m_caption(caption), m_tree(new DirectoryTree(this)),
      m_destinationLabel(new QLabel(caption, this))
{
    // Connected in the base constructor, so it is already in place when a derived constructor
    // calls loadDestination().
    connect(m_tree, &DirectoryTree::ChangeDirectory, this, [this](const QString &path, bool) {
        m_destinationLabel->setText(m_caption + QStringLiteral("： ") + ClassCommon().CFile2(path));
    });
}

ArchiveWindowBase::~ArchiveWindowBase() = default;

void ArchiveWindowBase::setCommandLineForTesting(std::function<QString()> commandLine)
{
    commandLineSource() = std::move(commandLine);
}

void ArchiveWindowBase::setEndProcessForTesting(std::function<void()> endProcess)
{
    endProcessAction() = std::move(endProcess);
}

QString ArchiveWindowBase::setting(SettingId id)
{
    return SettingsFile::editor().read(id);
}

void ArchiveWindowBase::setSetting(SettingId id, const QString &value)
{
    SettingsFile::editor().write(id, value);
}

void ArchiveWindowBase::loadDestination()
{
    m_tree->setPath(setting(SettingId::ARC_ARC_PATH));
}

void ArchiveWindowBase::saveSettings()
{
    setSetting(SettingId::ARC_ARC_PATH, m_tree->Path());
}

// QDialog's accept() and reject() both end here, so settings are saved after a cancel as well.
// With "/DA x.zip" the first four characters are "/DA ", blank included, which matches that
// switch; "/DA" alone does not.
void ArchiveWindowBase::done(int result)
{
    saveSettings();
    QDialog::done(result);
    // Compared letter for letter, without trimming: only the mode that
    // showed this window alone ends the process with it.
    if (processCommandLine().left(4) == m_switch) {
        if (endProcessAction())
            endProcessAction()();
        else
            QCoreApplication::exit(0);
    }
}

// The array behind buttons needs room for one pointer per caption. The returned row has no parent
// until the caller adds it to a layout.
QHBoxLayout *ArchiveWindowBase::buttonRow(const QStringList &captions,
                                          const std::function<void(int)> &clicked, HotButton **buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < captions.size(); ++i) {
        auto *button = new HotButton(this);
        button->setCaption(captions.at(i));
        button->setFixedSize(110, 30);
        row->addWidget(button);
        buttons[i] = button;
        // Copies clicked into the connection, since the reference ends with this call while the
        // button lives on.
        connect(button, &HotButton::Click, this, [clicked, i] { clicked(i); });
    }
    return row;
}

MessageAnswer ArchiveWindowBase::ask(const QString &text, MessageIcon icon, MessageButtons buttons,
                                     MessageAnswer defaultAnswer)
{
    MessageRequest request;
    request.text = text;
    // No title of its own: the program's title stands in the title bar.
    request.title = ProductName::title();
    request.icon = icon;
    request.buttons = buttons;
    request.defaultAnswer = defaultAnswer;
    return messageBox ? messageBox(request) : DocumentMessageBox::show(this, request);
}

// The returned function answers false once the user cancels. It uses this window's members, so it
// must not be called after the window is gone.
ArchiveTypes::Progress ArchiveWindowBase::progress(const QString &label)
{
    endProgress();
    // Shared, because copies of the returned function must all measure from the same start.
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [this, label, timer](qint64 done, qint64 total) {
        // The dialog shows only for work that lasts; this window itself is
        // disabled meanwhile, so the dialog has no parent.
        if (!m_progress && timer->elapsed() > 400) {
            m_progress = std::make_unique<QProgressDialog>(label, QStringLiteral("中止"), 0, 1000);
            m_progress->setWindowTitle(windowTitle());
            m_progress->setWindowModality(Qt::ApplicationModal);
            // The 400 ms wait has already passed, so Qt's own delay is switched off.
            m_progress->setMinimumDuration(0);
            m_progress->show();
        }
        if (m_progress) {
            // Scales to thousandths: 300 of 1200 gives 250. An unknown total of 0 stays at 0 and
            // avoids a division by zero.
            m_progress->setValue(total > 0 ? int(qMin<qint64>(1000, done * 1000 / total)) : 0);
            // Lets a click on the cancel button arrive while the work keeps this thread busy.
            QCoreApplication::processEvents();
            return !m_progress->wasCanceled();
        }
        return true;
    };
}

void ArchiveWindowBase::endProgress()
{
    m_progress.reset();
}
