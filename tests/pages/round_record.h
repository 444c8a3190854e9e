#pragma once

#include "drawn_figure.h"
#include "test_document.h"

namespace velmora {

/// A pile with round numbers, and a made-up result for it. Both its sketches get the window x = -5 to 5 and z = -2 to
/// 8 at 11 mm to the metre, which leaves the pressures 3 m beside each face.
struct RoundRecord : testing::Test, TestDocument {
    static PressurePoint point(float depth, Pressure pressure = {}) { return {depth, pressure, pressure}; }

    RecordInput input{
        .body = {.BVERF = Method::Pile, .PHI = 32.5F, .B = 2, .L = 4, .A = 3.14F, .GA = 24},
        .loads = {.V = 100, .H = 20.5F, .M = -50},
        .earth = {.leftActive = {point(1), point(7, {-10, 0})},
                  .leftPassive = {point(1), {4, {-5, 0}, {-10, 0}}, point(7, {-25, 5})},
                  .rightActive = {point(0), point(7, {12.5F, 100})},
                  .rightPassive = {point(0), point(7, {12.5F, 0})}},
        .water = {.left = {point(2), point(7, {-12.5F, 2.5F})}, .right = {point(3, {5, 0})}},
        .settings = {.KREG = Criterion::Both,
                     .KRIT = Iteration::DepthAndPivot,
                     .DE = 27,
                     .ETAG = 1.35F,
                     .ZULEB = 0.25F,
                     .H0 = 5,
                     .HD = 0.6F,
                     .DELH = 0.3F,
                     .H2 = 1.1F,
                     .DELH2 = 0.15F,
                     .KAA1 = 0.5F,
                     .KAA2 = 0.75F,
                     .KAP1 = 1.5F,
                     .KAP2 = 2,
                     .DEZMAX = 0.4F,
                     .Z1 = 1,
                     .Z2 = -0.5F},
    };

    /// Stores `input` and the result as a new record, as they are right after a calculation.
    void store() {
        close();
        const RecordId id = add({"RUND", "", input});
        db.update("A1", {{"HH", 7}, {"H2", 2}}, {{"ID", id}});
        const auto fill = [&](const QString& table, const QString& columns, const QString& rows) {
            db.execute(QString("INSERT INTO %1 (ID,%2) SELECT ?,* FROM (VALUES %3)").arg(table, columns, rows), {id});
        };
        fill("A2", "K,I1,OU,ZPS,EH,EV,WH,WV",
             "(1,0,0,0,0,0,0,0), (1,0,1,0,-20,0,0,0), (1,1,0,3,-40,20,0,0), (1,1,1,3,-80,0,0,0),"
             "(1,2,0,7,-100,0,-40,0), (1,2,1,7,0,0,-40,0),"
             "(2,0,0,0,0,0,0,0), (2,0,1,0,0,0,0,0), (2,1,0,3,20,0,10,0), (2,1,1,3,20,0,10,0),"
             "(2,2,0,7,60,120,20,40), (2,2,1,7,0,0,20,40)");
        fill("A7", "K,I1,Z,EH,EV",
             "(1,0,4,-60,0), (1,1,5,-80,20), (1,2,5,0,0), (2,0,6,60,0), (2,1,5,40,0), (2,2,5,0,0)");
        fill("A4", "I1,Z,V,Q,M", "(0,0,100,100,50), (1,1.5,0,40,30), (2,5,200,-200,200), (3,7,400,300,-200)");
        fill("A6", "I1,I2,QV,QH,E,ETAG", "(1,0,1,1,1,1), (1,1,400,300,-0.25,0.68), (0,0,2,2,2,2), (0,5,3,3,3,3)");
    }

    /// Loads the pages anew, as on a later day: the result is no longer fresh.
    void reopen() {
        close();
        db.execute("UPDATE A1 SET BONEU=0");
    }

    const Surface& picture(int pageNumber, int number) { return page(pageNumber).picture(number).picture(); }
    DrawnFigure inputSketch() { return {picture(1, 111), {65, 32}, {11, 11}}; }
    DrawnFigure resultSketch() { return {picture(3, 11), {65, 32}, {11, 11}}; }

    QString window(int number) {
        return dump(
            QString("SELECT XMIN,XMAX,YMIN,YMAX FROM G0 JOIN E1 USING (ID) WHERE AKT AND IDOBJEKT=%1").arg(number));
    }

    void TearDown() override { EXPECT_THAT(user.boxes, testing::IsEmpty()); }
};

} // namespace velmora
