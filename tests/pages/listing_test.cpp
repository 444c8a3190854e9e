// The tables of pages 2 and 5.

#include "test_document.h"

#include <QTest>

#include <ranges>

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Where a picture lies on paper.
constexpr QRectF leftActive(15, 40, 100, 45), rightActive(115, 40, 100, 45), leftPassive(15, 85, 100, 45),
    rightPassive(115, 85, 100, 45), leftWater(15, 130, 80, 40), rightWater(95, 130, 80, 40), anchors(175, 130, 80, 40),
    passes(15, 40, 240, 125);

// A record with a few rows per table, whose leftPassive and water.right stay empty so that their
// tables print dashes. An earth point is a depth followed by the pair of values just above it and
// the pair just below it, which become the rows "o" and "u". The settings of 3 must not show in
// the tables: the stored -1.5 prints as -1,50 and not as -4,50.
ExampleRecord smallRecord(Method method) {
    RecordInput input{.body = {.BVERF = method, .B = 1, .L = 2},
                      .settings = {.KAA1 = 3, .KAA2 = 3, .KAP1 = 3, .KAP2 = 3}};
    input.earth.leftActive = {{0, {0, 0}, {-1.5F, 0.25F}}, {4.5F, {-20.126F, 7}, {-18, 6}}};
    input.earth.rightActive = {{1, {2, 3}, {4, 5}}};
    input.earth.rightPassive = {{6, {1234.5F, -70}, {8, 9}}};
    input.water.left = {{2}, {12, {-100, 0.5F}, {-100, 0.5F}}};
    input.anchors = {{1.5F, 55.26F, 20}, {3, -8, -7.5F}};
    return {"KLEIN", "", input};
}

// Inserts the last pass first, so that the right order on the page can only come from I1 and I2. H
// marks the row: pass 37 gets I1 = 3, I2 = 7 and H = 137, which rowNumbers() reads back as 37.
void addPasses(TestDocument& test, RecordId id, int count) {
    for (int i = count - 1; i >= 0; --i)
        test.db.insert("A6", {{"ID", id}, {"I1", i / 10}, {"I2", i % 10}, {"H", 100 + i}});
}

/// The rows in view, which the tests mark with the values 100.00 to 199.00.
std::vector<int> rowNumbers(const auto& texts) {
    std::vector<int> numbers;
    // Headings and other cells do not match and are skipped. The pattern asks for a decimal comma,
    // so it suits German runs alone, and the word boundary keeps 1107,00 from counting as 107,00.
    // One number is taken per text, be it a cell on screen or a whole line from the PDF.
    for (const QString& text : texts)
        if (const auto match = QRegularExpression(R"(\b1(\d\d),00)").match(text); match.hasMatch())
            numbers.push_back(match.captured(1).toInt());
    return numbers;
}

// Compares length and order as well, so a missing, repeated or additional row fails. The upper
// bound of iota is exclusive, hence last + 1.
MATCHER_P2(RunsFromTo, first, last, "") {
    return std::ranges::equal(arg, std::views::iota(first, last + 1));
}

TEST(InputTables, PrintTheStoredValuesUnscaled) {
    TestDocument test;
    // The record added first must leave no trace: the tables show the record added last, and its
    // method gives the anchor force the unit kN.
    test.add(exampleAnchoredWall());
    test.add(smallRecord(Method::Pile));
    test.print({2});

    // Sheet 1 of the file, not page 1 of the document: page 2 is the only one printed.
    const auto table = [&](const QRectF& area) { return pdfLines(test.pdf(), 1, area); };
    const QString earth = "Nr. z o/u eh ev", water = "Nr. z wh wv", units = "[m] [kN/m²] [kN/m²]";
    EXPECT_THAT(table(leftActive), ElementsAre("Erddruck: Linke Seite, aktiv", earth, units, "0 0,00 o 0,00 0,00",
                                               "0 0,00 u -1,50 0,25", "1 4,50 o -20,13 7,00", "1 4,50 u -18,00 6,00"));
    EXPECT_THAT(table(rightActive),
                ElementsAre("Erddruck: Rechte Seite, aktiv", earth, units, "0 1,00 o 2,00 3,00", "0 1,00 u 4,00 5,00"));
    EXPECT_THAT(table(leftPassive), ElementsAre("Erddruck: Linke Seite, passiv", earth, units, "- - - - -"));
    EXPECT_THAT(table(rightPassive), ElementsAre("Erddruck: Rechte Seite, passiv", earth, units,
                                                 "0 6,00 o 1234,50 -70,00", "0 6,00 u 8,00 9,00"));
    EXPECT_THAT(table(leftWater),
                ElementsAre("Wasserdruck: Linke Seite", water, units, "0 2,00 0,00 0,00", "1 12,00 -100,00 0,50"));
    EXPECT_THAT(table(rightWater), ElementsAre("Wasserdruck: Rechte Seite", water, units, "- - - -"));
    EXPECT_THAT(table(anchors),
                ElementsAre("Anker", "Nr. z A δ", "[m] [kN] [°]", "0 1,50 55,3 20,0", "1 3,00 -8,0 -7,5"));
    EXPECT_THAT(test.user.boxes, IsEmpty());
}

TEST(InputTables, AWallsAnchorForceIsPerMetre) {
    TestDocument test("en_US");
    test.add(smallRecord(Method::Wall));
    test.print({2});
    EXPECT_THAT(pdfLines(test.pdf(), 1, anchors),
                ElementsAre("Anker", "Nr. z A δ", "[m] [kN/m] [°]", "0 1.50 55.3 20.0", "1 3.00 -8.0 -7.5"));
}

TEST(InputTables, IrregularRowsShowNoInventedValues) {
    TestDocument test;
    test.add(smallRecord(Method::Pile));
    // No anchor row is left with the number 0, and the one renumbered to 7 is not listed either.
    // mid(3) skips title, column heads and units.
    test.db.execute("UPDATE E4 SET ANKNR=7 WHERE ANKNR=0");
    // An OUE that is neither 0 nor 1 prints as the bare number in place of "o" or "u", and the
    // missing EV leaves its cell blank, so that row has four entries instead of five.
    test.db.execute("UPDATE E5 SET OUE=2, EV=NULL WHERE K=20 AND OUE=1");
    test.print({2});
    EXPECT_THAT(pdfLines(test.pdf(), 1, anchors).mid(3), ElementsAre("1 3,00 -8,0 -7,5"));
    EXPECT_THAT(pdfLines(test.pdf(), 1, rightActive).mid(3), ElementsAre("0 1,00 o 2,00 3,00", "0 1,00 2 4,00"));
    EXPECT_THAT(test.user.boxes, IsEmpty());
}

TEST(InputTables, ABlankTheCalculationTakesAsZeroPrintsAsZero) {
    TestDocument test;
    test.add(smallRecord(Method::Pile));
    test.db.execute("UPDATE E4 SET DEANK=NULL WHERE ANKNR=0");
    test.db.execute("UPDATE E4 SET ANKZ=NULL, ANKL=NULL WHERE ANKNR=1");
    test.db.execute("UPDATE E6 SET WH=NULL, WV=NULL WHERE I1=1");
    // The depth of a point is read from its row below, and the row above leaves it blank.
    test.db.execute("UPDATE E5 SET ZE=NULL, EH=NULL WHERE K=10 AND I1=1 AND OUE=0");
    // This is the lower row of point 0, so its blank depth prints as 0,00. The upper row of point
    // 1 above prints no depth at all, just "1 o".
    test.db.execute("UPDATE E5 SET ZE=NULL, EV=NULL WHERE K=10 AND I1=0 AND OUE=1");
    test.print({2});
    EXPECT_THAT(pdfLines(test.pdf(), 1, anchors).mid(3), ElementsAre("0 1,50 55,3 0,0", "1 0,00 0,0 -7,5"));
    EXPECT_THAT(pdfLines(test.pdf(), 1, leftWater).mid(3), ElementsAre("0 2,00 0,00 0,00", "1 12,00 0,00 0,00"));
    EXPECT_THAT(pdfLines(test.pdf(), 1, leftActive).mid(3),
                ElementsAre("0 0,00 o 0,00 0,00", "0 0,00 u -1,50 0,00", "1 o 0,00 7,00", "1 4,50 u -18,00 6,00"));
    EXPECT_THAT(test.user.boxes, IsEmpty());
}

TEST(InputTables, ALongTableScrollsAloneAndPrintsTheRowsInView) {
    TestDocument test;
    // Filled to both sides of the limits: left active gets 3 earth points and left passive 4, left
    // water gets 5 points and right water 8. The depths 100 to 107 are the marks that rowNumbers()
    // looks for.
    ExampleRecord record = smallRecord(Method::Wall);
    for (float z = 0; z < 4; ++z)
        record.input.earth.leftPassive.push_back({z});
    record.input.earth.leftActive.push_back({9});
    record.input.water.left.resize(5);
    for (float z = 100; z < 108; ++z)
        record.input.water.right.push_back({z});
    test.add(record);
    // Loaded so that the page key at the end has a page to go to.
    test.page(1);
    Page& page = test.page(2);
    // A scroll bar reports itself visible only once its window is shown, so this comes before the
    // bars are counted.
    test.workspace.showWindow(page);

    std::vector<int> scrolling;
    for (int number = 121; number <= 127; ++number)
        if (page.scrollBar(number)->isVisible())
            scrolling.push_back(number);
    EXPECT_THAT(scrolling, ElementsAre(123, 126)) << "three earth points fit, and five water points";

    const Surface& water = page.picture(126).picture();
    EXPECT_THAT(rowNumbers(water.texts()), RunsFromTo(0, 4));
    // Emptied on purpose: had scrolling the right water table redrawn its neighbour too, marks
    // would be back in picture 125.
    page.picture(125).picture().clear();
    QTest::keyClick(page.scrollBar(126), Qt::Key_End);
    // Five of the eight rows fit, so the end position starts at 8 - 5 = 3.
    EXPECT_THAT(rowNumbers(water.texts()), RunsFromTo(3, 7));
    // The two column heads contribute one "w" each. Four would mean that scrolling had drawn over
    // the old table without clearing it.
    EXPECT_THAT(water.texts(), Contains("w").Times(2));
    EXPECT_THAT(page.picture(125).picture().marks(), IsEmpty());

    test.print({2});
    EXPECT_THAT(rowNumbers(pdfLines(test.pdf(), 1, rightWater)), RunsFromTo(3, 7));
    EXPECT_THAT(rowNumbers(water.texts()), RunsFromTo(3, 7));

    // The page keys keep their meaning on the bar, which keeps its position.
    QTest::keyClick(page.scrollBar(126), Qt::Key_PageDown);
    EXPECT_EQ(test.document.activePage(), &test.page(1));
    EXPECT_EQ(page.scrollBar(126)->value(), page.scrollBar(126)->maximum());
}

TEST(IterationTable, PrintsThePassesOfItsRecordInOrder) {
    TestDocument test;
    const RecordId id = test.add(examplePile());
    Inserter rows(test.db, "A6", {"ID", "I1", "I2", "H", "H2", "QV", "QH", "E", "ETAG"});
    // The passes go in out of order and one belongs to the record id + 1. The table must sort by
    // I1, then I2, and leave the foreign row out.
    rows.add({id, 1, 0, 3.25, 0, 12345.678, 0, 0.1, 999});
    rows.add({id, 0, 1, 3, 0.4, 530.5, -7.126, -0.294, 1.5});
    rows.add({id + 1, 0, 0, 9, 9, 9, 9, 9, 9});
    rows.add({id, 0, 0, 3, 0, 520, 88, 1.2, 4.136});
    test.print({5});

    EXPECT_THAT(pdfLines(test.pdf(), 1, passes),
                ElementsAre("Ergebnisse der einzelnen Iterationsschritte", "Lfd. Nr. Lfd. Nr. h h2 Qv Qh e/B ηg",
                            "(h) (h2) [m] [m] [kN] [kN] [1] [1]", "0 0 3,00 0,00 520,00 88,00 1,20 4,14",
                            "0 1 3,00 0,40 530,50 -7,13 -0,29 1,50", "1 0 3,25 0,00 12345,68 0,00 0,10 999,00"));

    // A calculation while the pages are shown leaves other passes, and a redraw shows them.
    Page& page = test.page(5);
    EXPECT_THAT(page.picture(31).picture().texts(), Contains("12345,68"));
    test.db.execute("DELETE FROM A6 WHERE I1=1");
    // The deleted pass disappears only with this call, which reads the table again.
    page.BILD(31);
    EXPECT_THAT(page.picture(31).picture().texts(), Not(Contains("12345,68")));
}

TEST(IterationTable, ScrollsFrom29PassesOn) {
    // The 29th row stands at 20.8 + 28 x 3.6 = 121.6 mm, above the limit of 122.5, and a 30th
    // would stand at 125.2. With 60 passes the view can start at row 60 - 29 = 31 at most, which
    // position 10000 reaches; a quarter of that is 7.75, and the view starts at row 8.
    struct Case {
        int passes, position;
        bool scrolls;
        std::pair<int, int> screen, paper;
    };
    // Rows stand 3.6 mm apart from 7 + 9.2 + 1 + 3.6 = 20.8 mm down; 125 - 2.5 mm hold 29 of them. The bar
    // appears once their frame would reach into the bottom margin, and paper prints the rows in view on screen.
    for (const Case& each : {Case{28, 0, false, {0, 27}, {0, 27}}, Case{29, 0, true, {0, 28}, {0, 28}},
                             Case{60, 2500, true, {8, 36}, {8, 36}}, Case{60, 10000, true, {31, 59}, {31, 59}}}) {
        SCOPED_TRACE(testing::Message() << each.passes << " passes at " << each.position);
        TestDocument test;
        addPasses(test, test.add(examplePile()), each.passes);
        Page& page = test.page(5);
        // Set before printing, because paper takes over the rows in view.
        page.scrollBar(31)->setValue(each.position);
        page.DRUCKEN();

        // The page was never shown in a window, so isVisible() would be false even for a bar that
        // is in use.
        EXPECT_EQ(page.scrollBar(31)->shown(), each.scrolls);
        EXPECT_THAT(rowNumbers(page.picture(31).picture().texts()), RunsFromTo(each.screen.first, each.screen.second));
        EXPECT_THAT(rowNumbers(pdfLines(test.pdf(), 1, passes)), RunsFromTo(each.paper.first, each.paper.second));
    }
}

} // namespace
} // namespace velmora
