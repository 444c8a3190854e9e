#pragma once

#include "pages/page.h"
#include "platform/gui/printer.h"
#include "platform/gui/workspace.h"
#include "store/main_window_services.h"

#include <memory>

namespace velmora {

class frmKONTEXT;

/// The five-page document of the marked record. Its pages are windows of the workspace, and unloading them there is
/// all it takes to close them.
class Document {
public:
    Document(RunContext& theRun, Workspace& theWorkspace, MainCommands& theCommands, Progress& theProgress);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    RunContext& run;
    Workspace& workspace;
    MainCommands& commands;
    Progress& progress;

    /// Loads and draws the page, unless it is loaded, and with it the pages that follow it in its half of the
    /// document. They stay hidden.
    Page& load(PageId id);

    /// Null unless the page is loaded.
    Page* find(PageId id) const;
    /// The loaded pages in the order of their numbers.
    std::vector<Page*> pages() const;
    /// Null unless the window on top is a page.
    Page* activePage() const;

    /// Where pages are printed. It keeps what the user chose last.
    QPrinter& device();
    Printer& printer();
    /// Prints the pages as one job.
    void print(const std::vector<Page*>& chosen);
    /// Lets the user choose the printer and a range of the loaded pages. Throws `Error::DialogCancelled`.
    std::vector<Page*> askWhatToPrint();

    /// Writes the active page's pictures, each under its name, into a new text document in the project's folder and
    /// returns its path.
    QString exportActivePage();

    /// Shows the layout dialog, filled with a page's choices.
    void openLayoutDialog(const PageLayout& layout);

private:
    Page& loadChain(PageId id);

    std::unique_ptr<QPrinter> device_;
    std::unique_ptr<Printer> printer_;
    std::unique_ptr<frmKONTEXT> layoutDialog_;
};

} // namespace velmora
