#pragma once

#include "pages/page.h"

namespace velmora {

/// Page 2: the earth pressures, the water pressures and the anchors as tables.
class mdiESEITE2 : public Page {
public:
    explicit mdiESEITE2(Document& document) : Page(document, PageId::InputTables) {}

    /// The table of anchors.
    void BILD127(int OBJ = 0, float XDL = 0, float YDO = 0) { BILD(127, OBJ, XDL, YDO); }

private:
    void draw(int number, const Canvas& canvas) override;
};

} // namespace velmora
