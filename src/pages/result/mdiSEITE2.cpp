/*
 * Draws the force diagrams from one stored result; `axes_` carries the shared axis settings
 * between calls.
 */
#include "pages/result/mdiSEITE2.h"

namespace velmora {

void mdiSEITE2::readRecord() {
    result_ = readResult(run_.cnnX, ID);
}

void mdiSEITE2::draw(int number, const Canvas& canvas) {
    drawForceDiagram({run_, ID, number, BONEU, canvas}, result_, BVERF, axes_);
}

} // namespace velmora
