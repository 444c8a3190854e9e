#pragma once

#include "pages/page.h"
#include "pages/result/force_diagrams.h"

namespace velmora {

/// Page 4: the section forces over the depth.
class mdiSEITE2 : public Page {
public:
    explicit mdiSEITE2(Document& document) : Page(document, PageId::SectionForces) {}

    /// The normal force.
    void BILD21(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(21, OBJ, XDL, YDO); }
    /// The shear force.
    void BILD22(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(22, OBJ, XDL, YDO); }
    /// The inclination of the section force.
    void BILD23(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(23, OBJ, XDL, YDO); }
    /// The bending moment.
    void BILD24(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(24, OBJ, XDL, YDO); }
    /// A diagram that is set up but shows nothing.
    void BILD25(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(25, OBJ, XDL, YDO); }

private:
    void readRecord() override;
    void draw(int number, const Canvas& canvas) override;

    StoredResult result_;
    SharedAxes axes_;
};

} // namespace velmora
