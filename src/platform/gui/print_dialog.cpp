#include "platform/gui/print_dialog.h"

#include "platform/failure.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace velmora {

PageRange askPrintRange(QPrinter& device, QWidget* owner, int pages, int current) {
    device.setCollateCopies(true);
    QPrintDialog dialog(&device, owner);
    dialog.setObjectName("cdlDRUCKEN");
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange | QPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(current, current);
    dialog.setPrintRange(QPrintDialog::AllPages);
    // The print server would apply this free list of pages a second time, to a job that holds only the chosen ones.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"})
        if (auto* control = dialog.findChild<QWidget*>(name))
            control->hide();

    if (dialog.exec() != QDialog::Accepted)
        throw Failure(Error::DialogCancelled);
    if (device.printRange() != QPrinter::PageRange)
        return {1, pages};
    const int first = std::clamp(device.fromPage(), 1, pages);
    return {first, std::clamp(device.toPage(), first, pages)};
}

} // namespace velmora
