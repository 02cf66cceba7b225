// The secondary text window: opened and closed from the Tools menu, dropped
// files and text.

#include "EditorFixture.h"
#include "SubTextFrm.h"

#include <QMimeData>
#include <QTest>
#include <QTextEdit>

// Each test builds its own Editor, opens the window through open() and reads the outcome from the
// window's SubText(). Drops are played as synthetic events by drop(), so no real mouse drag or
// window manager takes part.
class TstEditorMainSubText : public QObject
{
    Q_OBJECT

    static SubTextFrm *open(Editor &e)
    {
        e->findChild<Commands *>()->prepare();
        e->findChild<Commands *>()->action(CommandId::ToolSubTextWindow)->trigger();
        return e->findChild<SubTextFrm *>();
    }

    // Plays the three events of a drag in their natural order and sends them to the viewport,
    // because a QTextEdit is a scroll area and gets its drag events there. sendEvent() delivers at
    // once, so the text can be checked on return. The events do not own the data, so the caller
    // deletes it.
    static void drop(SubTextFrm *w, QMimeData *data)
    {
        QWidget *target = w->SubText()->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDragMoveEvent move(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

private slots:
    void openAndClose()
    {
        Editor e;
        SubTextFrm *w = open(e);
        QVERIFY(w && w->isVisible());
        QVERIFY(w->windowTitle().startsWith("SubTextWindow for "));
        QVERIFY(w->windowTitle().endsWith("(#01)"));
        QVERIFY(e->findChild<Commands *>()->action(CommandId::ToolSubTextWindow)->isChecked());
        w->SubText()->setPlainText("scratch");
        w->close();
        // The window is deleted some time after close(), so the check polls until it is gone; w
        // must not be used again before it is reassigned.
        QTRY_VERIFY(!e->findChild<SubTextFrm *>());
        QVERIFY(!e->findChild<Commands *>()->action(CommandId::ToolSubTextWindow)->isChecked());
        w = open(e);
        // The second window starts empty: "scratch" went with the first one.
        QVERIFY(w->SubText()->toPlainText().isEmpty());
    }

    void droppedTextIsAppended()
    {
        Editor e;
        SubTextFrm *w = open(e);
        w->SubText()->setPlainText("first ");
        // With the cursor at the start, an insertion at the cursor would give "secondfirst ", so
        // the result below proves that the drop goes to the end.
        w->SubText()->moveCursor(QTextCursor::Start);
        auto *data = new QMimeData;
        data->setText("second");
        drop(w, data);
        QCOMPARE(w->SubText()->toPlainText(), QStringLiteral("first second"));
        delete data;
    }

    void droppedFiles()
    {
        Editor e;
        SubTextFrm *w = open(e);
        const QString html = e.work() + "/a.html";
        const QString other = e.work() + "/b.txt";
        const QString binary = e.work() + "/c.bin";
        const QString shiftJis = e.work() + "/d.txt";
        // The length of 3 for the binary file keeps its NUL byte in the array, where a plain C
        // string would stop after "x".
        for (const auto &[path, bytes] : {std::pair<QString, QByteArray>{html, "<b>bold</b> text"},
                                          {other, "plain"},
                                          {binary, QByteArray("x\0y", 3)},
                                          {shiftJis, QByteArray("\x93\xfa\x96\x7b\x8c\xea")}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(html), QUrl::fromLocalFile(other)});
        drop(w, data);
        // Of two dropped files the first alone is shown, as rich text: the tags are gone, the bold
        // weight remains and "plain" does not appear.
        QCOMPARE(w->SubText()->toPlainText(), QStringLiteral("bold text"));
        QVERIFY(w->SubText()->toHtml().contains("font-weight"));
        data->setUrls({QUrl::fromLocalFile(binary)});
        drop(w, data);
        // A file holding a NUL byte is refused and the previous text stays.
        QCOMPARE(w->SubText()->toPlainText(), QStringLiteral("bold text"));
        data->setUrls({QUrl::fromLocalFile(shiftJis)});
        drop(w, data);
        // A file drop replaces the text, unlike a text drop, and the six Shift_JIS bytes decode to
        // three characters.
        QCOMPARE(w->SubText()->toPlainText(), QStringLiteral("日本語"));
        delete data;
    }
};

QTEST_MAIN(TstEditorMainSubText)
#include "tst_editormain_subtext.moc"
