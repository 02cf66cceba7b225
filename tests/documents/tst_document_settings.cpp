/*
 * Runs setting keys through the code that reads or writes them and compares the outcome with the
 * settings file. For reading, a row names a key and a Reader; readBack asks that code once with
 * the key absent and once after it has been stored. For writing, writeThrough drives a dialog,
 * window or function, and sectionLines then looks for the resulting line in the file. Both
 * directions share a program folder, a scripted host and a Documents object, which init builds
 * anew for each row, so no row sees another's settings file.
 */
#include "CommonSettings.h"
#include "DocumentDialogs.h"
#include "Documents.h"
#include "EditorSettings.h"
#include "FileListFrm.h"
#include "RecentFiles.h"
#include "SearFrm.h"
#include "SettingKeyNames.h"
#include "SettingKeys.h"
#include "SettingsFile.h"
#include "TestDocumentHost.h"

#include <QCheckBox>
#include <QTest>

// The document module's settings go through the key table: a missing key
// answers the table's default and a stored one is read back, each through
// the code that uses it, and every write lands under the table's name.
class TestDocumentSettings : public QObject
{
    Q_OBJECT

public:
    // Which code reads the key back.
    enum class Reader
    {
        Value, // DocumentSettings::value, for readers that need a whole session
        LineEnds,
        ScrollPlaces,
        Archives,
        FilterIndex,
        UserFilter,
        Caption,
        DropMissing,
        RecentEntry,
        StartUpBox,
        DetailView,
        SearchOption
    };
    // Registers the enum with the meta-object system, so that it can be a test data column.
    Q_ENUM(Reader)

    enum class Writer
    {
        OpenDialog,
        RecentFile,
        Chooser,
        SearchOption
    };
    Q_ENUM(Writer)

private slots:
    void init();
    void cleanup();

    void listedKeysReadTheTable_data();
    void listedKeysReadTheTable();
    void writesUseTheTableSpelling_data();
    void writesUseTheTableSpelling();

private:
    QString settingsPath() const { return m_folder->path(QStringLiteral("Quorvo.ini")); }
    QString readBack(Reader reader, const QString &section, const QString &name);
    void writeThrough(Writer writer, const QString &value);
    std::unique_ptr<SearFrm> searchWindow();
    QStringList sectionLines(const QString &section) const;

    // Declared in order of dependence: the documents hold on to the host, and the host works
    // inside the folder. Members are destroyed in reverse, so the order is right even without
    // cleanup.
    std::unique_ptr<ProgramFolderFixture> m_folder;
    std::unique_ptr<TestDocumentHost> m_host;
    std::unique_ptr<Documents> m_documents;
    // The search window is given a pointer to this string, so it lives in the test object and
    // outlasts each window.
    QString m_searchStr;
};

namespace {

QString onOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// The folder comes first because its constructor redirects the program folder, and what is built
// afterwards must already find the private one.
void TestDocumentSettings::init()
{
    m_folder = std::make_unique<ProgramFolderFixture>();
    m_host = std::make_unique<TestDocumentHost>();
    m_host->setWorkingFolder(m_folder->path(QString()));
    m_documents = std::make_unique<Documents>(*m_host);
}

// Takes things down in the opposite order to init. The folder goes last, since its destructor ends
// the redirection and removes the files.
void TestDocumentSettings::cleanup()
{
    m_documents.reset();
    m_host.reset();
    m_folder.reset();
}

// Builds a fresh window on the current settings file. Message boxes are answered with Ok at once,
// as a real one would wait for a user and hang the test.
std::unique_ptr<SearFrm> TestDocumentSettings::searchWindow()
{
    SearFrm::Host host;
    host.box = m_host->editBox();
    host.documents = m_documents.get();
    host.settingsPath = settingsPath();
    host.searchStr = &m_searchStr;
    auto window = std::make_unique<SearFrm>(host, nullptr);
    window->ask = [](const MessageRequest &) { return MessageAnswer::Ok; };
    window->Show2(0);
    return window;
}

// Answers in the form the data rows use, with switches as "1" or "0". Windows are built anew
// inside each call, so a value stored between two calls is seen by the second.
QString TestDocumentSettings::readBack(Reader reader, const QString &section, const QString &name)
{
    switch (reader) {
    case Reader::Value:
        return DocumentSettings::value(*SettingKeyNames::find(section, name));
    case Reader::LineEnds:
        return onOff(DocumentSettings::crLfCheck());
    case Reader::ScrollPlaces:
        return onOff(DocumentSettings::textScrollPos());
    case Reader::Archives:
        return onOff(DocumentSettings::fileArcOpen());
    case Reader::FilterIndex:
        return QString::number(DocumentDialogs::storedOpenFilterIndex());
    // The filter alternates names and patterns separated by bars, so field 1 holds the first
    // patterns: "A|*.css|B|*.txt" would give "*.css".
    case Reader::UserFilter:
        // The first entry's patterns.
        return DocumentDialogs(*m_documents).openRequest(QString()).filter.section(QLatin1Char('|'), 1, 1);
    case Reader::Caption: {
        // The caption shows the running value, which the main window's load
        // takes from the file.
        const SettingsFile file = SettingsFile::editor();
        // These settings belong to the whole process, not to the fixture. They are reset before
        // returning so that the loaded value does not leak into later rows.
        EditorSettings &running = EditorSettings::program();
        running.load([&file](const SettingKeys::Key &key) { return file.readAtStart(key); }, file.context());
        const QString path = m_folder->write(QStringLiteral("page.htm"), "x\r\n");
        m_documents->SetOpenedFileState(path, 0);
        const bool fullPath = m_host->caption.startsWith(path);
        running.reset();
        return onOff(fullPath);
    }
    case Reader::DropMissing:
        // The one entry names no file: it goes only when missing files are dropped.
        DocumentSettings::write(SettingKeys::recentFile(0), QStringLiteral("/no/such/file"));
        Documents::RegisterRecentFile(m_folder->write(QStringLiteral("kept.htm"), "x"));
        // Registering puts kept.htm at entry 0. If the old entry survives it moves to entry 1 and
        // the answer is "0"; if it was dropped, entry 1 is empty and the answer is "1".
        return onOff(RecentFiles::entry(1).isEmpty());
    case Reader::RecentEntry:
        // The last two characters are the entry's number: "FileReg07" asks for entry 7.
        return RecentFiles::entry(name.right(2).toInt());
    case Reader::StartUpBox: {
        const FileListFrm chooser(*m_documents, QIcon());
        const Qt::CheckState state = chooser.Check1()->checkState();
        // This box has three states, and the partly checked one stands for the stored "2", which
        // onOff could not express.
        return state == Qt::PartiallyChecked ? QStringLiteral("2") : onOff(state == Qt::Checked);
    }
    case Reader::DetailView:
        return onOff(FileListFrm(*m_documents, QIcon()).Check2()->isChecked());
    case Reader::SearchOption: {
        // The window is held in a local because the box pointer below belongs to it.
        const auto window = searchWindow();
        const QCheckBox *box = name == u"SearLU"      ? window->searchCheck()
                               : name == u"SearCount" ? window->searCheck()
                                                      : window->steCheck();
        return onOff(box->isChecked());
    }
    }
    return QString();
}

void TestDocumentSettings::listedKeysReadTheTable_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QString>("missing"); // what the reader answers without the key
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("read");  // what it answers with the stored value
    QTest::addColumn<QString>("other"); // another [Setting] key the reader needs, "" none

    const auto row = [](const char *tag, const char *section, const char *name, Reader reader,
                        const QString &missing, const QString &stored, const QString &read,
                        const QString &other = QString()) {
        QTest::newRow(tag) << section << name << reader << missing << stored << read << other;
    };
    // Converting lone line ends starts switched on.
    row("line ends", "Setting", "CRLFCheck", Reader::LineEnds, "1", "0", "0");
    row("scroll places", "Setting", "TextScrollPos", Reader::ScrollPlaces, "0", "1", "1");
    row("archives", "Setting", "FileArcOpen", Reader::Archives, "0", "1", "1");
    // The two filter keys work as a pair, so each row supplies the other one. Here the number 4 is
    // already in the file but counts only once the switch is on: the answer goes from 1 to 4.
    row("filter index switch", "Setting", "ExtIndex", Reader::FilterIndex, "1", "1", "4", "ExtIndexNo=4");
    // The reverse case: the switch is on from the start, and without a number the index is 1 until
    // 6 is stored.
    row("filter index", "Setting", "ExtIndexNo", Reader::FilterIndex, "1", "6", "6", "ExtIndex=1");
    row("user filter", "Setting", "UserExt", Reader::UserFilter, "*.txt;*.htm;*.html;*.jpg;*.gif;*.bmp",
        "*.css", "*.css");
    row("caption path", "Setting", "CaptionFilePath", Reader::Caption, "0", "1", "1");
    // Every file is writable for root, so the file's attribute cannot show it here.
    row("read-only files", "Setting", "ReadOnlyCheck", Reader::Value, "0", "1", "1");
    row("desktop's recent documents", "Setting", "WINDOWS_Favorites", Reader::Value, "0", "1", "1");
    row("drop missing recent files", "FileReg", "OutDel", Reader::DropMissing, "0", "1", "1");
    row("recent file", "FileReg", "FileReg07", Reader::RecentEntry, "", "/d/x.htm", "/d/x.htm");
    row("backup folder", "Path", "UserBackUp", Reader::Value, "(なし)", "/home/u/bak/", "/home/u/bak/");
    // This switch is stored as the words True and False, not as digits.
    row("packed backups", "Setting", "ArcUnLha", Reader::Value, "False", "True", "True");
    row("chooser at start-up", "Setting", "WinF", Reader::StartUpBox, "0", "2", "2");
    row("chooser details", "Setting", "ViweS", Reader::DetailView, "0", "1", "1");
    row("search case", "Setting", "SearLU", Reader::SearchOption, "1", "0", "0");
    row("search count", "Setting", "SearCount", Reader::SearchOption, "1", "0", "0");
    row("search escapes", "Setting", "SearTn", Reader::SearchOption, "0", "1", "1");
}

// The order matters: the helper key is written first because that write replaces the whole file,
// then the absent key is checked, and only then is the value stored beside the helper.
void TestDocumentSettings::listedKeysReadTheTable()
{
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(Reader, reader);
    QFETCH(QString, stored);
    QFETCH(QString, other);
    const SettingKeys::Key *key = SettingKeyNames::find(section, name);
    QVERIFY(key);
    const QString tableDefault = SettingKeys::startDefault(*key, SettingsFile::editor().context());
    if (!other.isEmpty())
        m_folder->write(QStringLiteral("Quorvo.ini"), "[Setting]\r\n" + other.toLatin1() + "\r\n");

    // The plain lookup must give the table's default before the reader is tried, so a differing
    // reader points to the code behind it.
    QCOMPARE(DocumentSettings::value(*key), tableDefault);
    QTEST(readBack(reader, section, name), "missing");

    // Stored under the table's written name, which need not be spelt like the name used for the
    // lookup.
    QVERIFY(CommonSettings().SetINIex(2, settingsPath(), section, SettingKeys::writtenName(*key), stored));
    QTEST(readBack(reader, section, name), "read");
}

// A failed check in here leaves only this method; the calling test still goes on to look at the
// file.
void TestDocumentSettings::writeThrough(Writer writer, const QString &value)
{
    switch (writer) {
    case Writer::OpenDialog:
        // The host hands this answer to the next file dialog. The file is really created, since it
        // is to be opened, and the second field is the chosen filter's index.
        m_host->dialogAnswer =
            FileDialogAnswer{m_folder->write(QStringLiteral("a.txt"), "x\r\n"), value.toInt()};
        QVERIFY(m_documents->ShowOpenDialog(QString()));
        break;
    case Writer::RecentFile:
        Documents::RegisterRecentFile(value);
        break;
    case Writer::Chooser: {
        FileListFrm chooser(*m_documents, QIcon());
        chooser.Check2()->setChecked(value == u"1");
        // The window is left by reject, so the changed box has to be stored even when no file is
        // chosen.
        chooser.reject();
        break;
    }
    case Writer::SearchOption: {
        const auto window = searchWindow();
        // A click toggles the box, so the result depends on its starting state: with no key stored
        // it starts checked and ends at "0". The comparison confirms that before the file is
        // examined.
        window->searchCheck()->click();
        QCOMPARE(onOff(window->searchCheck()->isChecked()), value);
        break;
    }
    }
}

// Collects the lines between the section's header and the next header. A file that does not exist
// reads as "<missing>", which lies outside any section, so the list is empty.
QStringList TestDocumentSettings::sectionLines(const QString &section) const
{
    QStringList lines;
    bool inside = false;
    const QString text = Cp932Codec::decode(ProgramFolderFixture::read(settingsPath()));
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1Char('[')))
            inside = line == u'[' + section + u']';
        else if (inside)
            lines << line;
    }
    return lines;
}

// The values differ from what a missing key answers, such as 3 against 1 for the filter index, so
// a default cannot pass for a write.
void TestDocumentSettings::writesUseTheTableSpelling_data()
{
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::newRow("open dialog's filter") << Writer::OpenDialog << "Setting"
                                          << "ExtIndexNo"
                                          << "3";
    QTest::newRow("recent file") << Writer::RecentFile << "FileReg"
                                 << "FileReg00"
                                 << "/d/new.htm";
    QTest::newRow("chooser's details") << Writer::Chooser << "Setting"
                                       << "ViweS"
                                       << "1";
    QTest::newRow("search case") << Writer::SearchOption << "Setting"
                                 << "SearLU"
                                 << "0";
}

void TestDocumentSettings::writesUseTheTableSpelling()
{
    QFETCH(Writer, writer);
    QFETCH(QString, section);
    QFETCH(QString, name);
    QFETCH(QString, value);
    writeThrough(writer, value);
    const QString line = SettingKeys::writtenName(*SettingKeyNames::find(section, name)) + u'=' + value;
    // The whole line must match, including upper and lower case, so a key written with another
    // spelling fails. The section's lines are shown on failure.
    QVERIFY2(sectionLines(section).contains(line), qPrintable(sectionLines(section).join(u'|')));
}

// The windows and the editing box are widgets, so a full application object is needed.
QTEST_MAIN(TestDocumentSettings)
#include "tst_document_settings.moc"
