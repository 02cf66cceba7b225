/*
 * Checks the picture converter window by working its buttons, boxes and lists as a user would. The
 * source bitmaps are made once and shared, while each test gets an empty program folder, so
 * settings start out missing. A test that needs stored values writes them with put before it
 * builds the window, and reads back with get or fileBytes what closing or a run has written.
 * Messages are caught by replacing the window's notify callback, which record does and which has
 * to happen before the action that raises them.
 */
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "CommonSettings.h"
#include "DLLModule.h"
#include "Folders.h"
#include "IMGCFrm.h"
#include "SettingKeyNames.h"
#include "SettingsFile.h"

namespace {

// Handed to each window as the program's title. It heads the messages, not the window itself,
// whose caption is a fixed text.
const QString Title = QStringLiteral("Quorvel");

// The three lists run in parallel: entry i of each belongs to the same message, because record
// appends to all of them in one call.
struct Notices
{
    QStringList titles;
    QStringList texts;
    QList<IMGCFrm::Notice> kinds;
};

} // namespace

class TstIMGCFrm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_in = folder(QStringLiteral("in"));
        // The names mix upper and lower case and are not created in order, so A.BMP showing up
        // first proves that the list sorts without regard to case.
        for (const QString &name :
             {QStringLiteral("b.bmp"), QStringLiteral("A.BMP"), QStringLiteral("c.bmp")}) {
            QImage image(16, 8, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(m_in + QLatin1Char('/') + name, "BMP"));
        }
        // An empty PNG lies among the bitmaps to show that the window leaves it out; its count
        // must stay at three.
        QFile png(m_in + QStringLiteral("/d.png"));
        QVERIFY(png.open(QIODevice::WriteOnly));
        // This second b.bmp shares its name with one in the first folder, which lets
        // addingListsEachPathOnce tell a repeated path from a repeated name.
        m_other = folder(QStringLiteral("other"));
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(m_other + QStringLiteral("/b.bmp"), "BMP"));
    }
    void init()
    {
        m_program = std::make_unique<QTemporaryDir>();
        Folders::setProgramFolderForTesting(m_program->path());
    }
    void cleanup() { Folders::setProgramFolderForTesting(QString()); }

    void loadsWithDefaults()
    {
        IMGCFrm window(Title, m_in, QString(), false);
        QCOMPARE(window.windowTitle(), QStringLiteral("ｲﾒｰｼﾞ変換"));
        // The value -999 means that no run is going on; the same value has to come back after a
        // finished or refused run.
        QCOMPARE(window.ConvertState(), qint16(-999));
        QCOMPARE(window.PathLabel->text(), QStringLiteral("IMG Path : \"") + m_in + QLatin1Char('"'));
        QCOMPARE(window.IMGCountLabel->text(), QStringLiteral("3個のｵﾌﾞｼﾞｪｸﾄ"));
        QCOMPARE(window.File1->item(0)->text(), QStringLiteral("A.BMP"));
        QVERIFY(window.OptChangeIMG[0]->isChecked());
        QCOMPARE(window.TextEXT->text(), QStringLiteral("jpg"));
        QCOMPARE(window.Slider1->value(), 80);
        QCOMPARE(window.LabCo->text(), QStringLiteral("80"));
        // With no output folder stored, the start folder is offered as the output folder.
        QCOMPARE(window.txtIoIMG->text(), m_in);
        QVERIFY(!window.TextNaka->isEnabled());
        QVERIFY(!window.Label6->isEnabled());
        // The box is ticked but locked, so the user cannot clear it.
        QVERIFY(window.CheUwa->isChecked() && !window.CheUwa->isEnabled());
    }

    void chosenFormatComesFromTheSettings_data()
    {
        QTest::addColumn<QString>("png");
        QTest::addColumn<QString>("jpeg");
        QTest::addColumn<int>("chosen");
        // Both formats are stored as chosen here and PNG has to win, since only one of the two
        // buttons can be checked.
        QTest::newRow("PNG") << QStringLiteral("True") << QStringLiteral("True") << 1;
        QTest::newRow("JPEG") << QStringLiteral("False") << QStringLiteral("True") << 0;
        // The value -1 matches neither button index, so both buttons are expected to be off.
        QTest::newRow("none") << QStringLiteral("False") << QStringLiteral("False") << -1;
    }
    void chosenFormatComesFromTheSettings()
    {
        QFETCH(QString, png);
        QFETCH(QString, jpeg);
        QFETCH(int, chosen);
        put(QStringLiteral("PngC"), png);
        put(QStringLiteral("JpegC"), jpeg);
        // Stored in every row, but it matters only when PNG is chosen: the check box serves both
        // formats and must then show the PNG flag.
        put(QStringLiteral("PNG_I"), QStringLiteral("1"));
        IMGCFrm window(Title, m_in, QString(), false);
        QCOMPARE(window.OptChangeIMG[0]->isChecked(), chosen == 0);
        QCOMPARE(window.OptChangeIMG[1]->isChecked(), chosen == 1);
        if (chosen == 1) {
            // isHidden is asked because the window itself is never shown here; isVisible would be
            // false for every child and prove nothing.
            QVERIFY(window.Slider1->isHidden());
            QCOMPARE(window.TextEXT->text(), QStringLiteral("png"));
            QCOMPARE(window.ConvChk->text(), QStringLiteral("ｲﾝﾀｰﾚｰｽPNG"));
            QVERIFY(window.ConvChk->isChecked());
        }
        if (chosen == -1)
            QCOMPARE(window.TextEXT->text(), QString());
    }

    // One check box serves both formats, so the window has to put away the flag of the format
    // being left and bring back that of the one being entered. The test ticks it under JPEG, finds
    // it clear under PNG and finds it ticked again on return.
    void eachFormatKeepsItsOwnFlag()
    {
        IMGCFrm window(Title, m_in, QString(), false);
        // The hand-typed extension has to give way to the usual one: after going to PNG and back
        // the box reads jpg, not jpeg.
        window.TextEXT->setText(QStringLiteral("jpeg"));
        window.ConvChk->click();
        window.OptChangeIMG[1]->click();
        QCOMPARE(window.TextEXT->text(), QStringLiteral("png"));
        QVERIFY(!window.ConvChk->isChecked());
        window.OptChangeIMG[0]->click();
        QCOMPARE(window.TextEXT->text(), QStringLiteral("jpg"));
        QVERIFY(window.ConvChk->isChecked());
        window.txtIoIMG->setText(QStringLiteral("/somewhere/else"));
        // This button closes the window and writes the settings, so the file can be checked
        // straight after it.
        window.Command5->click();
        QCOMPARE(get(QStringLiteral("JPEG_P")), QStringLiteral("1"));
        QCOMPARE(get(QStringLiteral("PNG_I")), QStringLiteral("0"));
        QCOMPARE(get(QStringLiteral("JpegC")), QStringLiteral("True"));
        QCOMPARE(get(QStringLiteral("PngC")), QStringLiteral("False"));
        // The output folder is remembered only by a run.
        QCOMPARE(get(QStringLiteral("IntoPath")), QString());
    }

    void settingsReadTheTable_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // "<missing>": not in the file
        QTest::addColumn<bool>("opensOnFolder");
        QTest::addColumn<QString>("shown"); // "<table>": the table's default; "<in>": the start folder
        const QString missing = QStringLiteral("<missing>");
        const QString table = QStringLiteral("<table>");
        const struct
        {
            const char *key;
            const char *stored;
        } keys[] = {{"JpegQuality", "42"}, {"Renban", "1"},     {"NaneMae", "pic_"},  {"NaneNaka", "7"},
                    {"NaneKeta", "3"},     {"NaneUriro", "_x"}, {"IntoPath", "/out"}, {"JPEG_P", "1"},
                    {"PngC", "True"},      {"JpegC", "False"}};
        // Each key yields two rows, one without a stored value and one with a value that differs
        // from what an untouched window would show.
        for (const auto &k : keys) {
            const QString key = QString::fromLatin1(k.key);
            // IntoPath is the exception to the table: when it is missing, the folder the window
            // opens on takes its place.
            const QString def = key == u"IntoPath" ? QStringLiteral("<in>") : table;
            QTest::addRow("%s missing", k.key) << key << missing << true << def;
            QTest::addRow("%s stored", k.key)
                << key << QString::fromLatin1(k.stored) << true << QString::fromLatin1(k.stored);
        }
        // Text that is not a number must count as missing and lead to the table's default, not to
        // zero.
        QTest::newRow("JpegQuality no number")
            << QStringLiteral("JpegQuality") << QStringLiteral("abc") << true << table;
        // Without a usable start folder IntoPath falls back to the table after all.
        QTest::newRow("IntoPath missing, no start folder")
            << QStringLiteral("IntoPath") << missing << false << table;
    }
    void settingsReadTheTable()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(bool, opensOnFolder);
        QFETCH(QString, shown);
        // The value has to be in the file before the window is built, because the window takes its
        // settings over at that point.
        if (stored != u"<missing>")
            put(key, stored);
        const SettingsFile file = SettingsFile::editor();
        if (shown == u"<table>")
            shown = SettingKeys::defaultValue((*SettingKeyNames::find(u"IMGC", key)), file.context());
        shown.replace(QStringLiteral("<in>"), m_in);
        // The path "none" is never created, so the window opens without an existing folder.
        IMGCFrm window(Title, opensOnFolder ? m_in : m_work.filePath(QStringLiteral("none")), QString(),
                       false);
        // The local string hides the static function of the same name, so the call needs this-> to
        // compile.
        QCOMPARE(this->shown(window, key), shown);
        window.Command5->click();
    }

    void closingWritesUnderTheTableSpelling_data()
    {
        QTest::addColumn<QString>("key");
        for (const char *key : {"PngC", "JpegC", "JPEG_P", "PNG_I", "JpegQuality", "Renban", "NaneMae",
                                "NaneNaka", "NaneKeta", "NaneUriro"})
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void closingWritesUnderTheTableSpelling()
    {
        QFETCH(QString, key);
        QCOMPARE((*SettingKeyNames::find(u"IMGC", key)).name, key);
        IMGCFrm window(Title, m_in, QString(), false);
        window.Command5->click();
        // The line break before the key and the equals sign after it tie the match to a whole key
        // in its exact case, which get could not prove. On failure the message shows the file's
        // content.
        QVERIFY2(fileBytes().contains("\r\n" + key.toLatin1() + '='), fileBytes().constData());
        // No run has taken place, so the output folder must not be written at all.
        QVERIFY(!fileBytes().contains("IntoPath"));
    }

    // Button 0 adds the files selected on the left, button 1 selects all of them, buttons 3 and 4
    // select and deselect the rows of the list, and button 5 removes the selected rows. The first
    // click finds nothing selected and must add nothing.
    void addingListsEachPathOnce()
    {
        IMGCFrm window(Title, m_in, QString(), false);
        window.Command2[0]->click();
        QCOMPARE(window.List1->topLevelItemCount(), 0);
        window.Command2[1]->click();
        window.Command2[0]->click();
        // The second click offers the same three paths again, and the count must stay at three.
        window.Command2[0]->click();
        QCOMPARE(window.List1->topLevelItemCount(), 3);
        window.setFolder(m_other);
        window.Command2[1]->click();
        window.Command2[0]->click();
        // The b.bmp of the other folder is a fourth row, because rows are told apart by their full
        // path in column 1 and not by the name in column 0.
        QCOMPARE(window.List1->topLevelItemCount(), 4);
        QCOMPARE(window.List1->topLevelItem(0)->text(0), QStringLiteral("A"));
        QCOMPARE(window.List1->topLevelItem(3)->text(1), m_other + QStringLiteral("/b.bmp"));

        // If any row stayed selected here, the removal below would take more than the one row and
        // the count would drop under three.
        window.Command2[4]->click();
        window.List1->topLevelItem(1)->setSelected(true);
        window.Command2[5]->click();
        QCOMPARE(window.List1->topLevelItemCount(), 3);
        window.Command2[3]->click();
        window.Command2[5]->click();
        QCOMPARE(window.List1->topLevelItemCount(), 0);
    }

    void standAloneSelectsTheHandedFile()
    {
        IMGCFrm window(Title, m_in, m_in + QStringLiteral("/c.bmp"), true);
        QSignalSpy unloaded(&window, &IMGCFrm::unloaded);
        const auto selected = window.File1->selectedItems();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0)->text(), QStringLiteral("c.bmp"));
        // The handed file is only selected on the left; it is not put on the conversion list by
        // itself.
        QCOMPARE(window.List1->topLevelItemCount(), 0);
        window.show();
        window.close();
        // One close must announce itself once, and the settings are written on this way out as
        // well, not only through the button.
        QCOMPARE(unloaded.size(), 1);
        QCOMPARE(get(QStringLiteral("JpegQuality")), QStringLiteral("80"));
    }

    void runConvertsTheListIntoANewFolder()
    {
        // Neither level of this path exists yet, so the run has to create both.
        const QString out = m_work.filePath(QStringLiteral("new/sub"));
        IMGCFrm window(Title, m_in, QString(), false);
        Notices &notices = record(window);
        window.CheRenV->setChecked(true);
        // With this prefix, start number 1 and three digits, the files A, b and c become
        // img_001.jpg, img_002.jpg and img_003.jpg.
        window.TextMae->setText(QStringLiteral("img_"));
        window.TextNaka->setText(QStringLiteral("1"));
        window.TextKeta->setText(QStringLiteral("3"));
        window.txtIoIMG->setText(out);
        window.Command2[1]->click();
        window.Command2[0]->click();
        // The window has to be on screen, since the checks below ask whether its parts are
        // visible.
        window.show();
        window.Command4->click();
        // The click returns while the run is still under way; the hidden start button marks that
        // state.
        QVERIFY(!window.Command4->isVisible());
        // Closing is refused while the run goes on.
        window.close();
        QVERIFY(window.isVisible());
        // Waiting here keeps the event loop turning, which lets the run go on to its end and raise
        // the closing message.
        QTRY_COMPARE(notices.texts.size(), 1);
        QCOMPARE(notices.texts.at(0), QStringLiteral("ｲﾒｰｼﾞの変換が終了しました。"));
        QCOMPARE(window.ConvertState(), qint16(-999));
        QVERIFY(window.Command4->isVisible());
        QVERIFY(!window.FrmSyori->isVisible());
        QCOMPARE(window.List2->count(), 3);
        QVERIFY(window.List2->item(0)->text().endsWith(QStringLiteral("/sub/img_001.jpg [変換成功]")));
        QVERIFY(window.List2->item(2)->text().endsWith(QStringLiteral("/sub/img_003.jpg [変換成功]")));
        QVERIFY(QFile::exists(out + QStringLiteral("/img_002.jpg")));
        QCOMPARE(get(QStringLiteral("IntoPath")), out);
        QVERIFY(fileBytes().contains("\r\nIntoPath="));
        // The list stays filled after a run, so the same files could be converted again.
        QCOMPARE(window.List1->topLevelItemCount(), 3);
        // The run painted its bar blue on white.
        QCOMPARE(DLLModule::SetProgressColor(window.ProgressBar1, 0, QStringLiteral("bar")), 0x00FF0000);
        // The function hands back the colour that was set before the call and sets a new one, so
        // each part of the bar can be asked just once.
        QCOMPARE(DLLModule::SetProgressColor(window.ProgressBar1, 0, QStringLiteral("back")), 0x00FFFFFF);
    }

    void runRefusals_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("message");
        // The path leads through b.bmp, which is a file, so no folder can be made below it.
        QTest::newRow("folder cannot be made") << QStringLiteral("in/b.bmp/sub") << QStringLiteral("1")
                                               << QStringLiteral("を作成できませんでした");
        // Three files starting at 32767 would need 32768 and 32769, which do not fit a signed
        // 16-bit counter.
        QTest::newRow("counter passes 32767")
            << QStringLiteral("out2") << QStringLiteral("32767") << QStringLiteral("32767");
    }
    void runRefusals()
    {
        QFETCH(QString, output);
        QFETCH(QString, start);
        QFETCH(QString, message);
        IMGCFrm window(Title, m_in, QString(), false);
        Notices &notices = record(window);
        window.CheRenV->setChecked(true);
        window.TextNaka->setText(start);
        window.txtIoIMG->setText(m_work.filePath(output));
        window.Command2[1]->click();
        window.Command2[0]->click();
        window.Command4->click();
        // There is no waiting here: a refusal is raised within the click itself, and no message
        // about a finished run may follow it.
        QCOMPARE(notices.texts.size(), 1);
        QCOMPARE(notices.kinds.at(0), IMGCFrm::Notice::Critical);
        // The program's title, whatever the process calls itself.
        QCOMPARE(notices.titles.at(0), QStringLiteral("Quorvel"));
        QVERIFY2(notices.texts.at(0).contains(message), qPrintable(notices.texts.at(0)));
        QCOMPARE(window.ConvertState(), qint16(-999));
        // The window is not shown in this test, so isHidden has to be asked instead of isVisible.
        QVERIFY(window.FrmSyori->isHidden());
        QCOMPARE(get(QStringLiteral("IntoPath")), QString());
    }

    void emptyListRunsNothing()
    {
        IMGCFrm window(Title, m_in, QString(), false);
        Notices &notices = record(window);
        window.TextNaka->setText(QStringLiteral("abc"));
        window.Command4->click();
        QVERIFY(notices.texts.isEmpty());
        // The invalid start number stays as typed and raises no message: an empty list ends the
        // click before the number boxes are looked at.
        QCOMPARE(window.TextNaka->text(), QStringLiteral("abc"));
    }

private:
    // Clears the earlier messages and routes the window's new ones into m_notices. The returned
    // reference points to that member, so a later call empties what an earlier caller still holds.
    Notices &record(IMGCFrm &window)
    {
        m_notices = Notices();
        window.notify = [this](IMGCFrm::Notice kind, const QString &title, const QString &text) {
            m_notices.titles << title;
            m_notices.kinds << kind;
            m_notices.texts << text;
        };
        return m_notices;
    }
    QString folder(const QString &name)
    {
        const QString path = m_work.filePath(name);
        QDir().mkpath(path);
        return path;
    }
    // The editor's settings file in the program folder.
    static QString iniPath() { return Folders::programFolder() + QStringLiteral("/Quorvo.ini"); }
    static void put(const QString &key, const QString &value)
    {
        CommonSettings().SetINIex(2, iniPath(), QStringLiteral("IMGC"), key, value);
    }
    // A missing key and an empty value both come back as an empty string; a test that has to tell
    // them apart searches fileBytes.
    static QString get(const QString &key)
    {
        return CommonSettings().GetINIex(2, iniPath(), QStringLiteral("IMGC"), key, QString());
    }
    // A file that cannot be opened gives an empty array, so a check that something is absent means
    // little unless another check proves that the file was written.
    static QByteArray fileBytes()
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What the window shows of the key's value, in the form it is stored.
    static QString shown(const IMGCFrm &window, const QString &key)
    {
        // The settings store on and off in two ways: the chosen format as True or False, the check
        // boxes as 1 or 0.
        const auto word = [](bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); };
        const auto bit = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
        if (key == u"JpegQuality")
            return QString::number(window.Slider1->value());
        if (key == u"Renban")
            return bit(window.CheRenV->isChecked());
        if (key == u"JPEG_P")
            return bit(window.ConvChk->isChecked());
        if (key == u"PngC")
            return word(window.OptChangeIMG[1]->isChecked());
        if (key == u"JpegC")
            return word(window.OptChangeIMG[0]->isChecked());
        // The remaining keys belong to line edits. A key found neither above nor in this map
        // yields a null pointer that is then used, so a key added to the test data has to be added
        // here too.
        const QMap<QString, QLineEdit *> boxes{{QStringLiteral("NaneMae"), window.TextMae},
                                               {QStringLiteral("NaneNaka"), window.TextNaka},
                                               {QStringLiteral("NaneKeta"), window.TextKeta},
                                               {QStringLiteral("NaneUriro"), window.TextUsiro},
                                               {QStringLiteral("IntoPath"), window.txtIoIMG}};
        return boxes.value(key)->text();
    }

    // Lives as long as the test object, so folders made by one test are still there in the next;
    // tests that need a new output folder use a name of their own.
    QTemporaryDir m_work;
    std::unique_ptr<QTemporaryDir> m_program;
    QString m_in;
    QString m_other;
    Notices m_notices;
};

QTEST_MAIN(TstIMGCFrm)
#include "tst_imgcfrm.moc"
