/*
 * Checks pictures 21 to 24 of page 4 against the database rows they are drawn from. A test stores
 * the record, changes tables where it needs to, and then asks for a picture. diagram() hands the
 * lines back in units of the value axis and of depth, so the expected paths read like the rows
 * themselves. The pen keeps curve, body and grid apart.
 */
#include "round_record.h"

namespace velmora {
namespace {

using testing::IsEmpty;

constexpr Pen curvePen{.colour = colour::lightRed};
constexpr Pen bodyPen{.width = 0.5};

struct ForceDiagrams : RoundRecord {
    /// The frame of a diagram is 65 x 49 mm and starts at 10/6.
    DrawnFigure diagram(int number, double left, double right, double depth = 7) {
        // Negative where values grow to the left. With 500 at the left edge and 0 at the right it
        // is 65 / -500 = -0.13 mm, so zero lies at 10 + 65 = 75 mm and 500 at 75 - 65 = 10 mm.
        const double unit = 65 / (right - left);
        return {picture(4, number), {10 - left * unit, 6}, {unit, 49 / depth}};
    }

    /// How many lines cross the whole frame, downward and across. The frame's own edges do not count.
    std::pair<int, int> gridOf(int number) {
        std::pair<int, int> count;
        // Scaled so that the frame is the unit square: its own edges have their centres at 0 or 1,
        // outside the rectangle tested below.
        for (const QLineF& line : DrawnFigure(picture(4, number), {10, 6}, {65, 49}).lines({})) {
            const bool inside = QRectF(0.01, 0.01, 0.98, 0.98).contains(line.center());
            count.first += inside && line.dx() == 0 ? 1 : 0;
            count.second += inside && line.dy() == 0 ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ForceDiagrams, ForcesStepAndGrowToTheLeft) {
    store();
    EXPECT_THAT(diagram(21, 500, 0).lines(curvePen),
                ArePaths({{{100, 0}, {100, 1.5}, {0, 1.5}, {0, 5}, {200, 5}, {200, 7}, {400, 7}}}));
    EXPECT_THAT(diagram(22, 500, -500).lines(curvePen),
                ArePaths({{{100, 0}, {100, 1.5}, {40, 1.5}, {40, 5}, {-200, 5}, {-200, 7}, {300, 7}}}));
    EXPECT_THAT(diagram(24, 500, -500).lines(curvePen), ArePaths({{{50, 0}, {30, 1.5}, {200, 5}, {-200, 7}}}));
}

TEST_F(ForceDiagrams, InclinationGrowsToTheRightAndIsZeroWithoutNormalForce) {
    store();
    // The angles follow from the forces in 21 and 22: 100 over 100 gives 45, -200 over 200 gives
    // -45, and 300 over 400 gives 36.87. From 1.5 down the divisor is 0, and the angle is 0
    // although 40 still acts across.
    EXPECT_THAT(diagram(23, -50, 50).lines(curvePen), ArePaths({{{45, 0}, {0, 1.5}, {-45, 5}, {36.87, 7}}}));
}

TEST_F(ForceDiagrams, BodyLiesOnTheLeftEdgeOfEach) {
    store();
    db.update("A1", {{"HH", 6.5}}, {});
    for (const int number : {21, 22, 23, 24})
        EXPECT_THAT(diagram(number, 0, 1).lines(bodyPen), ArePaths({{{0, 0}, {0, 6.5}}})) << number;
}

TEST_F(ForceDiagrams, StoredWindowsAreKeptAndAllEndAtTheDepthOfTheFirst) {
    store();
    page(4);
    db.update("G0", {{"YMAX", 10}, {"MX", 0}, {"MY", 0}}, {{"IDOBJEKT", 21}});
    db.update("G0", {{"XMIN", -1000}, {"XMAX", 1000}, {"YMAX", 20}}, {{"IDOBJEKT", 24}});
    reopen();
    // Read with the depth 10 stored for 21, not the 20 stored for 24, which the dump below shows
    // overwritten.
    EXPECT_THAT(diagram(24, 1000, -1000, 10).lines(curvePen), ArePaths({{{50, 0}, {30, 1.5}, {200, 5}, {-200, 7}}}));
    page(4).BILD(25);
    EXPECT_THAT(picture(4, 25).marks(), IsEmpty());
    EXPECT_EQ(dump("SELECT IDOBJEKT,XMIN,XMAX,YMIN,YMAX FROM G0 WHERE IDOBJEKT>20 ORDER BY 1"),
              "21|0|500|0|10;22|-500|500|0|10;23|-50|50|0|10;24|-1000|1000|0|10;25|0|0|0|10");

    close();
    db.update("A1", {{"BONEU", true}}, {});
    page(4);
    EXPECT_EQ(window(24), "-500|500|0|7");
}

TEST_F(ForceDiagrams, GridOptionsHoldForAllFour) {
    store();
    // Every force axis has 5 intervals, and the depth axis 7.
    for (const auto& [GITX, GITZ] : {std::pair{0, 0}, {1, 0}, {0, 2}}) {
        db.update("A1", {{"GITX", GITX}, {"GITZ", GITZ}}, {});
        for (const int number : {21, 22, 23, 24}) {
            page(4).BILD(number);
            // Five intervals leave 4 lines inside the frame, seven leave 6.
            EXPECT_EQ(gridOf(number), std::pair(GITX != 0 ? 4 : 0, GITZ != 0 ? 6 : 0)) << number;
        }
    }
}

TEST_F(ForceDiagrams, WithoutSectionsOnlyAxesAndBodyShow) {
    store();
    db.execute("DELETE FROM A4");
    for (const int number : {21, 22, 23, 24}) {
        EXPECT_THAT(diagram(number, 0, 1, 1).lines(curvePen), IsEmpty());
        EXPECT_THAT(diagram(number, 0, 1, 1).lines(bodyPen), ArePaths({{{0, 0}, {0, 1}}}));
    }
}

TEST_F(ForceDiagrams, LongestResultIsDrawnWithoutAGap) {
    store();
    db.execute("DELETE FROM A4");
    db.execute("WITH RECURSIVE n(i) AS (VALUES(0) UNION ALL SELECT i+1 FROM n WHERE i<32767) "
               "INSERT INTO A4 (ID,I1,Z,V) SELECT 1,i,7.0*i/32767,500.0*i/32767 FROM n");
    // Steps that never turn back add up to 65 + 49 = 114 mm however many there are, so a missing
    // piece shows as a shorter sum.
    double length = 0;
    for (const auto& line : picture(4, 21).lines())
        length += line.pen == curvePen ? line.length() : 0;
    EXPECT_NEAR(length, 65 + 49, 5e-4) << "the steps lead from one corner of the frame to the opposite one";
}

} // namespace
} // namespace velmora
