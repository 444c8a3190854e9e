// The document on paper and in the word processor.

#include "pages/document.h"
#include "platform/files.h"
#include "platform/gui/picture_document.h"
#include "platform/gui/print_dialog.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace velmora {
namespace {

/// Times 96 pixels to the inch: an exported picture prints as sharply as the text around it.
constexpr double exportScale = 3;

/// The record's name as part of a file name, where it can lead into no other folder.
QString fileNameOf(const Page& page) {
    return QString(programName) + '-' +
           QString(page.recordName()).replace(QRegularExpression(R"([/\\:*?"<>|\x00-\x1f])"), "_");
}

/// `stem` and `suffix`, with a number between them if need be: the user may have worked on in an earlier file.
QString unusedPath(const QString& stem, const QString& suffix) {
    QString path = stem + suffix;
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = stem + '-' + QString::number(number) + suffix;
    return path;
}

} // namespace

QPrinter& Document::device() {
    // Made late, because asking the system for its printers can take seconds.
    if (!device_) {
        device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Printer::prepare(*device_);
    }
    return *device_;
}

Printer& Document::printer() {
    if (!printer_)
        printer_ = std::make_unique<Printer>(device());
    return *printer_;
}

void Document::print(const std::vector<Page*>& chosen) {
    for (Page* page : chosen)
        page->DRUCKEN(page == chosen.back() ? JobEnd::Send : JobEnd::MorePagesFollow);
}

std::vector<Page*> Document::askWhatToPrint() {
    const std::vector<Page*> loaded = pages();
    if (loaded.empty())
        throw Failure(Error::InvalidProperty);
    const auto active = std::ranges::find(loaded, activePage());
    const int current = active == loaded.end() ? 1 : static_cast<int>(active - loaded.begin()) + 1;

    const PageRange range = askPrintRange(device(), workspace.window(), fileNameOf(*loaded.front()),
                                          static_cast<int>(loaded.size()), current);
    std::vector<Page*> chosen(loaded.begin() + range.first - 1, loaded.begin() + range.last);
    if (range.lastFirst)
        std::ranges::reverse(chosen);
    return chosen;
}

QString Document::exportActivePage() {
    const Page* page = activePage();
    if (!page)
        throw Failure(Error::MissingObject);

    std::vector<NamedImage> images;
    for (const PicturePlan& picture : page->plan().pictures)
        if (const PictureWidget& widget = page->picture(picture.number); !widget.isHidden())
            images.push_back({widget.objectName(), widget.picture().image(exportScale), widget.area().size()});

    const QString folder = run.projectFolder() + "/ODT";
    makeFolder(folder);
    const QString stem =
        folder + '/' + fileNameOf(*page) + "-Seite" + QString::number(static_cast<int>(page->plan().id));
    QString path = unusedPath(stem, ".odt");
    replaceFile(path, pictureDocument(images));
    return path;
}

} // namespace velmora
