// The input form: File/New and File/Open show it, the panels "OK" and "Abbrechen" end it.

#include "shell/frmMAIN.h"

#include "input/mdiEINGABE.h"
#include "platform/gui/pointer.h"
#include "shell/tag.h"

#include <QAction>
#include <QScopedValueRollback>

namespace velmora {
namespace {

constexpr Bilingual noneMarked{"Es gibt keinen aktuellen Datensatz!", "There is no selected file!"};
constexpr Bilingual severalMarked{"Es kann nur ein aktueller Datensatz geöffnet werden!",
                                  "Only one file can be opened!"};
constexpr Bilingual overwrite{"Soll der vorhandene Datensatz %1 überschrieben werden?",
                              "Do you want to overwrite the file %1?"};
constexpr Bilingual saveRecord{"Sollen die Änderungen am Datensatz %1 gespeichert werden?",
                               "Do you want to save changes to file %1?"};
constexpr Bilingual saveNamelessRecord{"Sollen die Änderungen in der Eingabe gespeichert werden?",
                                       "Do you want to save the changes to the input?"};
constexpr Bilingual partlyRead{"Er wurde nur zum Teil eingelesen. Was in der Eingabe fehlt, geht dabei verloren.",
                               "Only part of it could be read. Whatever the form lacks will be lost."};

/// The column `KEN` compares without regard to case.
std::optional<RecordId> recordNamed(Connection& connection, const QString& name) {
    // The name goes in as a parameter, so quotes in it cannot break the statement. No row means
    // that the name is still free.
    const auto rows = connection.query("SELECT [ID] FROM [E1] WHERE [KEN]=?", {name});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].toInt32());
}

/// A key that no table has rows for: a record that was not deleted whole may have left some.
RecordId clearedNewKey(Connection& connection) {
    const RecordId id = nextRecordId(connection);
    deleteRecord(connection, id);
    return id;
}

/// Stores the form's record in place of `existing`, or as a new one, with all that follows from it, or does nothing.
bool store(Connection& connection, mdiEINGABE& form, std::optional<RecordId> existing) {
    // Covers the clearing of a new key as well as the form's writes. When the form refuses, the
    // function returns before commit().
    Transaction transaction(connection);
    const RecordId id = existing ? *existing : clearedNewKey(connection);
    if (!form.OK(id))
        return false;
    // Takes the mark off the other records. The Evaluate menu offers its commands only while
    // exactly one record is marked, so a former mark would block them.
    connection.execute("UPDATE [E1] SET [AKT]=false WHERE [AKT]=true AND [ID] IS NOT ?", {id});
    // Stored results belong to the former input. The header's drawing switches stay.
    if (connection.update("A1", {{"BONEU", true}}, {{"ID", id}}) == 0)
        resetResultHeader(connection, id);
    transaction.commit();
    return true;
}

} // namespace

void frmMAIN::mnuNEU_Click() {
    guardOf("mnuNEU").step([&] {
        showInputForm();
        // The dash stands for a record without a name yet; closeInput() refreshes the display when
        // the form ends.
        stbMAIN.setInfo(InfoPanel::Records, "-", {});
    });
}

void frmMAIN::mnuOEFFNEN_Click() {
    Guard guard = guardOf("mnuOEFFNEN");
    // Stays empty when the choice is broken off or fails, and then no form is opened.
    std::optional<RecordId> id;
    guard.step([&] { id = chooseRecordToOpen(); });
    // Runs without a chosen record too, because the marks may have changed in the dialog before it
    // was left.
    guard.step([&] { DATENSATZANZEIGE(); });
    if (id)
        guard.step([&] {
            const Hourglass hourglass;
            // Holds the flag for the time of the reading only. The rollback restores it even if
            // OEFFNEN() throws.
            const QScopedValueRollback loading(recordInTransit_, true);
            showInputForm().OEFFNEN(*id);
        });
}

// Repeats the dialog until exactly one record is marked or the user gives up. With two marked
// records, the user sees `severalMarked`: OK brings the dialog back, any other answer returns no
// record.
std::optional<RecordId> frmMAIN::chooseRecordToOpen() {
    while (chooseRecord(tag::open)) {
        const auto marked = run.cnnX.query("SELECT [ID] FROM [E1] WHERE [AKT]=true AND [ID]>0");
        if (marked.size() == 1)
            return marked[0][0].toInt32();
        const QString complaint = run.text(marked.empty() ? noneMarked : severalMarked);
        if (run.user.ask({menuItem("mnuOEFFNEN").text(), complaint, Icon::Warning, Buttons::OkCancel}) != Answer::Ok)
            break;
    }
    return std::nullopt;
}

// The workspace takes over the form, and the reference returned is good until closeInput() unloads
// it. The menus stay disabled for as long as the form is open, and closeInput() enables them
// again.
mdiEINGABE& frmMAIN::showInputForm() {
    auto& form = workspace.load(std::make_unique<mdiEINGABE>(run, *this));
    workspace.showWindow(form);
    stbMAIN.showPanels(inputPanels);
    setMenusEnabled(false);
    return form;
}

void frmMAIN::saveInput(Guard& guard) {
    // The cast relies on the name: no window of another class may carry it.
    auto* form = static_cast<mdiEINGABE*>(workspace.find(mdiEINGABE::name));
    // Set before finishInput() and held until the method returns, so it also covers closeInput()
    // at the end.
    const QScopedValueRollback saving(recordInTransit_, true);
    if (!form || !form->finishInput())
        return;

    // Remains false after a No, a refusal by the form or a failure. The form then stays open with
    // its input.
    bool saved = false;
    guard.step([&] {
        const QString name = form->txtKEN().text();
        const std::optional<RecordId> existing = recordNamed(run.cnnX, name);
        Box question{stbMAIN.Panels(Panel::Ok).text(), run.text(overwrite).arg(name), Icon::Question, Buttons::YesNo};
        if (existing && form->holdsOnlyPartOf(*existing))
            question.text += '\n' + run.text(partlyRead);
        // A name that no record has yet is stored without a question.
        if (existing && run.user.ask(question) != Answer::Yes)
            return;
        const Hourglass hourglass;
        saved = store(run.cnnX, *form, existing);
    });
    if (saved) {
        BOGEAENDERT = true;
        closeInput(guard);
    }
}

// Returns whether leaving may go on. Without a form, or with one that holds no changes, there is
// nothing to ask.
bool frmMAIN::settleInput() {
    auto* form = static_cast<mdiEINGABE*>(workspace.find(mdiEINGABE::name));
    if (!form || !form->holdsChanges())
        return true;
    const QString name = form->txtKEN().text().trimmed();
    const QString question = name.isEmpty() ? run.text(saveNamelessRecord) : run.text(saveRecord).arg(name);
    const Answer answer = run.user.ask({menuItem("mnuBEENDEN").text(), question, Icon::Question, Buttons::YesNoCancel});
    // No lets the program leave without the input; Cancel keeps it running.
    if (answer != Answer::Yes)
        return answer == Answer::No;
    // As Ctrl+S does. A save that is refused or fails leaves the form open, and the program with it.
    stbMAIN_PanelClick(Panel::Ok);
    // The panel command returns nothing, so success is read from the workspace: saveInput() closes
    // the form only after the record has been stored.
    return !workspace.find(mdiEINGABE::name);
}

// Ends the form for the Cancel panel and after a successful save. Without a form it must stop
// here, since otherwise it would enable menus that something else had disabled.
void frmMAIN::closeInput(Guard& guard) {
    QWidget* form = workspace.find(mdiEINGABE::name);
    if (!form)
        return;
    workspace.unload(*form);
    stbMAIN.hidePanels(inputPanels);
    setMenusEnabled(true);
    guard.step([&] { DATENSATZANZEIGE(); });
}

} // namespace velmora
