// The text-to-HTML window: a converted file becomes a new unsaved document;
// a source that cannot be converted leaves the document as it was.

#include "Documents.h"
#include "EditControl.h"
#include "EditorFixture.h"
#include "FolderPane.h"
#include "HenFrm.h"
#include "MainDocumentHost.h"
#include "NoticeBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// The window is run through its own fields and its button handler, and the outcome is read from
// the main document. Once a conversion succeeds the HenFrm is gone, so a test must take what it
// needs from the window before CommandB_Click(1).
class TstEditorMainHenFrm : public QObject
{
    Q_OBJECT

    static HenFrm *open(Editor &e)
    {
        // Command states are refreshed before the run. The window is then looked up among the
        // editor's children, so the result is null if the command did not create it.
        e->findChild<Commands *>()->prepare();
        e->findChild<Commands *>()->run(CommandId::FileOpenAsHtml);
        return e->findChild<HenFrm *>();
    }

private slots:
    void initTestCase() { qputenv("QUORVEL_NOTICE_TO_STDERR", "1"); }

    void convertsIntoNewDocument()
    {
        Editor e;
        const QString source = e.work() + "/a.txt";
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("a&b <c>\n");
        // Closing flushes the text, so the converter finds the complete file.
        f.close();
        HenFrm *w = open(e);
        QVERIFY(w && w->isVisible());
        // The target name stays empty until a source has been given.
        QVERIFY(w->Opentxt(1)->text().isEmpty());
        // The steps every conversion takes are ticked for good, inside the
        // frame with the choices.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(w->DummyCheck(i)->isVisible());
            QVERIFY(w->DummyCheck(i)->isChecked());
            QVERIFY(!w->DummyCheck(i)->isEnabled());
            QVERIFY(w->DummyCheck(i)->text().isEmpty());
            QVERIFY(w->F()->isAncestorOf(w->DummyCheck(i)));
            QVERIFY(w->F()->isAncestorOf(w->Chk(i)));
        }
        QVERIFY(w->F()->title().isEmpty());
        const QList<QLabel *> labels = w->F()->findChildren<QLabel *>();
        // The label is looked up by its text because the test has no accessor for it, and the next
        // check keeps a failed search from being dereferenced.
        const auto breakLabel = std::find_if(labels.begin(), labels.end(), [](const QLabel *l) {
            return l->text() == QStringLiteral("改行を<BR>ﾀｸﾞに変換");
        });
        QVERIFY(breakLabel != labels.end());
        // The caption contains a tag as literal text. With automatic format detection Qt could
        // take it for markup and break the line instead of showing it.
        QCOMPARE((*breakLabel)->textFormat(), Qt::PlainText);
        QVERIFY(w->F()->isAncestorOf(w->TITLEText()));
        // The title field follows Chk(0), so the box is ticked again before the title is entered.
        w->Chk(0)->setChecked(false);
        QVERIFY(!w->TITLEText()->isEnabled());
        w->Chk(0)->setChecked(true);
        w->TITLEText()->setText("T");
        w->Chk(1)->setChecked(false);
        w->setDefFile(source);
        // The name is read now because the window, and its field with it, disappears after the
        // conversion.
        const QString name = w->Opentxt(1)->text();
        QVERIFY(name.startsWith("(Html_") && name.endsWith(").htm"));
        w->CommandB_Click(1);
        // The window may go away only after events have been processed, so its absence is polled
        // for.
        QTRY_VERIFY(!e->findChild<HenFrm *>());
        // Ampersand, space and angle brackets each become an entity, so "a&b <c>" turns into
        // "a&amp;b&nbsp;&lt;c&gt;". With Chk(1) off, the line end stays a plain newline and no
        // break tag appears.
        QCOMPARE(e->mainText()->toPlainText(),
                 QStringLiteral("<HTML>\n\n<HEAD>\n<TITLE>T</TITLE>\n</HEAD>\n\n<BODY>\n\n"
                                "a&amp;b&nbsp;&lt;c&gt;\n</BODY>\n\n</HTML>"));
        QVERIFY(e->parts().documentHost->documentPath().endsWith("/" + name));
        // The document has a path in name only: nothing is written until it is saved. The source
        // is read back afterwards to show that it kept its bytes.
        QVERIFY(!QFile::exists(e->parts().documentHost->documentPath()));
        f.open(QIODevice::ReadOnly);
        QCOMPARE(f.readAll(), QByteArray("a&b <c>\n"));
    }

    void folderPaneItemFillsTheSource()
    {
        // Declared before the Editor, the folder is destroyed after it and so exists for as long
        // as the pane uses it.
        QTemporaryDir dir;
        QFile f(dir.filePath("b.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("b");
        f.close();
        Editor e("[Setting]\r\nNawPath=" + dir.path().toUtf8() + "\r\n");
        FolderPane *pane = e->findChild<FolderPane *>();
        // Changing the filter makes the pane list the folder anew, so no refreshFiles() is needed
        // before the count.
        pane->FileExtCombo()->setCurrentIndex(pane->FileExtCombo()->count() - 1);
        QCOMPARE(pane->DirTreeFile()->count(), 1);
        pane->DirTreeFile()->setCurrentRow(0);
        QVERIFY(e->findChild<Commands *>()->run(CommandId::ListOpenAsHtml));
        HenFrm *w = e->findChild<HenFrm *>();
        QVERIFY(w && w->isVisible());
        // Here the window takes its source from the pane's current row, and the target name is
        // derived at once, as setDefFile() does in the first test.
        QCOMPARE(w->Opentxt(0)->text(), f.fileName());
        QVERIFY(w->Opentxt(1)->text().endsWith(").htm"));
    }

    void refusedSourceChangesNothing()
    {
        Editor e;
        HenFrm *w = open(e);
        QVERIFY(w);
        // The text is set after the window opens and before the path and notice count are noted,
        // so later differences can come only from the failed conversion.
        e->mainText()->setPlainText("kept");
        const QString before = e->parts().documentHost->documentPath();
        w->Opentxt(0)->setText(e.work() + "/missing.txt");
        const qsizetype notices = NoticeBox::history().size();
        w->CommandB_Click(1);
        QCOMPARE(NoticeBox::history().size(), notices + 1);
        QVERIFY(NoticeBox::history().last().contains("ﾃｷｽﾄのHTML型変換に失敗しました!! "));
        // After a refusal the window stays open, whereas a successful conversion closes it.
        QVERIFY(w->isVisible());
        QCOMPARE(e->mainText()->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(e->parts().documentHost->documentPath(), before);
    }
};

// The class is declared in this .cpp file, so its moc output has to be compiled in with it.
QTEST_MAIN(TstEditorMainHenFrm)
#include "tst_editormain_henfrm.moc"
