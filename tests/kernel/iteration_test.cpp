/*
 * Tests the search for depth and pivot on ground so simple that each pass can be worked out by
 * hand, and then what a calculation stores. uniformResistance() builds the record, a test changes
 * a few settings, Calculation runs it, and the passes in A6 or the final depth are compared with
 * the formulas. The StoredResults tests calculate again over existing results: success replaces
 * the rows of that record alone, failure keeps them.
 */
#include "kernel/calculation.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A passive pressure of 20 on both sides and no other, under V = 100 and H = 50. At the toe
///     Q = 50 - 20·h + 40·h2,  M = 50·h - 10·h² + 20·h2²,  N = 100 + 0.5·h,  η = N/Q.
/// Up to h = 2.5 the pivot stays at the toe. With Q = 0 below that, e = M/N is:
///     h  1     1.5   2     2.5   3     3.5   4     4.5   5
///     e  0.40  0.53  0.59  0.62  0.60  0.57  0.50  0.42  0.30
RecordInput uniformResistance(Iteration KRIT, float firstDepth) {
    RecordInput input = levelGround();
    input.earth = {uniform(0, 5, {}), uniform(0, 5, {-20}), uniform(0, 5, {}), uniform(0, 5, {20})};
    input.settings.KRIT = KRIT;
    input.settings.H0 = firstDepth;
    input.settings.HD = 0;
    input.settings.DELH = 0.5f;
    // A power of two, so strip heights and the depths summed from them are exact in binary and
    // passes can be compared as text without a tolerance.
    input.settings.DEZMAX = 1.0f / 64;
    return input;
}

// I1 counts the depths, I2 the pivots tried at each, and QH is the shear Q at the toe.
const QString passes = "SELECT I1,I2,H,H2,QH FROM A6 ORDER BY I1,I2";
const QString offer = " Soll das letzte Rechenergebnis ausgegeben werden?";

TEST(Iteration, WithoutIterationThereIsOnePassAndNoQuestion) {
    Calculation single(uniformResistance(Iteration::None, 4));
    // H2 = 2 comes from levelGround(): Q = 50 - 20·4 + 40·2 = 50 and N = 100 + 0.5·4 = 102, so η =
    // 2.04.
    EXPECT_EQ(single.dump(passes), "0|0|4|2|50");
    EXPECT_EQ(single.dump("SELECT QV,ETAG FROM A6"), "102|2.04");
    EXPECT_EQ(single.dump("SELECT HH,H2 FROM A1 WHERE BONEU"), "4|2");
    EXPECT_THAT(single.user.boxes, IsEmpty());
    EXPECT_TRUE(std::ranges::is_sorted(single.progress.values));
    EXPECT_THAT(single.progress.values, testing::IsSupersetOf({5, 10, 20, 30, 50, 70, 90, 100}));
}

TEST(Iteration, PivotRisesUntilTheShearChangesSignAndIsThenInterpolated) {
    Calculation pivot(uniformResistance(Iteration::Pivot, 4));
    // Q = -30 + 40·h2 is -10 at 0.5 and 10 at 1, so the straight line between them gives 0.75.
    // With Q = 0 there, η has no quotient and 999 is stored.
    EXPECT_EQ(pivot.dump(passes), "0|0|4|0|-30;0|1|4|0.5|-10;0|2|4|1|10;0|3|4|0.75|0");
    EXPECT_EQ(pivot.dump("SELECT ETAG FROM A6 WHERE I2>0 ORDER BY I2"), "-10.2;10.2;999");
    EXPECT_EQ(pivot.pivotHeight(), 0.75);
}

TEST(Iteration, DepthGrowsUntilTheChosenCriteriaHold) {
    using enum Criterion;
    // Sliding from 1 m: η = 100.5/30 = 3.35 misses 4, and 100.75/20 = 5.0375 meets it at 1.5 m;
    // asked for exactly 5.0375, the search goes on to 2 m. Both from 1 m ends at 4.5 m, because e
    // = 0.40 would do at first but η does not, and later e is too large. With Iteration::Pivot the
    // depth stays although the criteria fail.
    const struct {
        Iteration KRIT;
        Criterion KREG;
        float H0, ETAG, expected;
    } cases[]{
        {Iteration::DepthAndPivot, HorizontalOnly, 1.5f, 99, 1.5f},
        {Iteration::DepthAndPivot, Sliding, 1, 4, 1.5f},
        {Iteration::DepthAndPivot, Sliding, 1, 5.0375f, 2}, // equal is not enough with the pivot at the toe
        {Iteration::DepthAndPivot, Sliding, 3, 999, 3},     // but it is after the pivot search
        {Iteration::DepthAndPivot, Eccentricity, 1, 99, 1},
        {Iteration::DepthAndPivot, Eccentricity, 2, 0, 4.5f},
        {Iteration::DepthAndPivot, Both, 1, 4, 4.5f},
        {Iteration::Pivot, Both, 2, 99, 2},
        {Iteration::Pivot, Both, 4, 1000, 4},
    };
    for (const auto& [KRIT, KREG, H0, ETAG, expected] : cases) {
        RecordInput input = uniformResistance(KRIT, H0);
        input.settings.KREG = KREG;
        input.settings.ETAG = ETAG;
        // B is 1, so e itself may be up to 0.45: met at 1 m, missed from 1.5 to 4 m and met again
        // at 4.5 m with 0.42.
        input.settings.ZULEB = 0.45f;
        Calculation search(input);
        EXPECT_EQ(search.depth(), expected) << static_cast<int>(KREG) << " from " << H0;
        EXPECT_THAT(search.user.boxes, IsEmpty());
    }
}

TEST(Iteration, ANegativeEccentricityCountsAsAdmissible) {
    RecordInput input = uniformResistance(Iteration::DepthAndPivot, 2);
    input.settings.KREG = Criterion::Eccentricity;
    // M = 50·2 - 10·4 - 500 = -440 and N = 101 give e = -4.36. Judged by its size it would fail
    // and the search would go deeper.
    input.loads.M = -500;
    EXPECT_EQ(Calculation(input).depth(), 2);
}

TEST(Iteration, APivotInTheTopTenthMeansTheNextDepthWithoutAPass) {
    RecordInput input = uniformResistance(Iteration::DepthAndPivot, 4);
    input.settings.DELH2 = 3.75f;
    // At 4 m the next pivot, 3.75, lies above 0.9·4 = 3.6 and gets no row. At 4.5 m the bound is
    // 4.05, so it is tried: Q goes from -40 to 110, and interpolation gives 3.75·40/150 = 1.
    EXPECT_EQ(Calculation(input).dump(passes), "0|0|4|0|-30;1|0|4.5|0|-40;1|1|4.5|3.75|110;1|2|4.5|1|0");
}

TEST(Iteration, BothQuestionsOfferThePassJustMade) {
    // The ground drags the face up harder than the wall weighs.
    RecordInput lifted = uniformResistance(Iteration::Pivot, 4);
    lifted.loads.V = 0;
    // With the pivot at the toe N = 0.5·4 - 1·4 = -2, so the question comes before the pivot
    // rises, hence the result 4|0.
    lifted.earth.leftPassive = uniform(0, 5, {-20, -1});
    RecordInput tooShallow = uniformResistance(Iteration::DepthAndPivot, 4);
    tooShallow.settings.KREG = Criterion::Eccentricity;
    RecordInput fixedDepth = tooShallow;
    fixedDepth.settings.KRIT = Iteration::Pivot;
    fixedDepth.settings.DELH = 2;

    // Q = 0 gives h2 = (20·h - 50)/40: 1.25 at 5 m, where tooShallow ends, and 0.75 at the 4 m
    // that fixedDepth keeps.
    const std::tuple<RecordInput, QString, const char*> cases[]{
        {lifted, "Die Normalkraft in der Pfahlsohle ist negativ.", "4|0"},
        {tooShallow, "Die maximale Variationshöhe wurde überschritten.", "5|1.25"},
        {fixedDepth, "Die maximale Variationshöhe wurde überschritten.", "4|0.75"},
    };
    for (const auto& [input, finding, result] : cases) {
        Calculation accepted(input, {Answer::Ok});
        EXPECT_TRUE(accepted.succeeded);
        EXPECT_THAT(accepted.user.messages(), ElementsAre("Auswerten: " + finding + offer));
        EXPECT_EQ(accepted.dump("SELECT HH,H2 FROM A1"), result);

        Calculation cancelled(input, {Answer::Cancel});
        EXPECT_FALSE(cancelled.succeeded);
        EXPECT_EQ(cancelled.dump(passes), "");
    }
}

TEST(Iteration, InputThatCannotBeCalculatedEndsWithOneMessage) {
    using Change = void (*)(RecordInput&);
    // The lambdas must not capture anything, or they would not convert to function pointers. Two
    // cases by numbers: pivot steps of 1e-6 would need 750 000 of them to reach 0.75, and with H =
    // -100 the shear vanishes only at h2 = 4.5, above a wall of 4 m.
    const std::pair<Change, const char*> cases[]{
        {[](auto& in) { in.earth.leftActive.clear(); },
         "Auswerten: Die aktive Erddruckverteilung auf der linken Seite reicht nicht bis in die Pfahltiefe."},
        {[](auto& in) { in.earth.rightPassive[1].depth = 3.9f; },
         "Auswerten: Die passive Erddruckverteilung auf der rechten Seite reicht nicht"},
        // With the pivot at the toe, the search does not ask before it goes below the distributions.
        {[](auto& in) { in.loads.H = 200; }, "Auswerten: Die aktive Erddruckverteilung auf der linken Seite reicht"},
        {[](auto& in) { in.earth.leftPassive.push_back({4.5f}); },
         "Auswerten: Die passive Erddruckverteilung auf der linken Seite ist nicht nach der Tiefe geordnet: Auf z = 5 "
         "m folgt z = 4,5 m."},
        {[](auto& in) { in.water.right = uniform(2, 1, {}); },
         "Auswerten: Die Wasserdruckverteilung auf der rechten Seite ist nicht"},
        {[](auto& in) {
             // 35 m in strips of 0.001 m make 35 000. The earth pressures are extended to 40 m so
             // that the strips are refused and not the reach of a distribution.
             in.settings.DEZMAX = 0.001f;
             in.settings.H0 = 35;
             for (const Distribution key : distributions)
                 in.earth[key].back().depth = 40;
         },
         "Auswerten: Die maximale Streifenhöhe ist zu klein"},
        {[](auto& in) { in.settings.DELH2 = 0; }, "Auswerten: Die Variation bei der Ermittlung des Drehpunktes"},
        {[](auto& in) { in.settings.DELH = 1e-9f; }, "Auswerten: Die Variation bei der Ermittlung der Gründungstiefe"},
        {[](auto& in) { in.settings.DELH2 = 1e-6f, in.settings.DEZMAX = 10; },
         "Auswerten: Die Iteration ist nach 32767 Schritten"},
        {[](auto& in) { in.loads.H = -100, in.settings.KRIT = Iteration::Pivot; },
         "Auswerten: Der Drehpunkt liegt über"},
        {[](auto& in) {
             // Each force fits into a float, whose largest value is about 3.4e38, but their sum
             // does not.
             in.anchors.assign(2, {1, 3e38f});
         },
         "EWST: QX-Fehler:6\n"},
    };
    for (const auto& [change, message] : cases) {
        SCOPED_TRACE(message);
        RecordInput input = uniformResistance(Iteration::DepthAndPivot, 4);
        input.settings.KREG = Criterion::Eccentricity;
        change(input);
        Calculation refused(input);
        EXPECT_FALSE(refused.succeeded);
        ASSERT_EQ(refused.user.boxes.size(), 1U);
        EXPECT_THAT(refused.user.messages()[0].toStdString(), testing::StartsWith(message));
        EXPECT_EQ(refused.dump(passes), "");
    }
}

TEST(Iteration, StepsOfZeroDoNoHarmWhileTheyAreNotNeeded) {
    RecordInput input = uniformResistance(Iteration::DepthAndPivot, 2);
    // At 2 m Q = 50 - 40 = 10 is still positive, so no pivot is sought. The same DELH2 is refused
    // in the test above, where 4 m gives Q = -30.
    input.settings.DELH = input.settings.DELH2 = 0;
    EXPECT_TRUE(Calculation(input).succeeded);
}

// Without ORDER BY the rows come as SQLite delivers them, so the text is for comparing a record's
// results before and after, not with a fixed string.
QString resultsOf(Calculation& calculation, int id) {
    QString all;
    for (const char* table : {"A1", "A2", "A3", "A4", "A6", "A7"})
        all += calculation.dump(QString("SELECT * FROM %1 WHERE ID=%2").arg(table).arg(id));
    return all;
}

TEST(StoredResults, ACalculationReplacesAllEarlierRowsOfItsOwnRecordOnly) {
    Calculation calculation(levelGround());
    const QString other = resultsOf(calculation, 1);
    addRecord(calculation.db, "SECOND", "", uniformResistance(Iteration::Pivot, 4));
    ASSERT_TRUE(calculation.again());

    // The run before had 256 strips and four passes. Now 2 m in strips of 1 m make two: A2 gets 3
    // levels · 2 sides · 2 values of OU = 12 rows, A3 2·2, and A4 the top, two middles and the
    // toe. Q = 10 needs no pivot search, so A6 has one pass.
    calculation.db.update("E7", {{"H0", 2}, {"DEZMAX", 1}}, {{"ID", 2}});
    ASSERT_TRUE(calculation.again());
    for (const auto& [table, rows] : {std::pair{"A1", 1}, {"A2", 12}, {"A3", 4}, {"A4", 4}, {"A6", 1}, {"A7", 6}})
        EXPECT_EQ(calculation.number(QString("SELECT count(*) FROM %1 WHERE ID=2").arg(table)), rows) << table;
    EXPECT_EQ(resultsOf(calculation, 1), other);
}

TEST(StoredResults, AFailedCalculationLeavesTheEarlierResults) {
    using Change = void (*)(Calculation&);
    const std::pair<Change, const char*> cases[]{
        {[](Calculation& c) {
             c.db.update("E7", {{"DEZMAX", 0}}, {});
         },
         "refused"},
        {[](Calculation& c) {
             // N = -1000 + 0.5·6 is negative, which brings up the question that the one prepared
             // answer cancels.
             c.db.update("E3", {{"V", -1000}}, {});
             c.db.update("E7", {{"KRIT", 1}}, {});
             c.user.answers = {Answer::Cancel};
         },
         "question cancelled"},
        {[](Calculation& c) {
             // SQLite does not set the limit below the present size, so it only stops growth, and
             // storing 7000 strips runs into it. The old rows must survive that.
             c.db.update("E7", {{"H0", 7}, {"DEZMAX", 0.001}}, {});
             c.db.execute("PRAGMA max_page_count=1"); // no more pages than there are
         },
         "full disk"},
    };
    for (const auto& [change, what] : cases) {
        Calculation calculation(levelGround());
        ASSERT_TRUE(calculation.succeeded);
        const QString before = resultsOf(calculation, 1);
        change(calculation);

        EXPECT_FALSE(calculation.again()) << what;
        EXPECT_EQ(calculation.user.boxes.size(), 1U) << what;
        EXPECT_EQ(resultsOf(calculation, 1), before) << what;
    }
}

} // namespace
} // namespace velmora
