#include "EditControl.h"
#include "HTMLDfrm.h"
#include "TemporaryPage.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <optional>

namespace {
constexpr int EngineTimeout = 60000;

// Runs a script in our own world and waits for its answer; scripts run in
// the order they were sent, so the answer follows every earlier command.
void evaluate(HTMLDfrm &window, const QString &script, QVariant &out)
{
    auto answer = std::make_shared<std::optional<QVariant>>();
    window.view()->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                                         [answer](const QVariant &v) { *answer = v; });
    QTRY_VERIFY_WITH_TIMEOUT(answer->has_value(), EngineTimeout);
    out = **answer;
}

const QString SelectParagraph = QStringLiteral(
    "(function () { var r = document.createRange(); r.selectNodeContents(document.querySelector('p'));"
    " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); return true; })()");

const QString Body = QStringLiteral("document.body.innerHTML");
} // namespace

class TestPreviewWysiwyg : public QObject
{
    Q_OBJECT
private slots:
    void editsAndReturns();
};

void TestPreviewWysiwyg::editsAndReturns()
{
    const QString original =
        QStringLiteral("<html><head><title>Doc</title></head><body><p>Hello \u00a9 日本</p></body></html>");
    QWidget main;
    main.show();
    EditControl box;
    box.setText(original);
    TemporaryPage page;
    QVERIFY(page.write(box.text()));

    auto *window = new HTMLDfrm(&main, &box, QStringLiteral("Quorvo"));
    QPointer<HTMLDfrm> guard(window);
    int asked = 0;
    window->askReturn = [&asked](QWidget *) {
        ++asked;
        return int(QMessageBox::Yes);
    };
    QSignalSpy returned(window, &HTMLDfrm::returned);
    window->show();
    window->LoadDocument(page.path());
    QTRY_VERIFY_WITH_TIMEOUT(window->isPageLoaded(), EngineTimeout);
    QCOMPARE(window->statusText(), QStringLiteral("ﾀｲﾄﾙ：\"Doc\""));
    // The page's own scripts are off; ours run in their own world.
    QVariant answer;
    evaluate(*window, "document.designMode", answer);
    QCOMPARE(answer.toString(), QStringLiteral("on"));
    evaluate(*window, SelectParagraph, answer);
    QCOMPARE(answer.toBool(), true);
    window->runCommand("HotButton1", 0);
    window->runCommand("HotButton1", 1);
    window->runCommand("ListT", 4);
    evaluate(*window, Body, answer);
    QVERIFY2(answer.toString().contains("<ul>"), qPrintable(answer.toString()));
    QVERIFY2(answer.toString().contains("<b>"), qPrintable(answer.toString()));
    window->runCommand("TableT", 0);
    evaluate(*window, Body, answer);
    QVERIFY2(answer.toString().contains("<table"), qPrintable(answer.toString()));

    window->close();
    QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, EngineTimeout);
    QCOMPARE(returned.at(0).at(0).toBool(), true);
    QCOMPARE(asked, 1);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(main.isVisible());
    const QString text = box.text();
    QVERIFY(text.contains("<b>"));
    QVERIFY(text.contains("<i>"));
    QVERIFY(text.contains("<table"));
    QVERIFY2(text.contains("&#169;"), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("日本")));
    QVERIFY(!text.endsWith("\r\n"));
    // One undo takes the whole return back.
    box.undo();
    QCOMPARE(box.text(), original);

    // A read-only document is shown but never changed, whatever the answer.
    box.setReadOnly(true);
    auto *viewer = new HTMLDfrm(&main, &box, QStringLiteral("Quorvo"));
    viewer->askReturn = [](QWidget *) { return int(QMessageBox::Yes); };
    QSignalSpy viewerReturned(viewer, &HTMLDfrm::returned);
    QVERIFY(!viewer->toolStrip()->isVisibleTo(viewer));
    viewer->show();
    viewer->LoadDocument(page.path());
    QTRY_VERIFY_WITH_TIMEOUT(viewer->isPageLoaded(), EngineTimeout);
    viewer->runCommand("HotButton1", 0);
    viewer->close();
    QTRY_COMPARE_WITH_TIMEOUT(viewerReturned.size(), 1, EngineTimeout);
    QCOMPARE(viewerReturned.at(0).at(0).toBool(), false);
    QCOMPARE(box.text(), original);
}

int main(int argc, char **argv)
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestPreviewWysiwyg test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_preview_wysiwyg.moc"
