// Times the completion road in a large document: from a typed "<" to the
// visible pop-up, and one tag-hint computation at the end of the document,
// which must not grow with the document's size.

#include "CompletionController.h"
#include "CompletionHost.h"
#include "EditControl.h"
#include "EditControlHandler.h"
#include "EditorTagHintHost.h"
#include "Folders.h"
#include "HintLabel.h"
#include "InToTAGFrm.h"
#include "TagAnalyseFrm.h"
#include "TagHintController.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

class BenchHost : public QWidget, public CompletionHost, public EditControlHandler
{
public:
    BenchHost() : controller(*this)
    {
        box = new EditControl(this);
        box->setGeometry(0, 0, 700, 500);
        box->setHandler(this);
        label = new HintLabel(this);
        resize(700, 500);
    }
    EditControl *box;
    HintLabel *label;
    CompletionController controller;

    EditControl *completionBox() const override { return box; }
    // The document the bench types into is always writable.
    bool isDocumentReadOnly() const override { return false; }
    QString completionSetting(const SettingKeys::Key &key) const override
    {
        return key.name == u"HintAnimation" ? QStringLiteral("0") : CompletionHost::completionSetting(key);
    }
    CompletionSwitches completionSwitches() const override { return {}; }
    bool boxKeyDown(EditControl *, QKeyEvent *) override
    {
        controller.keyDown();
        return false;
    }
    void boxKeyPress(EditControl *, char32_t &code) override { controller.keyPress(code); }
};

QString document(qint64 bytes)
{
    QString text;
    text.reserve(bytes + 128);
    text += QStringLiteral("<html>\r\n<body>\r\n");
    for (int n = 0; text.size() < bytes; ++n)
        text += QStringLiteral("<p class=\"line\">This is line %1 of the sample document.</p>\r\n").arg(n);
    text += QStringLiteral("<a href=\"index.html\" target=\"_blank\">");
    return text;
}

double millis(qint64 nanos)
{
    return double(nanos) / 1e6;
}

void run(BenchHost &host, qint64 size)
{
    QElapsedTimer timer;
    timer.start();
    host.box->setText(document(size));
    std::printf("document of %.1f MiB (%d lines) loaded in %.0f ms\n",
                double(host.box->textLength()) / 1048576.0, host.box->lineCount(),
                millis(timer.nsecsElapsed()));

    // The hint for the tag at the very end, caret inside it.
    host.box->setSelStart(host.box->textLength() - 2);
    host.box->setFocus();
    EditorTagHintHost hintHost(host.box, host.label,
                               QDir(Folders::programFolder()).filePath(u"DataFiles/SelectTAG.lib"_qs));
    TagHintController hints(hintHost);
    constexpr int rounds = 200;
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        host.label->setTag(QString()); // a new tag each round: scan, look up and draw
        hints.seTagHintPriSet();
    }
    std::printf("  tag hint, new tag (scan + lookup + draw): %.3f ms\n",
                millis(timer.nsecsElapsed()) / rounds);
    timer.restart();
    for (int i = 0; i < rounds; ++i)
        hints.timerTick(false, true);
    std::printf("  hint timer tick, same tag (scan + move):   %.3f ms\n",
                millis(timer.nsecsElapsed()) / rounds);

    // The tag analysis of the tag at the very end: scan, analyse, fill the tree.
    {
        TagAnalyseFrm analyse(host, QDir(Folders::programFolder()).filePath(u"DataFiles"_qs));
        analyse.prepare(); // reads the candidate lists once
        timer.restart();
        for (int i = 0; i < rounds; ++i) {
            host.box->setSelStart(host.box->textLength() - 2);
            analyse.prepare();
        }
        std::printf("  tag analysis of the tag at the caret:      %.3f ms\n",
                    millis(timer.nsecsElapsed()) / rounds);
    }

    // "<" typed at the end of the document until the pop-up stands.
    host.box->setSelStart(host.box->textLength());
    for (int i = 0; i < 3; ++i) {
        const bool first = !host.controller.popupLoaded();
        timer.restart();
        QTest::keyClick(host.box, '<');
        const bool shown = host.controller.popup()->isVisible();
        const double elapsed = millis(timer.nsecsElapsed());
        std::printf("  '<' to visible pop-up%s: %.2f ms%s\n", first ? " (first, lists read)" : "", elapsed,
                    shown ? "" : " (NOT SHOWN)");
        host.controller.popup()->HideList(true);
        host.box->sendChar(8);
    }
    host.controller.unloadPopup();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"DataFiles"_qs);
    for (const char *name : {"SelectTAG.lib", "Option.lib", "Param.lib", "FabStr.lib"}) {
        const QString file = QString::fromLatin1(name);
        QFile::copy(QStringLiteral(QV_DATA_FILES "/") + file, folder.filePath(u"DataFiles/"_qs + file));
    }
    Folders::setProgramFolderForTesting(folder.path());
    BenchHost host;
    host.show();
    for (qint64 size : {qint64(10) << 10, qint64(1) << 20, qint64(50) << 20})
        run(host, size);
    return 0;
}
