/*
 * Checks the tag hint without a window: how its text is looked up and wrapped, and when the label
 * is shown, moved or hidden as the caret moves. Before each test a small SelectTAG.lib is written
 * and a fresh fake host is pointed at it. The wrap and lookup tests call TagHintText directly. The
 * others set text and caret on the host, drive the controller through its show, tick and dismiss
 * calls, and then read back the host's state and counters. The host's tag string carries state
 * from one call to the next, so the order of calls within a test matters.
 */
#include "CompletionFixture.h"
#include "TagHintController.h"
#include "TagHintHost.h"
#include "TagHintText.h"
#include "TextSource.h"

#include <QTest>

// The main window's hint label reduced to its state, with a log of what the
// controller asked of it.
class FakeHintHost : public TagHintHost
{
public:
    QString text;
    // Counted from 0 between characters: 2 in "<a>" lies just before the ">".
    int caret = 0;
    bool caretVisible = true;
    QString tag;
    bool visible = false;
    // Grows only when a text is drawn, so an unchanged size after a call proves that the label was
    // at most shown again or moved.
    QStringList shown;
    int follows = 0;
    int outOfSight = 0;
    QString selectTag;
    // Wide enough that the short hints drawn by the controller tests stay on one line.
    int wrap = 50;

    const TextSource &hintBoxText() const override
    {
        // The caller gets a reference, so the source has to outlive the call. The next call
        // replaces it, and a reference from an earlier call is then dangling. Mutable because the
        // getter is const.
        m_source = std::make_unique<StringTextSource>(text);
        return *m_source;
    }
    int hintBoxCaret() const override { return caret; }
    bool hintCaretPointAvailable() const override { return caretVisible; }
    QString hintLabelTag() const override { return tag; }
    void setHintLabelTag(const QString &t) override { tag = t; }
    bool hintLabelVisible() const override { return visible; }
    void setHintLabelVisible(bool v) override { visible = v; }
    void moveHintLabelOutOfSight() override { ++outOfSight; }
    void hintLabelFollowCaret() override { ++follows; }
    void showHintText(const QString &t) override
    {
        shown.append(t);
        visible = true;
    }
    QString hintSelectTagPath() const override { return selectTag; }
    int hintWrapWidth() const override { return wrap; }

private:
    mutable std::unique_ptr<StringTextSource> m_source;
};

class TestTagHint : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void wrap_data();
    void wrap();
    void lookup_data();
    void lookup();
    void priSet_data();
    void priSet();
    void followsTheCaret();
    void leavesForAnotherTag();
    void dismissedStaysAway();
    void caretOutOfView();
    void minimisedOrUnfocusedTickDoesNothing();

private:
    std::unique_ptr<CompletionFixture> m_fixture;
    FakeHintHost m_host;
};

// Qt Test runs this before every test function and every data row, so no tag, counter or
// visibility leaks from one row into the next.
void TestTagHint::init()
{
    m_fixture = std::make_unique<CompletionFixture>();
    // The number ties a name to its explanation and default tag. The gaps are deliberate: 003 has
    // no default, 004 no explanation, 005 neither, and 006 is absent so that 007 lies behind a
    // break in the numbering.
    m_fixture->writeData(QStringLiteral("SelectTAG.lib"),
                         {u"[NAME]"_qs, u"001=a"_qs, u"002=table"_qs, u"003=TABLE"_qs, u"004=p"_qs,
                          u"005=em"_qs, u"007=hidden"_qs, u"[EXPLAIN]"_qs, u"001=リンク"_qs, u"002=表"_qs,
                          u"003=二つめ"_qs, u"[DEFTAG]"_qs, u"001=<a href=\"\">"_qs,
                          u"002=<table border=\"1\">"_qs, u"004=<p>"_qs});
    m_host = FakeHintHost();
    m_host.selectTag = m_fixture->dataFile(QStringLiteral("SelectTAG.lib"));
}

void TestTagHint::wrap_data()
{
    QTest::addColumn<QString>("param");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("wrapped");
    const QString link = QStringLiteral("Link <a href='index.html' target='_blank'>");
    // A break goes after a blank inside the tag, and the blank stays at the line's end. Later
    // lines are indented by what stands up to and including the "<": "Link <" gives 6 blanks. An
    // attribute longer than the width is not split.
    QTest::newRow("three lines") << link << 10
                                 << "Link <a \r\n      href='index.html' \r\n      target='_blank'>";
    QTest::newRow("width below 10") << link << 9 << link;
    QTest::newRow("exactly the width") << "ab <cdefgh>" << 11 << "ab <cdefgh>";
    // A double-byte character counts as two: 6 + 1 + 1 = 8 up to the "<", made of two blanks and
    // three full-width ones.
    QTest::newRow("double-byte explanation")
        << "表の行 <tr align=\"left\" valign=\"top\">" << 12
        << "表の行 <tr \r\n  　　　align=\"left\" \r\n  　　　valign=\"top\">";
    QTest::newRow("last cut before the final character")
        << "x <aaaaaaaaaaaa >" << 10 << "x <aaaaaaaaaaaa \r\n   >";
    QTest::newRow("no tag part") << "an explanation longer than ten" << 10
                                 << "an explanation longer than ten";
    // Here the "<" ends at 1 + 2 + 1 + 1 = 5. After two blanks, 3 are left: one full-width blank
    // and one plain blank for the odd byte.
    QTest::newRow("odd byte count") << "aあ <bbbbbbbbbb cc>" << 10 << "aあ <bbbbbbbbbb \r\n  　 cc>";
}

void TestTagHint::wrap()
{
    QFETCH(QString, param);
    QFETCH(int, width);
    QFETCH(QString, wrapped);
    QCOMPARE(TagHintText::TipTagHelpStrings(param, width), wrapped);
}

void TestTagHint::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact") << "a"
                           << "リンク <a href=\"\">" << true;
    // Entries 002 and 003 both match; the answer comes from 002.
    QTest::newRow("letter case ignored, first entry wins") << "TABLE"
                                                           << "表 <table border=\"1\">" << true;
    // The blank that joins the two parts remains even when both are empty, so a listed name
    // without texts still counts as found.
    QTest::newRow("empty explanation and default") << "em"
                                                   << " " << true;
    // The search ends at the first missing number, here 006, and never reaches 007.
    QTest::newRow("behind a gap") << "hidden"
                                  << "" << false;
    QTest::newRow("not listed") << "span"
                                << "" << false;
}

void TestTagHint::lookup()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(bool, found);
    const auto answer = TagHintText::lookup(m_host.selectTag, name);
    QCOMPARE(answer.has_value(), found);
    if (found)
        QCOMPARE(*answer, hint);
    // A path where no file was written gives no value, just as an unknown name does.
    QVERIFY(!TagHintText::lookup(m_host.selectTag + QStringLiteral(".none"), QStringLiteral("a")));
}

void TestTagHint::priSet_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("tag");
    QTest::newRow("listed tag") << "<a href=\"x\">" << 3 << true << "_TiHeTag00_a";
    // The tag keeps the name as typed, although the lookup ignores letter case.
    QTest::newRow("upper-case name") << "<TABLE>" << 3 << true << "_TiHeTag00_TABLE";
    QTest::newRow("closing tag") << "</a>" << 2 << false << "";
    QTest::newRow("empty brackets") << "<>" << 1 << false << "";
    QTest::newRow("blanks only") << "<  >" << 2 << false << "";
    QTest::newRow("name ending in =") << "<a= b>" << 2 << false << "";
    QTest::newRow("unlisted tag") << "<span>" << 2 << false << "";
    QTest::newRow("outside") << "<a>x" << 4 << false << "";
}

void TestTagHint::priSet()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(bool, shown);
    QFETCH(QString, tag);
    m_host.text = text;
    m_host.caret = caret;
    // Starting with an old tag on a visible label makes the failing rows prove that both are
    // cleared, not merely left unset.
    m_host.tag = QStringLiteral("_TiHeTag00_old");
    m_host.visible = true;
    TagHintController controller(m_host);
    QCOMPARE(controller.seTagHintPriSet(), shown);
    QCOMPARE(m_host.tag, tag);
    QCOMPARE(m_host.visible, shown);
    QCOMPARE(m_host.shown.size(), shown ? 1 : 0);
    // Asked again for the same tag: shown again, not drawn again.
    if (shown) {
        m_host.visible = false;
        QVERIFY(controller.seTagHintPriSet());
        QVERIFY(m_host.visible);
        QCOMPARE(m_host.shown.size(), 1);
    }
}

void TestTagHint::followsTheCaret()
{
    m_host.text = QStringLiteral("<a href=\"x\">text</a>");
    m_host.caret = 2;
    TagHintController controller(m_host);
    controller.seTagHint();
    QCOMPARE(m_host.shown, QStringList{QStringLiteral("リンク <a href=\"\">")});
    // Still inside the same tag, so the tick moves the label without drawing it again.
    m_host.caret = 8;
    controller.timerTick(false, true);
    QCOMPARE(m_host.follows, 1);
    QCOMPARE(m_host.shown.size(), 1);
    // Into the closing tag: gone, and the tick does not bring it back.
    m_host.caret = 18;
    controller.timerTick(false, true);
    QVERIFY(!m_host.visible);
    QCOMPARE(m_host.tag, QString());
    // Back in the first tag, but the host's tag is now empty, and a tick does not start a hint by
    // itself; that takes seTagHint().
    m_host.caret = 2;
    controller.timerTick(false, true);
    QVERIFY(!m_host.visible);
    QCOMPARE(m_host.shown.size(), 1);
}

void TestTagHint::leavesForAnotherTag()
{
    m_host.text = QStringLiteral("<a><p>");
    m_host.caret = 2;
    TagHintController controller(m_host);
    controller.seTagHint();
    // Between "p" and ">" of the second tag. Entry 004 has no explanation, hence the leading blank
    // in the text expected below.
    m_host.caret = 5;
    controller.timerTick(false, true);
    QCOMPARE(m_host.tag, QStringLiteral("_TiHeTag00_p"));
    QCOMPARE(m_host.shown.last(), QStringLiteral(" <p>"));
    // A hint hidden with its tag kept (a splitter drag) stays hidden in the
    // same tag and is only moved.
    m_host.visible = false;
    controller.timerTick(false, true);
    QVERIFY(!m_host.visible);
    QCOMPARE(m_host.follows, 1);
}

void TestTagHint::dismissedStaysAway()
{
    m_host.text = QStringLiteral("<a> x");
    m_host.caret = 2;
    TagHintController controller(m_host);
    controller.seTagHint();
    // Leaves a marker in the host's tag instead of clearing it, which is how later calls know to
    // keep the hint away while the caret stays in the tag.
    controller.dismiss();
    QCOMPARE(m_host.tag, TagHintController::kDismissed);
    QVERIFY(!m_host.visible);
    controller.seTagHint();
    QVERIFY(!m_host.visible);
    controller.timerTick(false, true);
    QVERIFY(!m_host.visible);
    // Outside any tag the dismissal ends; the next tag shows again.
    m_host.caret = 4;
    controller.seTagHint();
    QCOMPARE(m_host.tag, QString());
    m_host.caret = 2;
    controller.seTagHint();
    QVERIFY(m_host.visible);
}

void TestTagHint::caretOutOfView()
{
    m_host.text = QStringLiteral("<a>");
    m_host.caret = 2;
    TagHintController controller(m_host);
    controller.seTagHint();
    m_host.caretVisible = false;
    controller.timerTick(false, true);
    controller.seTagHint();
    // One move from the tick and one from seTagHint(). Tag and visibility are kept, so the hint is
    // not treated as ended.
    QCOMPARE(m_host.outOfSight, 2);
    QCOMPARE(m_host.tag, QStringLiteral("_TiHeTag00_a"));
    QVERIFY(m_host.visible);
}

void TestTagHint::minimisedOrUnfocusedTickDoesNothing()
{
    m_host.text = QStringLiteral("<a>x");
    m_host.caret = 2;
    TagHintController controller(m_host);
    controller.seTagHint();
    // Outside the tag, where a working tick hides the hint. That it stays visible after the next
    // two ticks shows that they returned early; the last tick confirms it.
    m_host.caret = 4;
    controller.timerTick(true, true);
    controller.timerTick(false, false);
    QVERIFY(m_host.visible);
    QCOMPARE(m_host.follows, 0);
    controller.timerTick(false, true);
    QVERIFY(!m_host.visible);
}

// No application object is created, so no timer fires here; the tests call timerTick() themselves.
QTEST_APPLESS_MAIN(TestTagHint)
#include "tst_tag_hint.moc"
