// Start-up.

#include "shell/frmMAIN.h"

#include "platform/files.h"
#include "platform/gui/beep.h"
#include "platform/gui/windows.h"
#include "platform/maker.h"
#include "store/suite.h"

#include <QFileInfo>

#include <utility>

namespace velmora {
namespace {

constexpr Bilingual notFromFrame{"Programm %1 kann nur über das Rahmenprogramm ausgeführt werden!",
                                 "Program %1 can used only via the frame program!"};
constexpr Bilingual noProjectFolder{"Projektsverzeichnis %1 existiert nicht!", "Project directory %1 dosn't exist!"};
constexpr Bilingual noTemplate{"Die leere Datenbank %1.mdb existiert nicht!\nKarvestos muß neu installiert werden!",
                               "The empty database %1.mdb dosn't exist!\nKarvesto has to be installed again!"};
constexpr Bilingual unopened{"Projekt %1 kann nicht geöffnet werden:", "Project %1 cannot be opened:"};
constexpr Bilingual interrupted{
    "Programm wurde während der Ausführung unterbrochen!\n"
    "Soll die bis zum Abbruch vorhandenen Daten gepeichert werden?",
    "Program was interuped during the execution!\nDo you want to save the changes till the interuption?"};
constexpr Bilingual folderOfAnother{"Der Ordner %1 gehört einem anderen Konto oder ist kein gewöhnlicher Ordner.\n"
                                    "Die Arbeitskopie dieses Kontos liegt daher im Ordner:\n%2",
                                    "The folder %1 belongs to another account or is no plain folder.\n"
                                    "The working copy of this account is therefore kept in the folder:\n%2"};
constexpr Bilingual workSetAside{"Eine unterbrochene Arbeit an Projekt %1 (%2) wurde beiseitegelegt.\n"
                                 "Sie liegt in %3 und wird wieder angeboten, wenn dieses Projekt geöffnet wird.",
                                 "Interrupted work on project %1 (%2) has been set aside.\n"
                                 "It is kept in %3 and will be offered again when that project is opened."};
constexpr Bilingual workSetAsideMoved{
    "Eine unterbrochene Arbeit an dem Projekt, das in %1 lag, wurde beiseitegelegt.\n"
    "Dieses Projekt liegt nun in %2. Die Arbeit liegt in %3 und wird wieder angeboten, wenn Projekt %4 geöffnet wird.",
    "Interrupted work on the project that lay in %1 has been set aside.\n"
    "That project now lies in %2. The work is kept in %3 and will be offered again when project %4 is opened."};
constexpr Bilingual workSetAsideLost{
    "Eine unterbrochene Arbeit an dem Projekt, das in %1 lag, wurde beiseitegelegt.\n"
    "Dieses Projekt ist im Ordner %2 nicht mehr zu finden. Die Arbeit liegt in %3 und wird nur ihm wieder angeboten.",
    "Interrupted work on the project that lay in %1 has been set aside.\n"
    "That project is no longer to be found in the folder %2. The work is kept in %3 and will be offered to that "
    "project alone."};
constexpr Bilingual unknownSetAside{
    "Eine Arbeitskopie, von der nicht sicher bekannt ist, zu welchem Projekt sie gehört, wurde beiseitegelegt.\n"
    "Sie liegt in %1 und wird keinem Projekt angeboten.",
    "A working copy whose project is not known for certain has been set aside.\n"
    "It is kept in %1 and will not be offered to any project."};
constexpr Bilingual strayBesideCopy{
    "Neben der Arbeitskopie lag %1, aber keine gewöhnliche Datei dieses Kontos. Es wurde ungeöffnet beiseitegelegt.\n"
    "Es liegt in %2 und wird keinem Projekt angeboten.",
    "Beside the working copy lay %1, but no plain file of this account. It has been set aside unopened.\n"
    "It is kept in %2 and will not be offered to any project."};

/// Tells the user why the program cannot run. Always false.
bool refuse(const RunContext& run, const Bilingual& reason, const QString& subject = programName) {
    // Without a subject of its own, the message names the program, as the parameter's default
    // says.
    run.user.warn(programName, run.text(reason).arg(subject));
    return false;
}

/// Where work has been set aside, and where it will be offered: the project that it belongs to may lie elsewhere now.
QString setAsideText(const RunContext& run, const WorkingCopy::SetAside& aside) {
    // This test must come first: with both paths empty, the comparison after it would hold as well
    // and report a project without a name.
    if (aside.project.isEmpty())
        return run.text(unknownSetAside).arg(aside.where);
    if (aside.offeredAt == aside.project)
        return run.text(workSetAside).arg(QFileInfo(aside.project).fileName(), aside.project, aside.where);
    if (aside.offeredAt.isEmpty())
        return run.text(workSetAsideLost).arg(aside.project, parentFolder(aside.project), aside.where);
    // The name is taken from the new place, because the project may have been renamed as well as
    // moved.
    return run.text(workSetAsideMoved)
        .arg(aside.project, aside.offeredAt, aside.where, QFileInfo(aside.offeredAt).fileName());
}

} // namespace

// Takes the lock, then the project, then the working copy, and shows the window only once the
// records can be read. True means that the program is running; on false the reason has already
// been shown or the user has cancelled.
bool frmMAIN::startUp() {
    setWarningBeep(false);
    run.developmentMode = isDevelopmentMode(programFolder_);
    // Cancel in a failure box ends the start wherever it comes, as a working copy that cannot be made does.
    Guard guard(run.user, programName, prefix::error);

    // The lock comes first, so that a second run leaves the user's row in the suite database alone as well.
    bool alone = true;
    // `alone` starts as true to keep two cases apart. If another run holds the lock, the step
    // succeeds and `alone` becomes false. If lock() throws, `alone` stays true and `locked` is
    // false.
    const bool locked = guard.step([&] { alone = workingCopy_.lock(run.user); });
    if (!alone)
        return refuse(run, runningAlready);
    // Without its folder no copy can be made: the box has said why, and the projects are offered again.
    if (!locked)
        return abandonStart();
    if (const QString& named = workingCopy_.madeInsteadOf(); !named.isEmpty())
        run.user.warn(programName, run.text(folderOfAnother).arg(named, parentFolder(workingCopy_.path())));

    // Development mode takes a fixed project and opens neither of the suite's databases.
    if (run.developmentMode)
        chooseDevelopmentProject();
    else if (!joinSuite(guard))
        return false;

    guard.step([&] {
        stbMAIN.setInfo(InfoPanel::Folder, shortenedFolder(run.PROJEKTSPFAD), run.PROJEKTSPFAD);
        stbMAIN.setInfo(InfoPanel::Project, run.PROJEKT, run.BEARBEITER);
        stbMAIN.setInfo(InfoPanel::Program, programName, programTitle);
    });
    // A guard with a text of its own: the error number, then the line that names the project, then
    // the description of the failure.
    Guard opening(run.user, programName, [&](const Failure& failure) {
        return QString(prefix::error) + QString::number(failure.number()) + '\n' + run.text(unopened).arg(run.PROJEKT) +
               '\n' + failure.description();
    });
    // The order of the tests counts. After a Cancel no working copy is made, and the database is
    // opened only if the copy was provided. Here a failure ends the start even without Cancel,
    // since nothing can be done without the database.
    if (guard.cancelled() ||
        !(opening.step([&] { provideWorkingCopy(); }) && opening.step([&] { workingCopy_.open(run.cnnX); })))
        return abandonStart();
    // A failure here is only reported, and the start goes on unless the user cancels. The same
    // holds for the start screen below.
    guard.step([&] { DATENSATZANZEIGE(); });
    if (guard.cancelled())
        return abandonStart();
    showMaximised(*this);
    guard.step([&] { startScreen(); });
    if (guard.cancelled())
        return abandonStart();
    return true;
}

// Ends a start that has already got past the lock check, by the same two steps as leave(), but
// without a question about saving. If provideWorkingCopy() kept a leftover and opening it then
// fails, `leftover` is true and Unload() leaves the copy in place.
bool frmMAIN::abandonStart() {
    // An interrupted run's copy is kept for a later start, but nothing is saved of it.
    const bool leftover = std::exchange(BOGEAENDERT, false);
    // CloseBox makes it start the frame program whatever BORAHMEN_ says. With the flag cleared
    // above, it does not ask about changes to the project.
    QueryUnload(Closer::CloseBox);
    Unload(leftover);
    return false;
}

// False means refused, with the reason shown. True also comes back after Cancel, so the caller
// must still ask guard.cancelled(), as startUp() does before it makes the copy.
bool frmMAIN::joinSuite(Guard& guard) {
    std::optional<AdminRow> row;
    guard.step([&] { cnnX_A_.open(suiteDatabaseIn(DATENBANKPFAD())); });
    guard.step([&] { run.cnnX_V.open(defaultsDatabaseIn(DATENBANKPFAD())); });
    guard.step([&] { row = readAdminRow(cnnX_A_, BENUTZER()); });
    if (guard.cancelled())
        return true;
    // A user without a row in the suite database has not come by way of the frame program, which
    // leaves no project to open.
    if (!row)
        return refuse(run, notFromFrame);

    // Remembers whether the entry was made. Unload() puts the frame program's name back only in
    // that case.
    runningProgramSet_ = guard.step([&] { setRunningProgram(cnnX_A_, BENUTZER(), programName); });
    if (guard.cancelled())
        return true;
    // Filled in before the checks below, whose message about a missing folder names the project.
    run.PROJEKTSPFAD = row->PROJEKTSPFAD;
    run.PROJEKT = row->PROJEKT;
    run.BEARBEITER = row->BEARBEITER;

    if (!QFileInfo(run.projectFolder()).isDir())
        return refuse(run, noProjectFolder, run.PROJEKT);
    // The path ends in `.mdb`, while the message gets the bare program name and adds the ending
    // itself.
    if (!QFileInfo(programFolder_ + '/' + programName + ".mdb").isFile())
        return refuse(run, noTemplate);
    return true;
}

// Stands in for the row that joinSuite() reads and fills the same three fields. The parent of the
// program's folder serves as the project path.
void frmMAIN::chooseDevelopmentProject() {
    run.PROJEKTSPFAD = parentFolder(programFolder_);
    run.PROJEKT = "TE0000.00";
    run.BEARBEITER = BENUTZER();
}

// Leaves a working copy for the chosen project, either an interrupted run's or a fresh one.
// Failures pass to the `opening` guard in startUp().
void frmMAIN::provideWorkingCopy() {
    const Box keepChanges{programName, run.text(interrupted), Icon::Question, Buttons::YesNo};
    // Must come before the notices below, which report what this call has set aside. True means
    // that a copy left by an earlier run belongs to this very project.
    const bool leftover = workingCopy_.chooseProject(run.projectDatabase());
    if (const auto& aside = workingCopy_.setAside()) {
        // A notice only, so the answer is not used.
        run.user.ask({programName, setAsideText(run, *aside), Icon::Information});
    }
    for (const auto& [found, where] : workingCopy_.straysSetAside())
        run.user.ask({programName, run.text(strayBesideCopy).arg(found, where), Icon::Information});
    // A leftover that holds nothing but what was saved is no interrupted work, even where its stamp says otherwise.
    if (leftover && !workingCopy_.leftoverIsSaved() && run.user.ask(keepChanges) != Answer::No) {
        // The answer alone decides that the leftover stays, whatever fails after it.
        BOGEAENDERT = true;
        // Reached with any answer but No, so a box that is closed without a choice does not cost
        // the user the interrupted work.
        workingCopy_.keepLeftover();
    } else {
        // Three cases lead here: no leftover, a leftover that was already saved, and a No.
        // BOGEAENDERT is not touched, so a fresh copy does not count as changed.
        workingCopy_.copyFromProject();
    }
}

} // namespace velmora
