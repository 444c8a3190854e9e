/*
 * Turns the drawing on the surface into pages and, in `finish`, into one print job. `endPage`
 * moves the current marks into `pages_`, and `finish` paints these on the device one after
 * another. A failure to send them is thrown with the file or printer name.
 */
#include "platform/gui/printer.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/gui/mark_painter.h"
#include "platform/gui/units.h"

#include <QFile>
#include <QPainter>

namespace velmora {
namespace {

/// Qt does not notice when the disk runs full under a PDF file.
bool isCompletePdf(const QString& path) {
    constexpr qint64 tail = 16;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > tail && file.seek(file.size() - tail) &&
           file.read(tail).contains("%%EOF");
}

bool send(QPrinter& device, const std::vector<Marks>& pages) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (const Marks& page : pages) {
        // The painter already begins on a first page, so a page break comes only before the later
        // ones.
        if (&page != &pages.front() && !device.newPage())
            return false;
        paintOnPaper(painter, page);
    }
    // Ending the painter comes first because it completes the PDF, whose last bytes are then
    // checked.
    return painter.end() && device.printerState() != QPrinter::Error &&
           (device.outputFileName().isEmpty() || isCompletePdf(device.outputFileName()));
}

} // namespace

Printer::Printer(QPrinter& device) : Surface(Medium::Paper, paperSize), device_(device) {
    name = QStringLiteral("Printer");
}

double Printer::resolution() const {
    return device_.resolution() / millimetresPerInch;
}

void Printer::prepare(QPrinter& device) {
    device.setFullPage(true);
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Landscape);
}

void Printer::endPage() {
    pages_.push_back(marks());
    clear();
}

void Printer::finish() {
    if (!marks().empty())
        endPage();
    if (pages_.empty())
        return;
    // Emptying `pages_` before anything can throw keeps a failed job from going out again with the
    // next one.
    const std::vector<Marks> job = std::exchange(pages_, {});
    refuseDatabase(device_.outputFileName());
    prepare(device_);
    if (!send(device_, job))
        throw Failure(Error::Printer,
                      device_.outputFileName().isEmpty() ? device_.printerName() : device_.outputFileName());
}

void Printer::cancel() {
    pages_.clear();
    clear();
}

} // namespace velmora
