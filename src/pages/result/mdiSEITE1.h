#pragma once

#include "pages/page.h"
#include "pages/result/stored_result.h"
#include "pages/sketch/summary_tables.h"

namespace velmora {

/// Page 3: the result as a sketch, with its tables and legend.
class mdiSEITE1 : public Page {
public:
    explicit mdiSEITE1(Document& document) : Page(document, PageId::ResultSketch) {}

    /// The sketch.
    void BILD11(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(11, OBJ, XDL, YDO); }
    /// The design criterion and the iteration mode.
    void BILD15(int OBJ = 0, float XDL = 0, float YDO = 0, const QString& /*AutoCADDatei*/ = {}) {
        BILD(15, OBJ, XDL, YDO);
    }
    /// The legend.
    void BILD16(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(16, OBJ, XDL, YDO); }

private:
    void readRecord() override;
    void draw(int number, const Canvas& canvas) override;

    RecordInput input_;
    StoredResult result_;
    SummaryTables tables_;
    /// The pressure scale in kN/m per 10 mm, which the sketch leaves for the legend.
    float DRUCKMASSSTAB = 0;
};

} // namespace velmora
