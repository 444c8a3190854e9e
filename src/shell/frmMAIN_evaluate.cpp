// The Evaluate menu: the road from a stored record to its pages.

#include "shell/frmMAIN.h"

#include "kernel/clsBERECHNEN.h"
#include "pages/document.h"
#include "shell/long_operation.h"

#include <QAction>

#include <optional>

namespace velmora {
namespace {

std::vector<RecordId> markedRecords(Connection& connection) {
    std::vector<RecordId> ids;
    for (const Row& row : connection.query("SELECT [ID] FROM [E1] WHERE [AKT]=true ORDER BY [KEN]"))
        ids.push_back(row[0].toInt32());
    return ids;
}

/// A record without a result header gets one that says that it has no results.
bool hasCurrentResults(Connection& connection, RecordId id) {
    const auto header = connection.query("SELECT [BONEU] FROM [A1] WHERE [ID]=?", {id});
    if (header.empty())
        resetResultHeader(connection, id);
    return !header.empty() && !header[0][0].orEmpty().toBool();
}

} // namespace

void frmMAIN::mnuAUSWERTEN_Click() {
    const Hourglass hourglass;
    bool oneMarked = false;
    bool hasResults = false;
    guardOf("mnuAUSWERTEN").step([&] {
        const std::vector<RecordId> marked = markedRecords(run.cnnX);
        oneMarked = marked.size() == 1;
        hasResults = oneMarked && hasCurrentResults(run.cnnX, marked.front());
    });
    menuItem("mnuEINGABEGRAFIK").setEnabled(oneMarked);
    menuItem("mnuBERECHNEN").setEnabled(hasResults);
    menuItem("mnuNEUBERECHNEN").setEnabled(oneMarked);
}

void frmMAIN::mnuEINGABEGRAFIK_Click() {
    Guard guard = guardOf("mnuEINGABEGRAFIK");
    LongOperation operation(*this, progressBar(), run.user);
    guard.step([&] { loadPages(PageId::InputSketch); });
    guard.step([&] { operation.finish(); });
    operation.enableWindow();
    guard.step([&] { showPage(PageId::InputSketch); });
}

void frmMAIN::mnuBERECHNEN_Click() {
    Guard guard = guardOf("mnuBERECHNEN");
    LongOperation operation(*this, progressBar(), run.user);
    guard.step([&] { loadPages(PageId::ResultSketch); });
    operation.enableWindow();
    guard.step([&] { showPage(PageId::ResultSketch); });
    guard.step([&] { operation.finish(); });
}

void frmMAIN::mnuNEUBERECHNEN_Click() {
    Guard guard = guardOf("mnuNEUBERECHNEN");
    LongOperation operation(*this, progressBar(), run.user);
    // The command's writes take effect together as it ends, so that a killed run leaves the former results.
    std::optional<Transaction> command;
    guard.step([&] { command.emplace(run.cnnX); });
    // Under a guard of its own, because what was written before a Cancel stays. Pages must not show results that
    // were not stored.
    const auto commit = [&] {
        if (command && !guardOf("mnuNEUBERECHNEN").step([&] { command->commit(); }))
            closePages();
    };
    RecordId id = 0;
    bool calculated = false;
    guard.step([&] {
        id = markedRecords(run.cnnX).at(0);
        resetResultHeader(run.cnnX, id);
    });
    guard.step([&] { calculated = clsBERECHNEN(run, progressBar()).BERECHNUNG(); });
    if (!calculated)
        return commit();
    BOGEAENDERT = true;

    const bool settingsStored = guard.step([&] { loadPages(PageId::ResultSketch); });
    operation.enableWindow();
    guard.step([&] { showPage(PageId::ResultSketch); });
    // Only now: a page that loads while BONEU is true stores its default diagram settings.
    if (settingsStored)
        guard.step([&] { run.cnnX.update("A1", {{"BONEU", false}}, {{"ID", id}}); });
    commit();
    guard.step([&] { operation.finish(); });
}

void frmMAIN::loadPages(PageId first) {
    // A cancelled command can leave hidden pages behind, and with the File menu open their record may have changed.
    if (menuItem("mnuDATEI").isEnabled())
        closePages();
    document().load(first);
}

void frmMAIN::showPage(PageId id) {
    Page* page = document().find(id);
    if (!page)
        throw Failure(Error::MissingObject, planOf(id).name);
    BOGEAENDERT = true;
    menuItem("mnuDATEI").setEnabled(false);
    stbMAIN.showPanels(pagePanels);
    workspace.showWindow(*page);
    // A page does this when it becomes active, but it may have been active before.
    hidePanel(Panel::AutoCad);
}

} // namespace velmora
