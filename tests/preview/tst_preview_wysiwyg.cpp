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

    // The colour commands start the picker from the colour at the selection.
    QStringList pickerStarts;
    QString pickerAnswer;
    window->pickColour = [&](const QString &title, const QString &start, QWidget *) {
        pickerStarts << title + QLatin1Char('=') + start;
        return pickerAnswer;
    };
    evaluate(*window, SelectParagraph, answer);
    evaluate(*window, "document.execCommand('foreColor', false, '#ff0010')", answer);
    window->runCommand("ColorT", 1);
    QTRY_COMPARE_WITH_TIMEOUT(pickerStarts, QStringList{QStringLiteral("文字色=#FF0010")}, EngineTimeout);
    pickerAnswer = QStringLiteral("#00FF00");
    window->runCommand("ColorT", 0);
    QTRY_COMPARE_WITH_TIMEOUT(pickerStarts.size(), 2, EngineTimeout);
    QVERIFY2(pickerStarts[1].startsWith(QStringLiteral("文字の背景色=#")), qPrintable(pickerStarts[1]));
    evaluate(*window, "String(document.queryCommandValue('backColor'))", answer);
    QCOMPARE(answer.toString(), QStringLiteral("rgb(0, 255, 0)"));
    window->runCommand("ColorT", 0);
    QTRY_COMPARE_WITH_TIMEOUT(pickerStarts.size(), 3, EngineTimeout);
    QCOMPARE(pickerStarts[2], QStringLiteral("文字の背景色=#00FF00"));

    // A normal main window comes back on this window's last normal
    // rectangle, even when the user maximised it meanwhile.
    window->setGeometry(QRect(70, 80, 800, 600));
    QTRY_COMPARE(window->geometry().topLeft(), QPoint(70, 80));
    const QRect normalPlace = window->geometry();
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    window->close();
    QTRY_COMPARE_WITH_TIMEOUT(returned.size(), 1, EngineTimeout);
    QTRY_COMPARE(main.geometry(), normalPlace);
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
    // A maximised main window stays maximised and keeps its own rectangle.
    main.showMaximized();
    QTRY_VERIFY(main.isMaximized());
    QTRY_VERIFY(main.geometry() != normalPlace);
    const QRect maximised = main.geometry();
    viewer->showNormal();
    viewer->setGeometry(QRect(10, 20, 300, 200));
    viewer->close();
    QTRY_COMPARE_WITH_TIMEOUT(viewerReturned.size(), 1, EngineTimeout);
    QVERIFY(main.isMaximized());
    QCOMPARE(main.geometry(), maximised);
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
