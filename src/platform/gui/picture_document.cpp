#include "platform/gui/picture_document.h"

#include "platform/failure.h"
#include "platform/gui/units.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>

#include <algorithm>

namespace velmora {
namespace {

// The file names no paper, so its content has to fit within a word processor's margins on A4 and on Letter [mm].
constexpr QSizeF textArea{160, 228};
constexpr double nameHeight = 10;

} // namespace

QByteArray pictureDocument(const std::vector<NamedImage>& images) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat letters;
    letters.setFontPointSize(10);
    double filled = 0;
    for (const NamedImage& each : images) {
        const QSizeF size = each.size * std::min(1.0, textArea.width() / each.size.width());

        // Left to itself, a word processor would break the page between a name and its image.
        QTextBlockFormat nameLine;
        filled += nameHeight + size.height();
        if (filled > textArea.height()) {
            nameLine.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            filled = nameHeight + size.height();
        }
        if (!cursor.atStart())
            cursor.insertBlock(nameLine, {});
        cursor.insertText(each.name, letters);

        QTextImageFormat image;
        image.setName(each.name);
        image.setWidth(size.width() * pixelsPerMillimetre);
        image.setHeight(size.height() * pixelsPerMillimetre);
        document.addResource(QTextDocument::ImageResource, QUrl(each.name), each.image);
        QTextBlockFormat imageLine;
        imageLine.setBottomMargin(4 * pixelsPerMillimetre);
        cursor.insertBlock(imageLine);
        cursor.insertImage(image);
    }

    QBuffer file;
    if (!QTextDocumentWriter(&file, "odf").write(&document))
        throw Failure(Error::FileAccess);
    return file.data();
}

} // namespace velmora
