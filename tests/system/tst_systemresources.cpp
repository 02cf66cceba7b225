/*
 * Tests the process-wide resources set up for the user interface: font substitutes, the icon
 * theme, Qt's own translated texts and the string table. The settings outlive a single test, so
 * later rows run on top of what earlier ones installed. For that reason the tests repeat install()
 * calls, set the theme name anew for each row and clear the string table before and after use.
 */
#include <QtTest>

#include <QFont>
#include <QIcon>

#include "FontSubstitutions.h"
#include "IconTheme.h"
#include "QtTranslations.h"
#include "StringResources.h"

class TstSystemResources : public QObject
{
    Q_OBJECT

private slots:
    void fontSubstitutesAreInstalledOnce_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("substitute");
        QTest::newRow("gothic") << QStringLiteral("ＭＳ ゴシック") << QStringLiteral("IPAGothic");
        QTest::newRow("proportional gothic")
            << QStringLiteral("ＭＳ Ｐゴシック") << QStringLiteral("IPAPGothic");
    }
    // The whole substitute list is compared, so a second install() that appended the same name
    // again would fail. The rows share one process, which makes four calls by the end of the
    // second row.
    void fontSubstitutesAreInstalledOnce()
    {
        QFETCH(QString, family);
        QFETCH(QString, substitute);
        FontSubstitutions::install();
        FontSubstitutions::install();
        // Qt keeps family names in lower case.
        QCOMPARE(QFont::substitutes(family), QStringList{substitute.toLower()});
    }

    void iconThemeOnlyWhenTheDesktopNamesNone_data()
    {
        QTest::addColumn<QString>("desktopTheme");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QString() << IconTheme::fallbackName();
        // The name "hicolor" counts as no choice of theme and gets the fallback, just like an
        // empty name.
        QTest::newRow("hicolor") << QStringLiteral("hicolor") << IconTheme::fallbackName();
        QTest::newRow("desktop's own") << QStringLiteral("qvdesk") << QStringLiteral("qvdesk");
    }
    void iconThemeOnlyWhenTheDesktopNamesNone()
    {
        QFETCH(QString, desktopTheme);
        QFETCH(QString, expected);
        // Stands in for the desktop's choice and must come before install(), which decides by the
        // current name. It also wipes out the theme left by the previous row.
        QIcon::setThemeName(desktopTheme);
        IconTheme::install();
        QCOMPARE(QIcon::themeName(), expected);
        if (expected == IconTheme::fallbackName()) {
            // tools/install-deps installs the theme, so file types have pictures.
            QVERIFY(!QIcon::fromTheme(QStringLiteral("text-html")).isNull());
            QVERIFY(!QIcon::fromTheme(QStringLiteral("folder")).isNull());
        }
    }

    void qtTextsAreJapanese()
    {
        QVERIFY(QtTranslations::install());
        // A repeated call must report success too, not failure because the texts are already
        // loaded.
        QVERIFY(QtTranslations::install());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
        QCOMPARE(QCoreApplication::translate("QFileSystemModel", "Size"), QStringLiteral("サイズ"));
    }

    void stringTable()
    {
        StringResources::clear();
        StringResources::insert({{1076, QStringLiteral("閉じる")}, {1077, QStringLiteral("次へ")}});
        // Inserting an id that is already there replaces its text: 1077 changes from the value in
        // the list to this one.
        StringResources::insert(1077, QStringLiteral("次"));
        bool found = false;
        QCOMPARE(StringResources::text(1076, &found), QStringLiteral("閉じる"));
        QVERIFY(found);
        QCOMPARE(StringResources::text(1077), QStringLiteral("次"));
        const QString missing = StringResources::text(9999, &found);
        QVERIFY(!found);
        // An unknown id gives a string that is empty but not null. QCOMPARE treats the two as
        // equal, so the difference has to be checked separately.
        QVERIFY(missing.isEmpty() && !missing.isNull());
        StringResources::clear();
        QCOMPARE(StringResources::text(1076, &found), QString());
        QVERIFY(!found);
    }
};

QTEST_MAIN(TstSystemResources)
#include "tst_systemresources.moc"
