// File/Save and Extras/Compact.

#include "shell/frmMAIN.h"

#include "platform/gui/pointer.h"
#include "platform/numbers.h"

#include <QAction>

namespace velmora {
namespace {

/// Above this size in MB, saving offers to compact first.
constexpr float largeDatabase = 10;
// The topic that the help of the compaction offer opens, through showHelpTopic().
constexpr int compactionHelpTopic = 34;

constexpr Bilingual compactFirst{"Datenbank hat %1 MB erreicht! \nSoll die Datei komprimiert werden?",
                                 "Database reaches %1 MB! \nDo you want to compact the file?"};
constexpr Bilingual changedByOthers{
    "Projekt %1 wurde seit dem Öffnen geändert, vielleicht von einem anderen Benutzer!\n"
    "Sollen diese Änderungen durch die eigenen ersetzt werden?",
    "Project %1 was changed since it was opened, perhaps by another user!\n"
    "Do you want to replace those changes with your own?"};
constexpr Bilingual elsewhere{"Projekt %1 wurde aus %2 geöffnet, unter seinem Namen liegt nun %3!\n"
                              "Soll %3 durch die eigenen Daten ersetzt werden?",
                              "Project %1 was opened from %2, but under its name there is now %3!\n"
                              "Do you want to replace %3 with your own data?"};
// Here and in `goneElsewhere`, %3 tells of the opened project and %4 is what now lies under its
// name. In `elsewhere` the latter is %3, so save() passes its arguments differently.
constexpr Bilingual movedElsewhere{"Projekt %1 wurde aus %2 geöffnet und liegt nun in %3.\n"
                                   "Unter seinem Namen liegt nun ein anderer Ordner oder eine andere Datei: %4!\n"
                                   "Soll %4 durch die eigenen Daten ersetzt werden?",
                                   "Project %1 was opened from %2 and now lies in %3.\n"
                                   "Under its name there is now another folder or file: %4!\n"
                                   "Do you want to replace %4 with your own data?"};
constexpr Bilingual goneElsewhere{"Projekt %1 wurde aus %2 geöffnet und ist im Ordner %3 nicht mehr zu finden.\n"
                                  "Unter seinem Namen liegt nun ein anderer Ordner oder eine andere Datei: %4!\n"
                                  "Soll %4 durch die eigenen Daten ersetzt werden?",
                                  "Project %1 was opened from %2 and is no longer to be found in the folder %3.\n"
                                  "Under its name there is now another folder or file: %4!\n"
                                  "Do you want to replace %4 with your own data?"};
constexpr Bilingual groupLockedOut{
    "Projekt %1 gehört der Gruppe %2, der Sie nicht angehören. Nach dem Speichern gehört es ihr nicht mehr, und ihre "
    "Mitglieder können es vielleicht nicht mehr öffnen oder speichern.\n"
    "Soll es trotzdem gespeichert werden?",
    "Project %1 belongs to group %2, of which you are not a member. After saving it will no longer belong to that "
    "group, and its members may no longer be able to open or save it.\n"
    "Do you want to save it all the same?"};
constexpr Bilingual stampUnkept{
    "Projekt %1 ist gespeichert, aber sein neuer Stand kann nicht neben der Arbeitskopie vermerkt werden:\n%2\n"
    "Bricht das Programm ab, so fragt das Speichern der unterbrochenen Arbeit, ob Änderungen anderer ersetzt werden "
    "sollen.",
    "Project %1 is saved, but its new state cannot be noted beside the working copy:\n%2\n"
    "Should the program be interrupted, saving the interrupted work will ask whether to replace changes of others."};
constexpr Bilingual compacted{"Datenbank wurde um %1 % auf %2 MB komprimiert !",
                              "Database was compact about %1 % to %2 MB!"};

// From 12 MB to 9 MB gives (12 - 9) * 100 / 12 = 25. A size of 0 before gives 0 instead of a
// division by zero.
double percentSaved(float before, float after) {
    return before > 0 ? roundHalfEven((static_cast<double>(before) - after) * 100 / before, 1) : 0;
}

} // namespace

// Drops the result, which matters only to QueryUnload(): there a false keeps the program open.
void frmMAIN::mnuSPEICHERN_Click() {
    save();
}

// True only if the project now holds the working copy's data. A declined question and a failure
// both give false and leave BOGEAENDERT set, so that the changes are still known to be unsaved.
bool frmMAIN::save() {
    const QString title = menuItem("mnuSPEICHERN").text();
    const auto help = [this] { showHelpTopic(compactionHelpTopic); };

    Guard guard = guardOf("mnuSPEICHERN");
    guard.step([&] {
        // The offer is built in any case but shown only above the limit: 10 MB exactly goes
        // straight on to saving.
        const float size = workingCopy_.megabytes();
        const Box offer{title, run.text(compactFirst).arg(numberText(size)), Icon::Question, Buttons::YesNo, help};
        // Handles its failures under its own guard, so saving continues after a compaction that
        // did not work.
        if (size > largeDatabase && run.user.ask(offer) == Answer::Yes)
            mnuKOMPRIMIEREN_Click();
    });
    // No keeps the project and the copy as they are; so does Enter.
    const Box overwrite{title,     run.text(changedByOthers).arg(run.PROJEKT), Icon::Warning, Buttons::YesNo, {},
                        Answer::No};
    // Yes gives true, which lets the saving go on although the group loses the project. Enter
    // counts as No here too.
    const auto lockOut = [&](const QString& group) {
        const Box question{
            title, run.text(groupLockedOut).arg(run.PROJEKT, group), Icon::Warning, Buttons::YesNo, {}, Answer::No};
        return run.user.ask(question) == Answer::Yes;
    };
    // Keeps false if saveToProject() throws, so the code after the step can rely on it.
    bool replaced = false;
    guard.step([&] {
        const Hourglass hourglass;
        // Chooses among three texts. If the opened project still lies where it was, `elsewhere`
        // names two places. If openedNow is empty, `goneElsewhere` names the folder that was
        // searched. Otherwise `movedElsewhere` names the new place.
        const auto replaceElsewhere = [&](const SaveQuestions::Elsewhere& found) {
            // Where the opened project lies now, where it is not where it was opened.
            const QString text =
                found.openedNow == found.opened
                    ? run.text(elsewhere).arg(run.PROJEKT, found.opened, found.now)
                    : run.text(found.openedNow.isEmpty() ? goneElsewhere : movedElsewhere)
                          .arg(run.PROJEKT, found.opened, found.openedNow.isEmpty() ? found.searched : found.openedNow,
                               found.now);
            const Box question{title, text, Icon::Warning, Buttons::YesNo, {}, Answer::No};
            return run.user.ask(question) == Answer::Yes;
        };
        // The working copy gets the questions as callbacks and puts them itself. Their order in
        // the braces must match the members of SaveQuestions.
        replaced = workingCopy_.saveToProject(
            run.user, {[&] { return run.user.ask(overwrite) == Answer::Yes; }, replaceElsewhere, lockOut});
        // Clears the flag after a replacement and otherwise leaves it as it was; it never sets it.
        BOGEAENDERT = BOGEAENDERT && !replaced;
    });
    // Asked only after a replacement, because the text says that the project is saved. This is a
    // warning and does not change the result.
    if (const std::optional<Failure>& unkept = workingCopy_.unkeptStamp(); replaced && unkept)
        run.user.warn(title, run.text(stampUnkept).arg(run.PROJEKT, withReason(unkept->description(), *unkept)));
    return replaced;
}

// The order is fixed: measure, close the connection, compact, measure again, reopen. If a step
// fails before the close, the connection is still open and the reopening at the end is skipped.
void frmMAIN::mnuKOMPRIMIEREN_Click() {
    const Hourglass hourglass;
    guardOf("mnuKOMPRIMIEREN").step([&] {
        // Checked while the copy is still open, so that the work stays at hand where it cannot be compacted.
        workingCopy_.requireInPlace();
        const float before = workingCopy_.megabytes();
        run.cnnX.close();
        workingCopy_.compact();
        const float after = workingCopy_.megabytes();
        const QString report = run.text(compacted).arg(numberText(percentSaved(before, after)), numberText(after));
        // Shown while the connection is still closed; it is opened again only after the user has
        // dismissed the box.
        run.user.ask({menuItem("mnuKOMPRIMIEREN").text(), report, Icon::Information});
    });
    // Under a guard of its own, because the connection must come back after Cancel too.
    if (!run.cnnX.isOpen())
        guardOf("mnuKOMPRIMIEREN").step([&] { workingCopy_.open(run.cnnX); });
}

} // namespace velmora
