#include "platform/gui/print_dialog.h"

#include "platform/failure.h"
#include "platform/files.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace velmora {
namespace {

/// A file that was named after the job before takes the new job's name; one that the user has named stays.
void nameJob(QPrinter& device, const QString& name) {
    const QFileInfo file(device.outputFileName());
    if (file.fileName() == device.docName() + ".pdf")
        device.setOutputFileName(file.dir().filePath(name + ".pdf"));
    device.setDocName(name);
}

/// Adjusts the dialog that Qt draws itself. A platform's own dialog has none of these controls.
void tailor(const QPrintDialog& dialog) {
    // The page range lies in the half that starts folded away.
    if (const auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                button->click();
    // The print server would apply this free list of pages a second time, to a job that holds only the chosen ones.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"})
        if (auto* control = dialog.findChild<QWidget*>(name))
            control->hide();
}

} // namespace

PageRange askPrintRange(QPrinter& device, QWidget* owner, const QString& jobName, int pages, int current) {
    nameJob(device, jobName);
    const QString proposal = device.outputFileName();
    device.setCollateCopies(true);
    QPrintDialog dialog(&device, owner);
    dialog.setObjectName("cdlDRUCKEN");
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintPageRange | QPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(current, current);
    dialog.setPrintRange(QPrintDialog::AllPages);
    tailor(dialog);

    if (dialog.exec() != QDialog::Accepted)
        throw Failure(Error::DialogCancelled);
    // The dialog has only asked whether to overwrite the file; nothing has been written yet.
    if (const auto refusal = failureOf([&] { refuseDatabase(device.outputFileName()); })) {
        device.setOutputFileName(proposal);
        throw *refusal;
    }
    const bool lastFirst = device.pageOrder() == QPrinter::LastPageFirst;
    if (device.printRange() != QPrinter::PageRange)
        return {1, pages, lastFirst};
    const int first = std::clamp(device.fromPage(), 1, pages);
    return {first, std::clamp(device.toPage(), first, pages), lastFirst};
}

} // namespace velmora
