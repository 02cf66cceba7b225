#include <QtTest>

#include <QFont>

#include "FontSubstitutions.h"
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
    void fontSubstitutesAreInstalledOnce()
    {
        QFETCH(QString, family);
        QFETCH(QString, substitute);
        FontSubstitutions::install();
        FontSubstitutions::install();
        // Qt keeps family names in lower case.
        QCOMPARE(QFont::substitutes(family), QStringList{substitute.toLower()});
    }

    void stringTable()
    {
        StringResources::clear();
        StringResources::insert({{1076, QStringLiteral("閉じる")}, {1077, QStringLiteral("次へ")}});
        StringResources::insert(1077, QStringLiteral("次"));
        bool found = false;
        QCOMPARE(StringResources::text(1076, &found), QStringLiteral("閉じる"));
        QVERIFY(found);
        QCOMPARE(StringResources::text(1077), QStringLiteral("次"));
        const QString missing = StringResources::text(9999, &found);
        QVERIFY(!found);
        QVERIFY(missing.isEmpty() && !missing.isNull());
        StringResources::clear();
        QCOMPARE(StringResources::text(1076, &found), QString());
        QVERIFY(!found);
    }
};

QTEST_MAIN(TstSystemResources)
#include "tst_systemresources.moc"
