#include "workspace/working_copy.h"

#include "platform/database/database_file.h"
#include "platform/failure.h"
#include "platform/file_access.h"
#include "platform/file_lock.h"
#include "platform/files.h"
#include "platform/locale.h"
#include "workspace/baseline.h"

#include <QFileInfo>

#include <algorithm>

namespace velmora {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds lockRetryInterval = 20ms;
/// Another run takes about as long to check and replace the project as to copy it.
constexpr std::chrono::milliseconds longestSave = 10s;

/// Takes the lock under which one run at a time checks and replaces the project. A box about it names the project,
/// or its folder where that is gone from where it was opened, and where that lies now.
void lockForSaving(FileLock& saving, const QString& projectDatabase, const ProjectPlace& opened, User& user) {
    try {
        for (auto waited = 0ms; !saving.tryLock(saveLockOf(projectDatabase), projectDatabase);
             waited += lockRetryInterval) {
            if (waited >= longestSave)
                throw Failure(Error::FileAccess, projectDatabase, Reason::SavedByAnotherRun);
            user.wait(lockRetryInterval);
        }
    } catch (const Failure&) {
        if (QFileInfo(parentFolder(projectDatabase)).isDir())
            throw;
        constexpr Bilingual liesNow{"liegt nun in %1", "now lies in %1"};
        const QString now = whereFolderLies(opened);
        throw Failure(Error::FileNotFound,
                      opened.folder + (now.isEmpty() ? "" : " (" + liesNow.in(userLanguage()).arg(now) + ')'),
                      Reason::FolderMoved);
    }
}

/// A project that is gone, or that is no database, cannot be held: replacing it loses nothing that could be read.
void holdUnlessUnreadable(std::optional<DatabaseHold>& hold, const QString& projectDatabase) {
    try {
        hold.emplace(projectDatabase, DatabaseHold::Exclusive);
    } catch (const Failure& failure) {
        constexpr Error unreadable[]{Error::FileNotFound, Error::NotOurDatabase, Error::DamagedDatabase};
        if (std::find(std::begin(unreadable), std::end(unreadable), failure.error()) == std::end(unreadable))
            throw;
    }
}

/// Where the database that was opened at `opened` lies now, while `there` lies under its name: in its folder under
/// that folder's new name, or where it lay. Empty where it is not found.
QString whereDatabaseLies(const ProjectPlace& opened, const ProjectPlace& there) {
    if (parentFolder(opened.file) != opened.folder || there.isFolderOf(opened))
        return QFileInfo::exists(opened.file) ? opened.file : QString();
    const QString folder = whereFolderLies(opened);
    return folder.isEmpty() ? QString() : folder + '/' + QFileInfo(opened.file).fileName();
}

} // namespace

QString saveLockOf(const QString& projectDatabase) {
    return parentFolder(projectDatabase) + "/." + QFileInfo(projectDatabase).fileName() + ".lock";
}

bool WorkingCopy::saveToProject(User& user, const SaveQuestions& ask) {
    requireOurs();
    // Checked for damage while it is copied.
    Connection copy;
    copy.openUnchecked(path());
    // The folder may have been swapped between the check and the open.
    requireOurs();
    // The state of the project that the user has agreed to replace, and the group that the user has agreed to lock
    // out of it.
    std::optional<DatabaseStamp> agreed;
    QString lockedOut;
    while (true) {
        FileLock saving;
        lockForSaving(saving, project(), place_, user);
        std::optional<DatabaseHold> hold;
        holdUnlessUnreadable(hold, project());
        const DatabaseStamp latest = projectAsCopied_.empty() ? DatabaseStamp() : projectAsCopied_.back();
        const std::optional<DatabaseStamp> now = hold ? std::optional(hold->stamp(latest)) : std::nullopt;
        // The project is the one that was opened: another folder or file under its name is another project.
        const ProjectPlace there = placeOf(project());
        if (!there.isFolderAndFileOf(place_)) {
            hold.reset();
            saving.unlock();
            if (!ask.replaceElsewhere(
                    {place_.file, whereDatabaseLies(place_, there), parentFolder(place_.folder), there.file}))
                return false;
            place_ = there;
            agreed = now;
            continue;
        }
        const QString group = groupLockedOutByReplacing(behindLink(project()));
        if (!group.isEmpty() && group != lockedOut) {
            hold.reset();
            saving.unlock();
            if (!ask.lockOut(group))
                return false;
            lockedOut = group;
            continue;
        }
        if (!now || isOwnState(*now) || (agreed && sameContent(*now, *agreed))) {
            // A run cut short between the rename and the new baseline then finds either state its own.
            const auto written = [&](const DatabaseStamp& copied) {
                std::vector<DatabaseStamp> both = projectAsCopied_;
                both.push_back(copied);
                keepBaseline(both);
            };
            const DatabaseStamp saved =
                hold ? hold->replaceBy(copy, written) : copyDatabase(copy, project(), written, AtLink::Follow);
            projectAsCopied_ = {saved};
            unkeptStamp_ = keepBaseline(projectAsCopied_);
            keepOrigin();
            return true;
        }
        // Nothing is held while the user thinks it over.
        hold.reset();
        saving.unlock();
        if (!ask.replaceChanges())
            return false;
        agreed = now;
    }
}

bool WorkingCopy::isOwnState(const DatabaseStamp& stamp) const {
    return isAmong(stamp, projectAsCopied_);
}

std::optional<Failure> WorkingCopy::keepBaseline(const std::vector<DatabaseStamp>& stamps) const {
    // Where it cannot be written, the one that is there only makes a resumed run ask once more than it needs to.
    return failureOf([&] {
        folder_.requireInPlace();
        replaceFileIn(folder_.handle(), baselineOf(path()), toText(stamps));
    });
}

void WorkingCopy::keepOrigin() {
    // The database that a save has put in place is known by its file, should its folder be renamed.
    succeeds([&] {
        folder_.requireInPlace();
        const ProjectPlace now = placeOf(project());
        if (now.isFolderAndFileOf(place_))
            place_ = now;
        replaceFileIn(folder_.handle(), folder_.file(".origin"), toText(place_));
    });
}

} // namespace velmora
