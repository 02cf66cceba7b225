#include "EditorSettingFrm.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class TstEditorSettingFrm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void okWritesOnlyTheChangedKey_data();
    void okWritesOnlyTheChangedKey();
    void cancelWritesNothing();
    void opensOnTheFirstPageWithDefaults();
    void backupFolderNullShownAsNone();
    void restoreDefaultsGivesTheTableDefaults();

private:
    QByteArray bytes() const;
    void writeBytes(const QByteArray &data) const;
    QPushButton *button(EditorSettingFrm &frm, int n) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsFile> m_file;
};

void TstEditorSettingFrm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = std::make_unique<SettingsFile>(m_dir->filePath("Quorvo.ini"), SettingKeys::Context{});
}

QByteArray TstEditorSettingFrm::bytes() const
{
    QFile f(m_file->path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TstEditorSettingFrm::writeBytes(const QByteArray &data) const
{
    QFile f(m_file->path());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QPushButton *TstEditorSettingFrm::button(EditorSettingFrm &frm, int n) const
{
    return frm.findChild<QPushButton *>(QStringLiteral("SttingHotButton_%1").arg(n));
}

void TstEditorSettingFrm::okWritesOnlyTheChangedKey_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray before = "[Setting]\r\nAutTag=1\r\nWinF=0\r\n[Bar]\r\nDirTree=1\r\n";
    QTest::newRow("completion switch cleared")
        << 19 << QByteArray("[Setting]\r\nAutTag=0\r\nWinF=0\r\n[Bar]\r\nDirTree=1\r\n");
    QTest::newRow("chooser switch set")
        << 2 << QByteArray("[Setting]\r\nAutTag=1\r\nWinF=1\r\n[Bar]\r\nDirTree=1\r\n");
    QTest::newRow("folder pane cleared")
        << 28 << QByteArray("[Setting]\r\nAutTag=1\r\nWinF=0\r\n[Bar]\r\nDirTree=0\r\n");
    QTest::newRow("missing key added") << 15 << QByteArray(before + "[FileReg]\r\nOutDel=1\r\n");
}

void TstEditorSettingFrm::okWritesOnlyTheChangedKey()
{
    QFETCH(int, index);
    QFETCH(QByteArray, expected);
    writeBytes("[Setting]\r\nAutTag=1\r\nWinF=0\r\n[Bar]\r\nDirTree=1\r\n");
    EditorSettingFrm frm(*m_file);
    frm.show();
    QCheckBox *box = frm.check(index);
    QVERIFY(box);
    box->click();
    QTest::mouseClick(button(frm, 0), Qt::LeftButton);
    QTRY_VERIFY(!frm.isVisible());
    QCOMPARE(frm.result(), int(QDialog::Accepted));
    QCOMPARE(bytes(), expected);
}

void TstEditorSettingFrm::cancelWritesNothing()
{
    const QByteArray before = "[Setting]\r\nAutTag=1\r\n";
    writeBytes(before);
    EditorSettingFrm frm(*m_file);
    frm.show();
    frm.check(19)->click();
    frm.findChild<QLineEdit *>("BackUpText")->setText("/tmp/b");
    QTest::mouseClick(button(frm, 1), Qt::LeftButton);
    QTRY_VERIFY(!frm.isVisible());
    QCOMPARE(bytes(), before);
}

void TstEditorSettingFrm::opensOnTheFirstPageWithDefaults()
{
    EditorSettingFrm frm(*m_file);
    frm.show();
    QCOMPARE(frm.windowTitle(), QStringLiteral("環境設定  [ 全般の設定\\ｴﾃﾞｨﾀ(1) ]"));
    const auto *tree = frm.findChild<QTreeWidget *>("TreeView");
    QCOMPARE(tree->topLevelItemCount(), 3);
    QVERIFY(tree->topLevelItem(0)->isExpanded());
    QVERIFY(!tree->topLevelItem(1)->isExpanded());
    QVERIFY(tree->topLevelItem(2)->isExpanded());
    for (int on : {0, 3, 4, 5, 11, 12, 16, 19, 20, 26, 28})
        QVERIFY2(frm.check(on)->isChecked(), qPrintable(QString::number(on)));
    for (int off : {2, 8, 9, 10, 13, 14, 15, 21, 25})
        QVERIFY2(!frm.check(off)->isChecked(), qPrintable(QString::number(off)));
    frm.reject();
    QVERIFY(!QFile::exists(m_file->path()));
}

void TstEditorSettingFrm::backupFolderNullShownAsNone()
{
    writeBytes("[Path]\r\nUserBackUp=NuLL\r\n");
    EditorSettingFrm frm(*m_file);
    QCOMPARE(frm.findChild<QLineEdit *>("BackUpText")->text(), QStringLiteral("(なし)"));
    frm.applyAndClose();
    QCOMPARE(bytes(), QByteArray("[Path]\r\nUserBackUp=NuLL\r\n"));
}

void TstEditorSettingFrm::restoreDefaultsGivesTheTableDefaults()
{
    writeBytes("[Setting]\r\nAutTag=0\r\nWinF=1\r\n[Path]\r\nUserBackUp=/tmp/b\r\n");
    EditorSettingFrm frm(*m_file);
    frm.show();
    QTest::mouseClick(button(frm, 2), Qt::LeftButton);
    QVERIFY(frm.check(19)->isChecked());
    QVERIFY(!frm.check(2)->isChecked());
    QCOMPARE(frm.findChild<QLineEdit *>("BackUpText")->text(), QStringLiteral("(なし)"));
    frm.applyAndClose();
    QVERIFY(bytes().startsWith("[Setting]\r\nAutTag=1\r\nWinF=0\r\n[Path]\r\nUserBackUp="));
    QCOMPARE(m_file->read("Path", QStringLiteral("UserBackUp")), QStringLiteral("(なし)"));
}

QTEST_MAIN(TstEditorSettingFrm)
#include "tst_editor_setting_frm.moc"
