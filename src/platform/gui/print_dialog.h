#pragma once

class QPrinter;
class QWidget;

namespace velmora {

/// Pages count from 1.
struct PageRange {
    int first;
    int last;
};

/// Shows the system's print dialog, which sets up `device` and offers all `pages` or a range that is preset to the
/// `current` one. The answer lies within the pages. Throws `Error::DialogCancelled`.
PageRange askPrintRange(QPrinter& device, QWidget* owner, int pages, int current);

} // namespace velmora
