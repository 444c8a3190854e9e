#include "store/record_io.h"

#include "support/testing.h"

namespace velmora {
namespace {

TEST(RecordInput, ColumnsReachTheMembersOfTheirNames) {
    TestRun test;
    test.db.execute("INSERT INTO E2 (ID,BVERF,EBERA,EBERP,PHI,B,L,A,GA) VALUES (1,1,2,3,4,5,6,7,8)");
    test.db.execute("INSERT INTO E3 (ID,V,H,M) VALUES (1,1,NULL,3)");
    test.db.execute("INSERT INTO E7 (ID,KREG,KRIT,DE,ETAG,ZULEB,H0,HD,DELH,H2,DELH2,KAA1,KAA2,KAP1,KAP2,DEZMAX,Z1,Z2) "
                    "VALUES (1,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)");
    const RecordInput input = readRecordInput(test.db, 1);
    using testing::FieldsAre;
    EXPECT_THAT(input.body, FieldsAre(Method::Pile, PressureRule{2}, PressureRule{3}, 4, 5, 6, 7, 8));
    EXPECT_THAT(input.loads, FieldsAre(1, 0, 3));
    const CalculationSettings& s = input.settings;
    EXPECT_EQ(s.KREG, Criterion::Sliding);
    EXPECT_EQ(s.KRIT, Iteration::DepthAndPivot);
    EXPECT_THAT((std::array{s.DE, s.ETAG, s.ZULEB, s.H0, s.HD, s.DELH, s.H2, s.DELH2, s.KAA1, s.KAA2, s.KAP1, s.KAP2,
                            s.DEZMAX, s.Z1, s.Z2}),
                testing::ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
}

TEST(RecordInput, PointsGoByTheirNumbersAndTakeTheDepthOfTheirLowerRow) {
    TestRun test;
    test.db.execute(
        "INSERT INTO E5 (ID,K,I1,OUE,ZE,EH,EV) VALUES (1,21,2,1,5,30,3), (1,21,2,0,4,20,2), (1,21,0,0,1,10,1),"
        " (2,21,3,1,9,9,9)");
    const PressureLine line = readRecordInput(test.db, 1).earth.rightPassive;
    using testing::FieldsAre;
    EXPECT_THAT(line, testing::ElementsAre(FieldsAre(0, FieldsAre(10, 1), FieldsAre(0, 0)),
                                           FieldsAre(0, FieldsAre(0, 0), FieldsAre(0, 0)),
                                           FieldsAre(5, FieldsAre(20, 2), FieldsAre(30, 3))));
}

TEST(RecordInput, ARowNumberedBelowZeroIsRefused) {
    // Stored as a blob, as a damaged file can hold it, "-1" passes the condition that a number be at least 0.
    for (const char* insert : {"INSERT INTO E4 (ID,ANKNR,ANKZ) VALUES (1,X'2D31',1)",
                               "INSERT INTO E5 (ID,K,I1,OUE,ZE) VALUES (1,21,X'2D31',1,5)",
                               "INSERT INTO E6 (ID,K,I1,ZW) VALUES (1,2,X'2D31',1)"}) {
        TestRun test;
        test.db.execute(insert);
        EXPECT_EQ(errorOf([&] { readRecordInput(test.db, 1); }), Error::OutOfRange) << insert;
    }
}

TEST(ProjectDatabase, ADatabaseWithOtherTablesIsRefused) {
    TestRun test;
    test.db.execute("DROP TABLE G0");
    EXPECT_EQ(errorOf([&] { openProjectDatabase(test.db, test.run.projectDatabase()); }), Error::NotOurDatabase);
    EXPECT_FALSE(test.db.isOpen());
}

} // namespace
} // namespace velmora
