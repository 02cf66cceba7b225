// The editor's preview commands end to end: the windows come from the
// plug-in in the program folder, loaded at their first use.

#include "EditControl.h"
#include "EditorFixture.h"
#include "MainPreviewCommands.h"
#include "PreviewLoader.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QtTest>

namespace {
constexpr int EngineTimeout = 60000;

// The WYSIWYG window on the screen, or nullptr.
QWidget *wysiwygWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle().endsWith(QStringLiteral("[ WYSIWYGｴﾃﾞｨﾀ ]")))
            return w;
    }
    return nullptr;
}

// Whether the WYSIWYG window's page view had its drawing widget when the
// window first showed. The page must be asked for before: a drawing widget
// that comes later makes the window's native window anew, and a window
// manager then forgets the state the window was shown with.
class ShownPage : public QObject
{
public:
    bool drawing = false;
    bool seen = false;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!seen && event->type() == QEvent::Show && widget && widget->isWindow() &&
            widget->windowTitle().endsWith(QStringLiteral("[ WYSIWYGｴﾃﾞｨﾀ ]"))) {
            seen = true;
            for (QWidget *child : widget->findChildren<QWidget *>()) {
                if (qstrcmp(child->metaObject()->className(), "QWebEngineView") == 0)
                    drawing = !child->findChildren<QWidget *>().isEmpty();
            }
        }
        return false;
    }
};

bool showsLabel(QWidget *window, const QString &text)
{
    const auto labels = window->findChildren<QLabel *>();
    return std::any_of(labels.begin(), labels.end(), [&](QLabel *l) { return l->text() == text; });
}
} // namespace

class TestPreviewEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("QUORVEL_NOTICE_TO_STDERR", "1");
        PreviewLoader::setPluginPathForTesting(QStringLiteral(QV_PREVIEW_PLUGIN));
    }
    void browserAndWysiwygComeFromThePlugin();
    void wysiwygTakesTheMainWindowsPlace();
};

void TestPreviewEditor::browserAndWysiwygComeFromThePlugin()
{
    // The engine finds the GL context it shares its pictures through,
    // although the editor started without one, and nothing asks for the
    // application attribute that would have made it at the start.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("AA_ShareOpenGLContexts")));
    // The tool bar floats in its own window, which hides with the main one.
    Editor editor("[Bar]\nDkg=True\n");
    QVERIFY(editor.m_loaded);
    QVERIFY(!PreviewLoader::isLoaded());
    QVERIFY(!QOpenGLContext::globalShareContext());
    QVERIFY(editor->findChild<MainLayout *>()->toolbar1());
    QTRY_VERIFY(editor->findChild<MainLayout *>()->toolbar1()->isVisible());
    auto *preview = editor->findChild<MainPreviewCommands *>();
    QVERIFY(preview);

    const QString path = editor.work() + "/page.htm";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Sample</title></head><body><p>Preview body</p></body></html>");
    file.close();
    QPointer<QWidget> browser = preview->view(path);
    QVERIFY(browser);
    QVERIFY(PreviewLoader::isLoaded());
    QVERIFY(QOpenGLContext::globalShareContext());
    // Loaded once: every later use gets the same object.
    QVERIFY(PreviewLoader::windows());
    QCOMPARE(PreviewLoader::windows(), PreviewLoader::windows());
    QVERIFY(editor->findChild<Commands *>()->action(CommandId::ToolMiniBrowser)->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(
        browser->windowTitle().startsWith(QStringLiteral(" Sample - MiniWebBrowser for ")), EngineTimeout);
    editor->findChild<Commands *>()->run(CommandId::ToolMiniBrowser);
    QTRY_VERIFY(browser.isNull());
    QVERIFY(!editor->findChild<Commands *>()->action(CommandId::ToolMiniBrowser)->isChecked());

    // The unsaved text goes through a temporary page; the main window hides
    // while the WYSIWYG window is up and comes back when it closes.
    const QString original =
        QStringLiteral("<html><head><title>Doc</title></head><body><p>Hello</p></body></html>");
    editor->mainText()->setText(original);
    editor->mainText()->setModified(false);
    bool asked = false;
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&asked] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = true;
            box->button(QMessageBox::Yes)->click();
        }
    });
    answer.start();
    for (const bool edit : {false, true}) {
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::WysiwygEditorTest));
        QWidget *window = wysiwygWindow();
        QVERIFY(window);
        QPointer<QWidget> guard(window);
        QVERIFY(!editor->isVisible());
        QVERIFY(!editor->findChild<MainLayout *>()->toolbar1()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(showsLabel(window, QStringLiteral("ﾀｲﾄﾙ：\"Doc\"")), EngineTimeout);
        // Without an edit nothing comes back and nothing is asked; after
        // one, the engine's markup comes with the question, and Yes puts it
        // into the box as one undoable step.
        if (edit) {
            auto *insertTable = window->findChild<QAction *>(QStringLiteral("TableT_0"));
            QVERIFY(insertTable);
            insertTable->trigger();
        }
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), EngineTimeout);
        QCOMPARE(asked, edit);
        QVERIFY(editor->isVisible());
        QVERIFY(editor->findChild<MainLayout *>()->toolbar1()->isVisible());
        QCOMPARE(editor->mainText()->isModified(), edit);
    }
    const QString returned = editor->mainText()->text();
    // The caret starts before the page's first text, so that is where the
    // table goes; the paragraph's text follows it unchanged.
    QVERIFY(returned.contains(QStringLiteral("<p><table")));
    QVERIFY(returned.contains(QStringLiteral("</table>Hello</p>")));
    editor->mainText()->undo();
    QCOMPARE(editor->mainText()->text(), original);
}

// The window lies exactly on a normal main window, which comes back exactly
// there, however narrow it is; over a maximised main window it is maximised
// and stays so once its page is in, and the main window keeps its normal
// rectangle for when it is restored.
void TestPreviewEditor::wysiwygTakesTheMainWindowsPlace()
{
    Editor editor;
    QVERIFY(editor.m_loaded);
    editor->mainText()->setText(QStringLiteral("<html><head><title>Doc</title></head><body>x</body></html>"));
    const QRect place(40, 60, 420, 300);
    editor->setGeometry(place);
    QTRY_COMPARE(editor->geometry(), place);
    for (const bool maximised : {false, true}) {
        if (maximised) {
            editor->showMaximized();
            QTRY_VERIFY(editor->isMaximized());
        }
        ShownPage shownPage;
        qApp->installEventFilter(&shownPage);
        QVERIFY(editor->findChild<Commands *>()->run(CommandId::WysiwygEditorTest));
        qApp->removeEventFilter(&shownPage);
        QVERIFY(shownPage.seen);
        QVERIFY(shownPage.drawing);
        QPointer<QWidget> window = wysiwygWindow();
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(showsLabel(window, QStringLiteral("ﾀｲﾄﾙ：\"Doc\"")), EngineTimeout);
        if (maximised)
            QTRY_VERIFY(window->isMaximized());
        else
            QTRY_COMPARE(window->geometry(), place);
        window->close();
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), EngineTimeout);
        QCOMPARE(editor->isMaximized(), maximised);
        QCOMPARE(editor->normalGeometry(), place);
        if (!maximised)
            QCOMPARE(editor->geometry(), place);
    }
}

int main(int argc, char **argv)
{
    // Software drawing only: the tests run without a display or GPU.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // As the editor starts: the preview makes the engine's GL context itself.
    QApplication app(argc, argv);
    TestPreviewEditor test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preview_editor.moc"
