/*
 * Keeps each user's choice of program, project and editor in table ADMIN of the suite database,
 * and tells whether a run is a development run. BENUTZER is the primary key, so a user has at most
 * one row.
 */
#include "store/suite.h"

namespace velmora {

void createSuiteDatabase(const QString& path) {
    Connection::create(path, "CREATE TABLE ADMIN (BENUTZER TEXT PRIMARY KEY, PROG TEXT, PROJEKTSPFAD TEXT,"
                             " PROJEKT TEXT, BEARBEITER TEXT)");
}

std::optional<AdminRow> readAdminRow(Connection& suite, const QString& user) {
    const auto rows =
        suite.query("SELECT [PROG],[PROJEKTSPFAD],[PROJEKT],[BEARBEITER] FROM [ADMIN] WHERE [BENUTZER]=?", {user});
    if (rows.empty())
        return std::nullopt;
    // Columns count in the order of the SELECT, from PROG as 0 to BEARBEITER as 3.
    const auto text = [&](int column) { return rows[0][column].orEmpty().toText(); };
    return AdminRow{user, text(0), text(1), text(2), text(3)};
}

void writeAdminRow(Connection& suite, const AdminRow& row) {
    const Fields values{{"BENUTZER", row.BENUTZER},
                        {"PROG", row.PROG},
                        {"PROJEKTSPFAD", row.PROJEKTSPFAD},
                        {"PROJEKT", row.PROJEKT},
                        {"BEARBEITER", row.BEARBEITER}};
    // The update reports how many rows it changed; 0 means the user has no row yet, so one is
    // inserted.
    if (suite.update("ADMIN", values, {{"BENUTZER", row.BENUTZER}}) == 0)
        suite.insert("ADMIN", values);
}

void setRunningProgram(Connection& suite, const QString& user, const QString& program) {
    suite.update("ADMIN", {{"PROG", program}}, {{"BENUTZER", user}});
}

bool isDevelopmentMode(const QString& programFolder) {
    return programFolder.contains("SOURCE", Qt::CaseInsensitive) && !qEnvironmentVariableIsSet(startedByFrameVariable);
}

} // namespace velmora
