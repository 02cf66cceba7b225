#include "CompletionController.h"

#include "ClassCommon.h"
#include "CompletionHost.h"
#include "DLLModule.h"
#include "EditControl.h"
#include "EditControlBox.h"
#include "FabFrm.h"
#include "InToTAGFrm.h"
#include "NumberedListFile.h"
#include "ShownInPlace.h"
#include "TagAnalyseFrm.h"
#include "VbRuntime.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

constexpr int kKeyDownMark = 9;
constexpr int kMarkTaken = -1;
constexpr int kPopupOffsetX = 310;

} // namespace

CompletionController::CompletionController(CompletionHost &host, QObject *parent)
    : QObject(parent), m_host(host)
{}

CompletionController::~CompletionController() = default;

InToTAGFrm *CompletionController::popup()
{
    if (!m_popup)
        m_popup = std::make_unique<InToTAGFrm>(m_host);
    return m_popup.get();
}

void CompletionController::unloadPopup()
{
    m_popup.reset();
}

FabFrm *CompletionController::fabFrm()
{
    if (!m_fab) {
        m_fab = std::make_unique<FabFrm>(m_host);
        // The palette asks from inside its own menu handler: it goes once
        // that handler has returned.
        connect(
            m_fab.get(), &FabFrm::unloadRequested, this, [this] { m_fab.release()->deleteLater(); },
            Qt::QueuedConnection);
    }
    return m_fab.get();
}

void CompletionController::unloadAssistantWindows()
{
    unloadPopup();
    unloadFabFrm();
}

void CompletionController::unloadFabFrm()
{
    if (m_fab)
        m_fab->writeBack();
    m_fab.reset();
}

void CompletionController::openList(int mode)
{
    EditControl *box = m_host.completionBox();
    if (box->hasFocus() && m_host.completionSwitches().htmlNAVkeyB_AUTO == 1)
        m_host.seTagHintPriSet();
    InToTAGFrm *form = popup();
    const bool sameMode = form->EditMode() == mode;
    form->setEditMode(mode);
    if (mode == DictionaryMode && !form->session().modeHasRows()) {
        // Nothing to offer: the notice stands in for an empty list.
        if (sameMode)
            form->noDictionaryNotice();
        return;
    }
    int wordWidth = 0;
    form->Preset(box, wordWidth);
    const QString animate = m_host.completionSetting(SettingId::HintAnimation);
    if (moveFormToCaret(form, wordWidth + 310, 0, VbRuntime::Val(animate) != 0))
        form->popUp();
}

void CompletionController::openFavourites()
{
    m_host.seTagHide();
    m_host.completionBox()->setFocus();
    moveFormToCaret(fabFrm(), 0, 0, false);
}

void CompletionController::tagAnalyse()
{
    if (!m_tagAnalyse)
        m_tagAnalyse = std::make_unique<TagAnalyseFrm>(m_host, NumberedListFile::dataFile(QString()),
                                                       m_host.mainWindow());
    m_tagAnalyse->TagAnalyse();
}

void CompletionController::keyDown()
{
    m_host.setKeyDownMark(kKeyDownMark);
}

CompletionTrigger::Decision CompletionController::keyPress(char32_t &code)
{
    EditControl *box = m_host.completionBox();
    CompletionTrigger::Context context;
    context.readOnly = m_host.isDocumentReadOnly();
    if (!context.readOnly) {
        context.realKey = m_host.keyDownMark() == kKeyDownMark;
        m_host.setKeyDownMark(kMarkTaken);
    }
    const CompletionSwitches switches = m_host.completionSwitches();
    context.selLength = box->selLength();
    context.htmlNAV = switches.htmlNAV;
    context.htmlNAVkeyB = switches.htmlNAVkeyB;
    context.htmlDocument = switches.documentKind == DocumentKind::Html;
    context.asciiArtDocument = switches.documentKind == DocumentKind::AsciiArt;

    const EditControlBox text(box);
    const CompletionTrigger::Decision decision = CompletionTrigger::decide(
        code, context, text, box->selStart(), context.selLength ? box->selText() : QString());
    switch (decision.action) {
    case CompletionTrigger::Action::Drop:
        code = 0;
        break;
    case CompletionTrigger::Action::HideHint:
        m_host.seTagHide();
        break;
    case CompletionTrigger::Action::Open:
        open(decision.mode, code);
        code = 0;
        break;
    case CompletionTrigger::Action::Pass:
    case CompletionTrigger::Action::OtherAid:
        break;
    }
    return decision;
}

void CompletionController::open(int mode, char32_t code)
{
    InToTAGFrm *form = popup();
    form->setEditMode(mode);
    // The trigger character goes in as the program's own: the mark is taken,
    // so it passes through the key-press handler untouched.
    m_host.completionBox()->sendChar(code);
    if (mode != 1 && m_host.completionSwitches().htmlNAVkeyB_AUTO == 1)
        m_host.seTagHintPriSet();
    const QString animate = m_host.completionSetting(SettingId::HintAnimation);
    if (moveFormToCaret(form, kPopupOffsetX, 0, VbRuntime::Val(animate) != 0))
        form->popUp();
}

bool CompletionController::moveFormToCaret(QWidget *popupForm, int offsetX, int offsetY, bool animate)
{
    EditControl *box = m_host.completionBox();
    QWidget *form = m_host.mainWindow() ? m_host.mainWindow() : box->window();
    const ClassCommon c1;
    const int hintHeight = m_host.hintLabelHeight();
    const QPoint caret = DLLModule::GetCaretScreenPoint(form, box, 0, 0);
    if (caret.x() == DLLModule::NULL_LONG || caret.y() == DLLModule::NULL_LONG) {
        form->activateWindow();
        QApplication::beep();
        m_host.messageToStatusBar(QStringLiteral("ｷｬﾚｯﾄがﾃｷｽﾄｴﾘｱ外です"));
        return false;
    }
    const QRect frame = popupForm->frameGeometry();
    const qint32 width = c1.ConvTwipX(frame.width());
    const qint32 height = c1.ConvTwipY(frame.height());
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double screenHeight = screen ? c1.ConvTwipY(screen->geometry().height()) : 0;
    qint32 y = caret.y();
    bool up = false;
    if (double(y) + offsetY + height + hintHeight < screenHeight) {
        y += offsetY + hintHeight;
    } else {
        // Above the caret's line: up by the line's height, as the point is
        // that far below its top.
        y = y - height - c1.ConvTwipY(box->caretRect().height());
        up = true;
    }
    const qint32 x = caret.x() - offsetX;
    c1.MoveEx(popupForm, nullptr, x, y, width, height);
    if (auto *completion = qobject_cast<InToTAGFrm *>(popupForm))
        completion->setUpClose(up);
    if (popupForm->parentWidget())
        popupForm->setParent(nullptr, popupForm->windowFlags());
    if (animate) {
        // A short slide from the caret line into place.
        const QPoint end = popupForm->pos();
        const QPoint start = end + QPoint(0, up ? popupForm->height() / 4 : -popupForm->height() / 4);
        popupForm->move(start);
        auto *slide = new QPropertyAnimation(popupForm, "pos", popupForm);
        slide->setDuration(100);
        slide->setStartValue(start);
        slide->setEndValue(end);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
        popupForm->show();
    } else {
        // A palette hidden and shown again may be told by the window manager
        // of a place it does not have, and would then open its menus and
        // lists there.
        ShownInPlace::show(popupForm, popupForm->geometry());
    }
    popupForm->activateWindow();
    return true;
}

void CompletionController::watchInputMethod(EditControl *box)
{
    if (box)
        box->installEventFilter(this);
}

bool CompletionController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_popup && m_popup->isOpen()) {
        // The pop-up is up but the box still has the keyboard: activating a
        // window goes through the window manager and takes a moment, and
        // keys typed meanwhile arrive here. They belong to the pop-up, in
        // the order typed; none may start a shortcut of the main window.
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();
            return true;
        case QEvent::KeyPress:
            m_popup->takeInput(event);
            return true;
        case QEvent::InputMethod:
            if (!static_cast<QInputMethodEvent *>(event)->commitString().isEmpty()) {
                m_popup->takeInput(event);
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        if (!input->commitString().isEmpty() && input->replacementLength() == 0)
            m_host.setKeyDownMark(kKeyDownMark);
    }
    return QObject::eventFilter(watched, event);
}
