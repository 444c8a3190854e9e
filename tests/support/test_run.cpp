/*
 * Sets up a project with its own database in a temporary folder, and turns query results into one
 * comparable line of text.
 */
#include "support/test_run.h"

#include "store/project_database.h"

#include <QDir>

namespace velmora {

// The locale is the first member, so it is set before the others are constructed and restored
// after they are gone.
TestRun::TestRun(const QString& localeName) : locale(localeName) {
    run.PROJEKTSPFAD = folder.path();
    run.PROJEKT = "P1";
    run.BEARBEITER = "Prüfer";
    QDir().mkpath(run.projectFolder());
    createProjectDatabase(run.projectDatabase());
    openProjectDatabase(db, run.projectDatabase());
}

QString dumpOf(Connection& db, const QString& sql) {
    const ScopedLocale withPoint("en_US");
    QStringList rows;
    for (const Row& row : db.query(sql)) {
        QStringList cells;
        for (const Value& value : row)
            cells << (value.isNull() ? "null" : value.toText());
        rows << cells.join('|');
    }
    return rows.join(';');
}

} // namespace velmora
