// File/Select, File/Export-Import and File/Delete.

#include "shell/frmMAIN.h"

#include "shell/frmAUSWAHL.h"
#include "shell/frmEXPIMP.h"
#include "shell/tag.h"

#include <QAction>

namespace velmora {
namespace {

constexpr Bilingual willBeDeleted{"Datensatz %1 wird gelöscht!", "File %1 will be deleted!"};

} // namespace

// Tag carries the request into the dialog and the outcome back. Anything but tag::ok afterwards
// counts as broken off.
bool frmMAIN::chooseRecord(const char* request) {
    Tag = request;
    frmAUSWAHL(run, Tag, workspace).exec();
    return Tag == tag::ok;
}

void frmMAIN::mnuAUSWAHL_Click() {
    if (!chooseRecord(tag::select))
        return;
    BOGEAENDERT = true;
    guardOf("mnuAUSWAHL").step([&] { DATENSATZANZEIGE(); });
}

void frmMAIN::mnuEXPIMP_Click() {
    Guard guard = guardOf("mnuEXPIMP");
    setMenusEnabled(false);
    // Without this, a tag::ok left by an earlier record choice would pass for a finished import.
    Tag.clear();
    guard.step([&] { frmEXPIMP(run, XMDBPFAD(), Tag, this).exec(); });
    if (Tag == tag::ok) {
        BOGEAENDERT = true;
        // An imported record may arrive marked.
        guard.step([&] { DATENSATZANZEIGE(); });
    }
    // Outside the guard's steps, so the menus come back after a failure too.
    setMenusEnabled(true);
}

void frmMAIN::mnuLOESCHEN_Click() {
    if (!chooseRecord(tag::remove))
        return;
    BOGEAENDERT = true;

    Guard guard = guardOf("mnuLOESCHEN");
    std::vector<Row> marked;
    // The list is read completely before the first deletion, so the loop does not depend on a
    // query over a table that it changes.
    guard.step([&] { marked = run.cnnX.query("SELECT [ID],[KEN] FROM [E1] WHERE [AKT]=true"); });
    // A step for each record: Cancel in the warning spares that record alone, and the loop goes on
    // to the next.
    for (const Row& record : marked)
        guard.step([&] {
            const QString warning = run.text(willBeDeleted).arg(record[1].orEmpty().toText());
            if (run.user.ask({menuItem("mnuLOESCHEN").text(), warning, Icon::Warning, Buttons::OkCancel}) == Answer::Ok)
                deleteRecord(run.cnnX, record[0].toInt32());
        });
    guard.step([&] { DATENSATZANZEIGE(); });
}

} // namespace velmora
