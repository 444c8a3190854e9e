#pragma once

#include "workspace/account_folder.h"
#include "workspace/project_place.h"

namespace velmora {

// Copies that interrupted runs have left for other projects lie in the folder UNTERBROCHEN beside the working copy,
// each with the note of its project and its stamps:
//
//     <project>-<digits>.mdb   .origin   .baseline
//
// Whatever lay in the working copy's place without a project known for certain lies there as it was found, under
// "UNBEKANNT-<digits>" and its own ending. Nothing there is ever replaced. All of it is reached through the account's
// folder held open, wherever that lies now.

/// A file kept beside a copy, such as its note "origin" or its stamps "baseline".
QString besideCopy(const QString& copy, const char* ending);

/// A copy set aside, and the project that its note names.
struct CopySetAside {
    QString copy;
    ProjectPlace origin;
};

/// The copy set aside in the open account folder for the project that lies at `place`, or none. Only a plain file of
/// this account counts, with a note of this account that names that project.
std::optional<CopySetAside> setAsideCopyOf(int folder, const QString& workingCopy, const ProjectPlace& place);

/// Moves a copy of the project at `origin`, which this account owns, into the folder for copies set aside, with its
/// note and its stamps. Returns where it lies now. Throws where that folder is no folder of this account.
QString setAsideCopy(const AccountFolder& folder, const ProjectPlace& origin);

/// Moves whatever has the name `entry`, with what SQLite keeps beside it, into that folder as it is: a link is moved
/// itself, and nothing is opened. Returns where it lies now.
QString setAsideAsFound(const AccountFolder& folder, const QString& entry);

/// Moves a copy set aside back into the working copy's place, with its stamps, and deletes its note.
void takeBack(const AccountFolder& folder, const QString& copy);

} // namespace velmora
