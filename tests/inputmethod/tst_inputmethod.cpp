#include "CompletionController.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "InToTAGFrm.h"
#include "LineNumberGutter.h"
#include "MainBoxAids.h"
#include "MainDocumentHost.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <qpa/qwindowsysteminterface.h>
#include <QScrollBar>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <xcb/xcb.h>

#include <functional>

// Typing through an input method into the main window's editing box: the
// events an input method sends (compositions shown at the caret, commits),
// delivered as Qt delivers them, with a stand-in input method that keeps and
// commits compositions the way the ibus plug-in with Mozc does.
class TestInputMethod : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlyRealChangesMarkTheDocument_data();
    void onlyRealChangesMarkTheDocument();
    void viewFollowsCompositionAndCaret_data();
    void viewFollowsCompositionAndCaret();
    void cancelledCompositionStaysOutOfThePopup();
    void visibleCompositionIsKeptWhenAWindowOpens();
    void commitWhilePopupIsOpenGoesIntoTheText_data();
    void commitWhilePopupIsOpenGoesIntoTheText();
    void oneClickCommitsTheCompositionOnce_data();
    void oneClickCommitsTheCompositionOnce();
    void onlyTheRepeatIsDropped_data();
    void onlyTheRepeatIsDropped();
    void compositionGoesInOnceWhereverTheFocusGoes_data();
    void compositionGoesInOnceWhereverTheFocusGoes();
    void marksStayClearOfTheComposition_data();
    void marksStayClearOfTheComposition();

private:
    EditControl *box() const { return (*m_editor)->mainText(); }
    InToTAGFrm *popup() const;
    bool popupVisible() const { return popup() && popup()->isVisible(); }
    void send(QObject *target, const QString &step);

    std::unique_ptr<Editor> m_editor;
};

namespace {

const QString kChanged = QStringLiteral("変更あり");

void installShippedLists(const QString &programFolder)
{
    QDir(programFolder).mkpath(QStringLiteral("DataFiles"));
    for (const char *name : {"SelectTAG.lib", "Option.lib", "Param.lib", "FabStr.lib", "AA.lib"}) {
        const QString target = programFolder + QStringLiteral("/DataFiles/") + QLatin1String(name);
        QFile::remove(target);
        QVERIFY2(QFile::copy(QStringLiteral(QV_DATA_FILES "/") + QLatin1String(name), target), name);
    }
}

// Counts the commits that reach a widget, or any object without one,
// whether they are taken or not.
class CommitCounter : public QObject
{
public:
    explicit CommitCounter(QWidget *target = nullptr) : m_target(target) { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((!m_target || watched == m_target) && event->type() == QEvent::InputMethod &&
            !static_cast<QInputMethodEvent *>(event)->commitString().isEmpty())
            ++count;
        return false;
    }

private:
    QWidget *m_target;
};

// A composition shown underlined with the caret at `caret` inside it, as
// input methods send it.
QInputMethodEvent composition(const QString &text, int caret)
{
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    return QInputMethodEvent(
        text, {QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, int(text.size()), underlined),
               QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, caret, 1)});
}

// What the X server sends as the focus leaves one of our windows for
// another program's, or as a key goes down, before Qt or the input method
// hear of it.
void sendFromXServer(int type)
{
    xcb_focus_out_event_t event{};
    event.response_type = uint8_t(type);
    event.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    event.mode = XCB_NOTIFY_MODE_NORMAL;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
}

// The texts of the line boxes in the first modal dialog that opens, which
// is then cancelled once `ready` says that the input method is done.
class ModalDialogReader : public QObject
{
public:
    explicit ModalDialogReader(std::function<bool()> ready) : m_ready(std::move(ready))
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalDialogReader::look);
        m_poll.start(10);
    }
    QStringList texts;
    bool seen = false;

private:
    void look()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isActiveWindow() || !m_ready())
            return;
        m_poll.stop();
        seen = true;
        for (const QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            texts << edit->text();
        dialog->close();
    }

    std::function<bool()> m_ready;
    QTimer m_poll;
};

} // namespace

void TestInputMethod::initTestCase()
{
    qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
    // The stand-in must be in place before any window takes the focus.
    QVERIFY2(QGuiApplication::inputMethod() && qEnvironmentVariable("QT_IM_MODULE") == u"qvtestim",
             "the stand-in input method is not loaded");
}

void TestInputMethod::init()
{
    m_editor = std::make_unique<Editor>(QByteArray("[Setting]\r\nHintAnimation=0\r\n"));
    installShippedLists(m_editor->m_dir.path());
    (*m_editor)->resize(500, 400);
    box()->setText(QString());
    m_editor->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_editor->window()));
    (*m_editor)->findChild<MainBoxAids *>()->FocusMainText();
    QTRY_COMPARE(QGuiApplication::focusObject(), box());
}

void TestInputMethod::cleanup()
{
    m_editor.reset();
}

InToTAGFrm *TestInputMethod::popup() const
{
    CompletionController &completion = (*m_editor)->completion();
    return completion.popupLoaded() ? completion.popup() : nullptr;
}

// One input-method step: "p<text>" shows a composition (caret at its end),
// "c<text>" commits text, "-" is the empty event of a focus change or a
// cancelled composition.
void TestInputMethod::send(QObject *target, const QString &step)
{
    const QString text = step.mid(1);
    if (step.startsWith(u'p')) {
        QInputMethodEvent event = composition(text, int(text.size()));
        QApplication::sendEvent(target, &event);
    } else if (step.startsWith(u'c')) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(target, &event);
    } else {
        QInputMethodEvent event(QString(), {QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 0, 1)});
        QApplication::sendEvent(target, &event);
    }
}

void TestInputMethod::onlyRealChangesMarkTheDocument_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("changed");
    QTest::newRow("focus event") << QStringList{"-"} << "abc" << false;
    QTest::newRow("composition shown") << QStringList{"pか"} << "abc" << false;
    QTest::newRow("composition cancelled") << QStringList{"pか", "pかな", "-"} << "abc" << false;
    QTest::newRow("composition committed") << QStringList{"pか", "c可", "-"} << "abc可" << true;
    QTest::newRow("commit alone") << QStringList{"c日本"} << "abc日本" << true;
}

void TestInputMethod::onlyRealChangesMarkTheDocument()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(bool, changed);
    // A document just opened: unchanged.
    box()->setText(QStringLiteral("abc"));
    box()->setSelStart(3);
    box()->setModified(false);
    statusPanel(*m_editor, 2)->setText(QString());
    for (const QString &step : steps)
        send(box(), step);
    QCOMPARE(box()->text(), text);
    QCOMPARE((*m_editor)->parts().documentHost->document().isModified(), changed);
    QCOMPARE(statusText(*m_editor, 2) == kChanged, changed);
}

void TestInputMethod::viewFollowsCompositionAndCaret_data()
{
    QTest::addColumn<int>("fill");
    // How much of the box's width the line fills before the composition.
    QTest::newRow("line far wider than the box") << 400;
    QTest::newRow("line ending near the edge") << 95;
    QTest::newRow("short line") << 30;
}

void TestInputMethod::viewFollowsCompositionAndCaret()
{
    QFETCH(int, fill);
    (*m_editor)->findChild<MainBoxAids *>()->SubClassSwitch(1);
    (*m_editor)->findChild<LineNumberGutter *>()->EofMarkReset(1, 0);
    const int charWidth = box()->fontMetrics().horizontalAdvance(u'a');
    const int length = fill * box()->viewport()->width() / 100 / charWidth;
    box()->setText(QString(length, u'a') + QStringLiteral("\r\nb"));
    box()->setSelStart(length);
    box()->scrollCaret();
    const QRect view = box()->viewport()->rect();
    QTRY_VERIFY(view.contains(box()->caretRect()));
    const QString reading = QString(30, QChar(0x3042));
    for (int shown = 1; shown <= reading.size(); ++shown) {
        QInputMethodEvent event = composition(reading.left(shown), shown);
        QApplication::sendEvent(box(), &event);
        // Painted between keys, as on screen.
        box()->viewport()->grab();
    }
    QVERIFY2(view.contains(box()->caretRect()), "the composition's caret is out of sight");

    QInputMethodEvent commit;
    commit.setCommitString(reading);
    QApplication::sendEvent(box(), &commit);
    QCOMPARE(box()->caretOffset(), length + 30);
    QVERIFY2(view.contains(box()->caretRect()), "the caret is out of sight after the commit");
}

void TestInputMethod::cancelledCompositionStaysOutOfThePopup()
{
    box()->setText(QStringLiteral("<p>"));
    box()->setSelStart(3);
    send(box(), QStringLiteral("pか"));
    send(box(), QStringLiteral("-"));
    QTest::keyClick(box(), Qt::Key_Less, Qt::ShiftModifier, 0);
    QTRY_VERIFY(popupVisible());
    QTRY_COMPARE(QApplication::activeWindow(), popup());
    QTRY_VERIFY(popup()->isActiveWindow());
    QCOMPARE(box()->text(), QStringLiteral("<p><"));
}

void TestInputMethod::visibleCompositionIsKeptWhenAWindowOpens()
{
    // What the user sees in the box is committed, not thrown away, when a
    // window of ours takes the focus.
    box()->setText(QStringLiteral("<p>"));
    box()->setSelStart(3);
    send(box(), QStringLiteral("pか"));
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    QCOMPARE(box()->text(), QStringLiteral("<p>か"));
}

void TestInputMethod::commitWhilePopupIsOpenGoesIntoTheText_data()
{
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stillOpen");
    QTest::newRow("Japanese") << QStringLiteral("日本語") << QStringLiteral("<日本語") << false;
    QTest::newRow("half-width kana") << QStringLiteral("ｶﾅ") << QStringLiteral("<ｶﾅ") << false;
    QTest::newRow("letters narrow the list") << QStringLiteral("ta") << QStringLiteral("<ta") << true;
}

void TestInputMethod::commitWhilePopupIsOpenGoesIntoTheText()
{
    QFETCH(QString, committed);
    QFETCH(QString, text);
    QFETCH(bool, stillOpen);
    QTest::keyClick(box(), Qt::Key_Less, Qt::ShiftModifier, 0);
    QTRY_VERIFY(popupVisible());
    QTRY_VERIFY(popup()->isActiveWindow());
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target && target->window() == popup());
    send(target, QStringLiteral("c") + committed);
    QCOMPARE(box()->text(), text);
    QCOMPARE(box()->caretOffset(), int(text.size()));
    if (stillOpen) {
        QVERIFY(popupVisible());
    } else {
        QTRY_VERIFY(!popupVisible());
        QTRY_VERIFY(box()->hasFocus());
    }
}

void TestInputMethod::oneClickCommitsTheCompositionOnce_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("again");
    QTest::addColumn<QString>("text");
    // "か" is composed at the end of the last line. The click commits it
    // (on the press, or on the release when it falls on the composition's
    // line) and the engine commits it once more a moment later.
    QTest::newRow("on another line") << "line 1" << QString() << "xyz\r\nabcか";
    QTest::newRow("past the end of the line") << "line 2 end" << QString() << "xyz\r\nabcか";
    QTest::newRow("below the text") << "below" << QString() << "xyz\r\nabcか";
    // Typed again on purpose after the click: it goes in.
    QTest::newRow("the same text again") << "line 1"
                                         << "か"
                                         << "かxyz\r\nabcか";
}

void TestInputMethod::oneClickCommitsTheCompositionOnce()
{
    QFETCH(QString, where);
    QFETCH(QString, again);
    QFETCH(QString, text);
    box()->setText(QStringLiteral("xyz\r\nabc"));
    box()->setSelStart(8);
    send(box(), QStringLiteral("pか"));
    const QRect view = box()->viewport()->rect();
    const QPoint point = where == u"line 1"       ? box()->offsetRect(0).center() + QPoint(1, 0)
                         : where == u"line 2 end" ? QPoint(view.right() - 5, box()->lineRect(1).center().y())
                                                  : QPoint(view.center().x(), view.bottom() - 5);
    CommitCounter commits(box());
    QTest::mouseClick(box()->viewport(), Qt::LeftButton, {}, point);
    // The click's commit and the engine's.
    QTRY_COMPARE(commits.count, 2);
    if (!again.isEmpty())
        send(box(), QStringLiteral("c") + again);
    QCOMPARE(box()->text(), text);
}

void TestInputMethod::onlyTheRepeatIsDropped_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    // Steps as in send(), and "k" for a key going down at the X server,
    // which the input method may take for itself.
    QTest::newRow("composition committed, then the same again")
        << QStringList{"pか", "cか", "-", "cか"} << "か";
    QTest::newRow("the same again after a key") << QStringList{"pか", "cか", "k", "cか"} << "かか";
    QTest::newRow("composed anew") << QStringList{"pか", "cか", "pか", "cか"} << "かか";
    // Committed without a composition, as full-width blanks are.
    QTest::newRow("full-width blanks") << QStringList{"c　", "c　", "c　"} << "　　　";
    QTest::newRow("commit of what was not shown") << QStringList{"pか", "c日本", "c日本"} << "日本日本";
}

void TestInputMethod::onlyTheRepeatIsDropped()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    for (const QString &step : steps) {
        if (step == u"k")
            sendFromXServer(XCB_KEY_PRESS);
        else
            send(box(), step);
    }
    QCOMPARE(box()->text(), text);
}

void TestInputMethod::compositionGoesInOnceWhereverTheFocusGoes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("away");
    QTest::addColumn<bool>("dialog");
    // A tool-bar button pressed while composing; the window is made anew
    // or a modal dialog opens with its line box focused.
    QTest::newRow("常に手前に表示する") << "Top" << QString() << false;
    QTest::newRow("次を検索 >> 下へ") << "Search" << QString() << true;
    QTest::newRow("開く") << "Open" << QString() << true;
    // Another program's window takes the focus. Qt alone commits the
    // composition, which must go in once; where the X server tells first,
    // the other program's input context takes the engine, which hides the
    // composition before Qt hears of the deactivation.
    QTest::newRow("another program") << QString() << "Qt" << false;
    QTest::newRow("another program, told by the X server first") << QString() << "X" << false;
}

void TestInputMethod::compositionGoesInOnceWhereverTheFocusGoes()
{
    QFETCH(QString, button);
    QFETCH(QString, away);
    QFETCH(bool, dialog);
    box()->setText(QStringLiteral("<p>"));
    box()->setSelStart(3);
    send(box(), QStringLiteral("pわたしは"));
    CommitCounter commits;
    if (!button.isEmpty()) {
        QAction *action = toolButton(m_editor->window(), button);
        QVERIFY(action);
        // Qt's commit and the engine's repeat, wherever the focus is then.
        ModalDialogReader reader([&commits] { return commits.count >= 2; });
        QTest::mouseClick((*m_editor)->toolBar().bar()->widgetForAction(action), Qt::LeftButton);
        QTRY_COMPARE(commits.count, 2);
        QCOMPARE(reader.seen, dialog);
        if (dialog) {
            QVERIFY(!reader.texts.isEmpty());
            for (const QString &shown : reader.texts)
                QCOMPARE(shown, QString());
        }
    } else {
        if (away == u"X")
            sendFromXServer(XCB_FOCUS_OUT);
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            nullptr, Qt::ActiveWindowFocusReason);
        QTRY_VERIFY(!m_editor->window().isActiveWindow());
        QCOMPARE(commits.count, 1);
    }
    QCOMPARE(box()->text(), QStringLiteral("<p>わたしは"));
}

void TestInputMethod::marksStayClearOfTheComposition_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("caretInside");
    QTest::newRow("line end, caret at its start") << 0 << 0;
    QTest::newRow("line end, caret inside") << 0 << 1;
    QTest::newRow("end of text, caret at its end") << 1 << 4;
}

void TestInputMethod::marksStayClearOfTheComposition()
{
    QFETCH(int, line);
    QFETCH(int, caretInside);
    (*m_editor)->findChild<MainBoxAids *>()->SubClassSwitch(1);
    (*m_editor)->findChild<LineNumberGutter *>()->EofMarkReset(1, 0);
    box()->setText(QStringLiteral("ab\r\ncd"));
    box()->select(box()->lineIndex(line) + 2, 0);
    const QString reading = QStringLiteral("かきくけ");
    const QRect before = box()->caretRect();
    QInputMethodEvent shown = composition(reading, caretInside);
    QApplication::sendEvent(box(), &shown);
    const int compositionEnd = before.left() + box()->fontMetrics().horizontalAdvance(reading);

    const QImage picture = box()->viewport()->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect band = box()->lineRect(line);
    // The marks' colour, (120, 120, 255), or its blend with the black
    // ground at the smoothed edges of their small letters.
    auto isMark = [](QColor pixel) {
        const int blue = pixel.blue();
        return blue >= 64 && qAbs(pixel.red() - blue * 120 / 255) <= 8 &&
               qAbs(pixel.green() - blue * 120 / 255) <= 8;
    };
    auto markPixels = [&](int fromX, int toX) {
        int count = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = fromX; x < toX; ++x) {
                if (isMark(picture.pixelColor(QPoint(int(x * ratio), int(y * ratio)))))
                    ++count;
            }
        }
        return count;
    };
    QCOMPARE(markPixels(before.left(), compositionEnd), 0);
    QVERIFY2(markPixels(compositionEnd, compositionEnd + 40) > 0, "no mark after the composition");
}

int main(int argc, char *argv[])
{
    // The stand-in input method, found among the test plug-ins.
    qputenv("QT_IM_MODULE", "qvtestim");
    QCoreApplication::addLibraryPath(QStringLiteral(QV_TEST_PLUGINS));
    QApplication app(argc, argv);
    TestInputMethod test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_inputmethod.moc"
