// The editor's preview commands end to end: the windows come from the
// plug-in in the program folder, loaded at their first use.

#include "EditControl.h"
#include "EditorFixture.h"
#include "MainPreviewCommands.h"
#include "PreviewLoader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

namespace {
constexpr int EngineTimeout = 60000;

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
};

void TestPreviewEditor::browserAndWysiwygComeFromThePlugin()
{
    Editor editor;
    QVERIFY(editor.m_loaded);
    QVERIFY(!PreviewLoader::isLoaded());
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
    QVERIFY(editor->commands().action(CommandId::ToolMiniBrowser)->isChecked());
    QTRY_VERIFY_WITH_TIMEOUT(
        browser->windowTitle().startsWith(QStringLiteral(" Sample - MiniWebBrowser for ")), EngineTimeout);
    editor->commands().run(CommandId::ToolMiniBrowser);
    QTRY_VERIFY(browser.isNull());
    QVERIFY(!editor->commands().action(CommandId::ToolMiniBrowser)->isChecked());

    // The unsaved text goes through a temporary page; the main window hides
    // while the WYSIWYG window is up and comes back when it closes.
    const QString original =
        QStringLiteral("<html><head><title>Doc</title></head><body><p>Hello</p></body></html>");
    editor->MainText()->setText(original);
    QVERIFY(editor->commands().run(CommandId::WysiwygEditorTest));
    QWidget *window = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle().endsWith(QStringLiteral("[ WYSIWYGｴﾃﾞｨﾀ ]")))
            window = w;
    }
    QVERIFY(window);
    QPointer<QWidget> guard(window);
    QVERIFY(!editor->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(showsLabel(window, QStringLiteral("ﾀｲﾄﾙ：\"Doc\"")), EngineTimeout);
    // The engine writes the page back in its own form, so the closing
    // question comes; Yes puts it into the box as one undoable step.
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
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), EngineTimeout);
    QVERIFY(asked);
    QVERIFY(editor->isVisible());
    const QString returned = editor->MainText()->text();
    QVERIFY(returned.contains(QStringLiteral("<p>Hello</p>")));
    QVERIFY(returned != original);
    editor->MainText()->undo();
    QCOMPARE(editor->MainText()->text(), original);
}

int main(int argc, char **argv)
{
    // Software drawing only: the tests run without a display or GPU.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPreviewEditor test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preview_editor.moc"
