#pragma once

#include <QImage>

#include <vector>

namespace velmora {

struct NamedImage {
    QString name;
    QImage image;
    QSizeF size; ///< on paper [mm]
};

/// The content of an OpenDocument text file with each image below a line with its name. An image that is wider than
/// the text is scaled down.
QByteArray pictureDocument(const std::vector<NamedImage>& images);

} // namespace velmora
