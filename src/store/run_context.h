#pragma once

#include "platform/clock.h"
#include "platform/database/connection.h"
#include "platform/locale.h"
#include "platform/user.h"

namespace velmora {

inline constexpr const char* programName = "VELMORA";

/// What every window and class needs of the run. The main window owns it, fills it at start-up and hands it down.
struct RunContext {
    RunContext(User& theUser, const Clock& theClock) : user(theUser), clock(theClock) {}

    User& user;
    const Clock& clock;

    /// Language of the run.
    Language SPRACHE = userLanguage();
    /// Decimal separator of the run.
    QString DEZIMALPUNKT = decimalSeparator();
    /// Folder that holds the project folders.
    QString PROJEKTSPFAD;
    /// Name of the project and of its folder.
    QString PROJEKT;
    /// The editor, named on every page.
    QString BEARBEITER;
    /// The program runs from a folder whose path contains "SOURCE", without the suite's databases.
    bool developmentMode = false;

    /// The working copy of the project database. Compaction reopens this same object, so references stay good.
    Connection cnnX;
    /// The defaults database; closed in development mode.
    Connection cnnX_V;

    QString projectFolder() const { return PROJEKTSPFAD + '/' + PROJEKT; }
    /// The database of a suite program in the project folder.
    QString projectDatabase(const QString& program = programName) const {
        return projectFolder() + '/' + program + ".mdb";
    }
    QString text(const Bilingual& text) const { return text.in(SPRACHE); }
};

} // namespace velmora
