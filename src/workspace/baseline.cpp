/*
 * Keeps track of the stamp file that lies beside a working copy, named after the copy with the
 * ending "baseline". Both readers turn a failure into an empty list, and isAmong finds nothing in
 * an empty list, so an unknown baseline makes every state of the project count as foreign.
 */
#include "workspace/baseline.h"

#include "platform/entries.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "workspace/set_aside.h"

#include <QFileInfo>

#include <algorithm>

namespace velmora {

QString baselineOf(const QString& copy) {
    return besideCopy(copy, "baseline");
}

std::vector<DatabaseStamp> baselineBeside(const QString& copy) {
    std::vector<DatabaseStamp> stamps;
    // The assignment happens only once reading and parsing have both returned, so a failure in
    // either leaves the list empty.
    succeeds([&] { stamps = stampsFromText(readOwnFile(baselineOf(copy))); });
    return stamps;
}

std::vector<DatabaseStamp> baselineBeside(int folder, const QString& copy) {
    std::vector<DatabaseStamp> stamps;
    succeeds([&] { stamps = stampsFromText(readOwnFileIn(folder, baselineOf(copy))); });
    return stamps;
}

bool isAmong(const DatabaseStamp& state, const std::vector<DatabaseStamp>& stamps) {
    return std::any_of(stamps.begin(), stamps.end(), [&](const DatabaseStamp& own) { return sameContent(state, own); });
}

void removeBaselineIn(int folder, const QString& copy) {
    const std::optional<struct stat> kept = linkStatusIn(folder, baselineOf(copy));
    if (kept && (S_ISLNK(kept->st_mode) || S_ISREG(kept->st_mode)))
        removeFileIn(folder, baselineOf(copy));
}

void moveBaselineIn(int fromFolder, const QString& from, int toFolder, const QString& to) {
    const std::optional<struct stat> kept = linkStatusIn(fromFolder, baselineOf(from));
    if (kept && S_ISREG(kept->st_mode)) {
        moveFileIn(fromFolder, baselineOf(from), toFolder, baselineOf(to));
        return;
    }
    // With no plain file to bring, stamps already at the target must go too: they would describe
    // another copy than the one that arrives.
    removeBaselineIn(fromFolder, from);
    removeBaselineIn(toFolder, to);
}

} // namespace velmora
