#pragma once

#include "platform/gui/mark.h"

class QImage;
class QPainter;

namespace velmora {

/// Paints onto an image of `scale` times 96 pixels to the inch. Pens are whole pixels wide, and level and upright lines
/// lie on whole pixels.
void paintOnImage(QImage& image, double scale, const Marks& marks);

/// Paints onto a page of a printer or a PDF file, exactly to scale.
void paintOnPaper(QPainter& painter, const Marks& marks);

} // namespace velmora
