#pragma once

#include "pages/page.h"
#include "pages/sketch/summary_tables.h"

namespace velmora {

/// Page 1: the input as a sketch, with its tables and legend.
class mdiESEITE1 : public Page {
public:
    explicit mdiESEITE1(Document& document) : Page(document, PageId::InputSketch) {}

    /// The sketch.
    void BILD111(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(111, OBJ, XDL, YDO); }
    /// The table "Angaben".
    void BILD112(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(112, OBJ, XDL, YDO); }
    /// The table "Lasten".
    void BILD113(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(113, OBJ, XDL, YDO); }
    /// The table "Berechnungsvorgaben".
    void BILD114(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(114, OBJ, XDL, YDO); }
    /// The design criterion and the iteration mode.
    void BILD115(int OBJ = 0, float XDL = 0, float YDO = 0, const QString& /*AutoCADDatei*/ = {}) {
        BILD(115, OBJ, XDL, YDO);
    }
    /// The legend.
    void BILD116(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(116, OBJ, XDL, YDO); }

private:
    void readRecord() override;
    void draw(int number, const Canvas& canvas) override;

    RecordInput input_;
    SummaryTables tables_;
    /// The pressure scale in kN/m per 10 mm, which the sketch leaves for the legend.
    float DRUCKMASSSTAB = 0;
};

} // namespace velmora
