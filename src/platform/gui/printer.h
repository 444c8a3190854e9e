#pragma once

#include "platform/gui/surface.h"

#include <QPrinter>

namespace velmora {

/// The surface for paper: A4 landscape, measured from the paper's corner, with vector lines and real text.
/// Nothing leaves the program before `finish`, so a page or a job that is dropped leaves no trace.
class Printer : public Surface {
public:
    static constexpr QSizeF paperSize{297, 210};

    /// Prints on `device`, as a print dialog or a test has set it up: a printer or a PDF file.
    explicit Printer(QPrinter& device);

    double resolution() const override;

    /// Sets paper and orientation, so that a print dialog shows them. `finish` sets them again.
    static void prepare(QPrinter& device);

    /// Keeps the drawing as the next page of the job and starts a blank one. `clear` drops the page instead.
    void endPage();
    /// The pages that wait for `finish`.
    const std::vector<Marks>& pages() const { return pages_; }
    /// Ends a page that has a drawing, and sends all pages as one job or file. Without a page nothing is sent.
    /// Throws `Error::Printer`, and refuses a database as the output file.
    void finish();
    /// Drops the drawing and all waiting pages.
    void cancel();

private:
    QPrinter& device_;
    std::vector<Marks> pages_;
};

} // namespace velmora
