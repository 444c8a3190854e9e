/*
 * Loads pages into the workspace and finds them there again. The document keeps no list of its
 * own: `find()` asks the workspace for the name in the page's plan, so `load()`, `pages()` and the
 * chain of following pages all go by what is open there.
 */
#include "pages/document.h"

#include "pages/frmKONTEXT.h"
#include "pages/input/mdiESEITE1.h"
#include "pages/input/mdiESEITE2.h"
#include "pages/result/mdiSEITE1.h"
#include "pages/result/mdiSEITE2.h"
#include "pages/result/mdiSEITE3.h"

namespace velmora {
namespace {

std::unique_ptr<Page> makePage(Document& document, PageId id) {
    switch (id) {
    case PageId::InputSketch:
        return std::make_unique<mdiESEITE1>(document);
    case PageId::InputTables:
        return std::make_unique<mdiESEITE2>(document);
    case PageId::ResultSketch:
        return std::make_unique<mdiSEITE1>(document);
    case PageId::SectionForces:
        return std::make_unique<mdiSEITE2>(document);
    case PageId::Iterations:
        return std::make_unique<mdiSEITE3>(document);
    }
    // Reached by a number cast to `PageId` that names no page.
    throw Failure(Error::OutOfRange);
}

} // namespace

Document::Document(RunContext& theRun, Workspace& theWorkspace, MainCommands& theCommands, Progress& theProgress)
    : run(theRun), workspace(theWorkspace), commands(theCommands), progress(theProgress) {}

// Defined here, where `frmKONTEXT` is a complete type, as the `unique_ptr` to it requires.
Document::~Document() = default;

Page& Document::load(PageId id) {
    if (Page* loaded = find(id))
        return *loaded;
    // The diagrams store their settings value by value, and each commit would wait for the disk.
    Transaction transaction(run.cnnX);
    Page& page = loadChain(id);
    transaction.commit();
    return page;
}

// The workspace owns the page before it loads. The check with `find()` ends the recursion at a
// page that is already open.
Page& Document::loadChain(PageId id) {
    Page& page = workspace.load(makePage(*this, id));
    page.load();
    if (const std::optional<PageId> next = page.plan().loadsNext; next && !find(*next))
        loadChain(*next);
    return page;
}

Page* Document::find(PageId id) const {
    // The cast gives null both for a missing window and for one that is not a page.
    return dynamic_cast<Page*>(workspace.find(planOf(id).name));
}

std::vector<Page*> Document::pages() const {
    std::vector<Page*> loaded;
    for (int number = 1; number <= pageCount; ++number)
        if (Page* page = find(static_cast<PageId>(number)))
            loaded.push_back(page);
    return loaded;
}

Page* Document::activePage() const {
    return dynamic_cast<Page*>(workspace.ActiveForm());
}

// A dialog that was closed is replaced by a new one; a visible one is kept and refilled.
void Document::openLayoutDialog(const PageLayout& layout) {
    if (!layoutDialog_ || layoutDialog_->isHidden())
        layoutDialog_ = std::make_unique<frmKONTEXT>(*this);
    layoutDialog_->showWith(layout);
}

} // namespace velmora
