#include "workspace/baseline.h"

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
    succeeds([&] { stamps = stampsFromText(readOwnFile(baselineOf(copy))); });
    return stamps;
}

bool isAmong(const DatabaseStamp& state, const std::vector<DatabaseStamp>& stamps) {
    return std::any_of(stamps.begin(), stamps.end(), [&](const DatabaseStamp& own) { return sameContent(state, own); });
}

void removeBaseline(const QString& copy) {
    const QFileInfo kept(baselineOf(copy));
    if (kept.isSymLink() || kept.isFile())
        removeFile(kept.filePath());
}

void moveBaseline(const QString& from, const QString& to) {
    const QFileInfo kept(baselineOf(from));
    if (!kept.isSymLink() && kept.isFile()) {
        moveFile(kept.filePath(), baselineOf(to));
        return;
    }
    removeBaseline(from);
    removeBaseline(to);
}

} // namespace velmora
