#include "frame/installation.h"

#include "frame/example_project.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/refusal.h"
#include "store/project_database.h"
#include "store/run_context.h"
#include "workspace/account_folder.h"

#include <QDir>
#include <QTemporaryDir>

namespace velmora {
namespace {

constexpr Bilingual unfitName{"Ein Projektname darf nicht mit einem Punkt beginnen und keinen Schrägstrich enthalten.",
                              "A project name cannot begin with a dot or contain a slash."};
constexpr Bilingual takenName{"Das Projekt %1 gibt es schon.", "The project %1 exists already."};

[[noreturn]] void refuse(const QString& reason) {
    throw Refusal({.title = suiteName, .text = reason});
}

} // namespace

Installation::Installation(const QString& root, const QString& user) : root_(root) {
    if (databaseFolderSetting.read() != root)
        databaseFolderSetting.write(root);
    if (!QFile::exists(suiteDatabaseIn(root)))
        createSuiteDatabase(suiteDatabaseIn(root));
    if (!QFile::exists(defaultsDatabaseIn(root)))
        createDefaultsDatabase(defaultsDatabaseIn(root));

    Connection suite(suiteDatabaseIn(root));
    const std::optional<AdminRow> stored = readAdminRow(suite, user);
    choice_ = stored.value_or(
        AdminRow{.BENUTZER = user, .PROG = frameProgramName, .PROJEKT = exampleProject, .BEARBEITER = user});
    // The projects lie in the installation, so they move with it, say in a home folder restored under another name.
    choice_.PROJEKTSPFAD = root + "/PROJEKTE";
    makeFolder(choice_.PROJEKTSPFAD);
    if (!stored)
        createExampleProject();
    if (choice_ != stored)
        writeAdminRow(suite, choice_);
}

void Installation::createExampleProject() const {
    const QString folder = parentFolder(databaseOf(exampleProject));
    if (QFile::exists(folder))
        return;
    // It gets its name only when it is complete.
    const QTemporaryDir scratch(choice_.PROJEKTSPFAD + "/.new-");
    if (!scratch.isValid())
        throw Failure(Error::FileAccess, choice_.PROJEKTSPFAD);
    const QString draft = scratch.filePath(exampleProject);
    makeFolder(draft, FolderUse::Shared, choice_.PROJEKTSPFAD);
    writeExampleProject(draft);
    if (!QDir().rename(draft, folder))
        throw Failure(Error::FileAccess, folder);
}

void Installation::choose(const QString& project, const QString& editor) {
    // The row names the project of a run that is going on: after a crash, its next start opens that project with
    // the crashed run's work. Another project is chosen only once that run has ended, and a run that starts
    // meanwhile reads the row as it is written.
    AdminRow chosen = choice_;
    chosen.PROJEKT = project;
    chosen.BEARBEITER = editor;
    AccountFolder account(root_ + '/' + programName, choice_.BENUTZER);
    if (!account.unlessInUse([&] {
            Connection suite(suiteDatabaseIn(root_));
            writeAdminRow(suite, chosen);
        }))
        refuse(runningAlready.in(userLanguage()).arg(programName));
    choice_ = chosen;
}

QStringList Installation::projects() const {
    // A folder that cannot be read would look empty, as if every project had been deleted.
    requireReadableFolder(choice_.PROJEKTSPFAD);
    QStringList names =
        QDir(choice_.PROJEKTSPFAD).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    names.removeIf([&](const QString& name) { return !QFile::exists(databaseOf(name)); });
    return names;
}

void Installation::createProject(const QString& name) const {
    if (name.isEmpty() || name.startsWith('.') || name.contains('/'))
        refuse(unfitName.in(userLanguage()));
    if (projects().contains(name, Qt::CaseInsensitive))
        refuse(takenName.in(userLanguage()).arg(name));
    makeFolder(parentFolder(databaseOf(name)));
    createProjectDatabase(databaseOf(name));
}

QString Installation::databaseOf(const QString& project) const {
    return choice_.PROJEKTSPFAD + '/' + project + '/' + programName + ".mdb";
}

} // namespace velmora
