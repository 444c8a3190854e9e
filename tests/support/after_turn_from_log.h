#pragma once

#include <QString>

#include <functional>

namespace velmora {

/// While it lives, every database of this program is reached through a layer over SQLite's own access to files that
/// runs `meanwhile` once: when a connection that has just given up the write-ahead log of `database` next asks for a
/// lock on it. That is the moment between the turn to a rollback journal and the lock that follows it, at which
/// another program may turn the database back.
class AfterTurnFromLog {
public:
    AfterTurnFromLog(const QString& database, std::function<void()> meanwhile);
    ~AfterTurnFromLog();
    AfterTurnFromLog(const AfterTurnFromLog&) = delete;
    AfterTurnFromLog& operator=(const AfterTurnFromLog&) = delete;

    /// Whether `meanwhile` has run.
    bool happened() const;
};

} // namespace velmora
