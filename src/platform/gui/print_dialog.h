#pragma once

class QPrinter;
class QString;
class QWidget;

namespace velmora {

/// Pages count from 1.
struct PageRange {
    int first;
    int last;
    bool lastFirst; ///< to be printed in reverse order
};

/// Shows the system's print dialog, which sets up `device` and offers all `pages` or a range that is preset to the
/// `current` one. The answer lies within the pages. `jobName` is also proposed for a PDF file.
/// Throws `Error::DialogCancelled`, and refuses a database as the output file, which then is not kept.
PageRange askPrintRange(QPrinter& device, QWidget* owner, const QString& jobName, int pages, int current);

} // namespace velmora
