#pragma once

// What the program shares with the suite's frame program.

#include "platform/database/connection.h"
#include "platform/settings.h"

#include <optional>

namespace velmora {

inline constexpr const char* suiteName = "Karvesto";
inline constexpr const char* frameProgramName = "KARVEST";

/// The folder of the suite database and the defaults database (`DATENBANKPFAD`). Only the frame program writes it.
inline constexpr Setting databaseFolderSetting{frameProgramName, "Extras", "Datenbankpfad"};

inline QString suiteDatabaseIn(const QString& folder) {
    return folder + "/ARCHIV.mdb";
}
inline QString defaultsDatabaseIn(const QString& folder) {
    return folder + "/VORGABE.mdb";
}

/// A user's row in table `ADMIN` of the suite database.
struct AdminRow {
    QString BENUTZER;     ///< the user's login name in upper case
    QString PROG;         ///< the suite program that the user is running
    QString PROJEKTSPFAD; ///< the folder that holds the project folders
    QString PROJEKT;      ///< the chosen project
    QString BEARBEITER;   ///< the editor's name

    bool operator==(const AdminRow&) const = default;
};

/// Writes a suite database without users. Never overwrites any content.
void createSuiteDatabase(const QString& path);

std::optional<AdminRow> readAdminRow(Connection& suite, const QString& user);
/// Adds the row, or replaces that of the same user.
void writeAdminRow(Connection& suite, const AdminRow& row);
/// Writes `PROG` of the user's row, if there is one.
void setRunningProgram(Connection& suite, const QString& user, const QString& program);

/// The environment variable that the frame program sets for the programs it starts.
inline constexpr const char* startedByFrameVariable = "KARVEST_STARTED";

/// A program folder with "SOURCE" in its path, in any letter case, means development mode. A start by the frame
/// program never does: a user whose home folder happens to hold that word still gets the project they chose.
bool isDevelopmentMode(const QString& programFolder);

} // namespace velmora
