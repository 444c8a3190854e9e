#pragma once

#include "pages/page.h"

namespace velmora {

/// Page 5: every pass of the last calculation.
class mdiSEITE3 : public Page {
public:
    explicit mdiSEITE3(Document& document) : Page(document, PageId::Iterations) {}

    /// The table of passes.
    void BILD31(int OBJ = 0, float XDL = 0, float YDO = 0, const QString& /*AutoCADDatei*/ = {}) {
        BILD(31, OBJ, XDL, YDO);
    }

private:
    void draw(int number, const Canvas& canvas) override;
};

} // namespace velmora
