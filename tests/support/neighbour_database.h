#pragma once

#include "platform/database/connection.h"

#include <QFile>

namespace velmora {

/// How a database that another program of the suite wrote can fail its reader.
enum class Flaw {
    NoRecordTable,   ///< it lacks the table `E1`
    NamelessRecords, ///< some records of `E1` lack a name or a key; "Ton" (1) and "sand" (2) have both
    NoDatabase,      ///< the file holds something else
    Locked,          ///< its program holds it locked
};
inline constexpr Flaw allFlaws[]{Flaw::NoRecordTable, Flaw::NamelessRecords, Flaw::NoDatabase, Flaw::Locked};

/// Takes a database to itself, as a program does that keeps it: after its first write, no one else may read it.
inline void keepToItself(Connection& holder) {
    holder.execute("PRAGMA locking_mode=EXCLUSIVE");
    holder.execute("UPDATE E1 SET KEN=KEN");
}

/// Such a database, in place as long as this lives.
class FlawedDatabase {
public:
    FlawedDatabase(const QString& path, Flaw flaw) : path_(path) {
        QFile::remove(path);
        if (flaw == Flaw::NoDatabase) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray("Kein Erddruck.\n").repeated(100));
            return;
        }
        const QString records = flaw == Flaw::NoRecordTable ? "" : R"(
            CREATE TABLE E1 (ID INTEGER, KEN VARCHAR(8));
            INSERT INTO E1 VALUES (1, 'Ton'), (NULL, 'los'), (3, NULL), (4, ''), (5, '  '), (2, 'sand');)";
        Connection::create(path, records + R"(
            CREATE TABLE A2 (ID INTEGER, I1 SMALLINT, OUE SMALLINT, ZE FLOAT, EH FLOAT, EV FLOAT,
                             K SMALLINT, OU SMALLINT, I3 SMALLINT, Z FLOAT, WH FLOAT, WV FLOAT);
            INSERT INTO A2 VALUES (1, 0, 0, 1, 11, 1, 1, 0, 0, 1, 11, 1), (2, 0, 0, 2, 22, 2, 1, 0, 0, 2, 22, 2);)");
        if (flaw == Flaw::Locked) {
            holder_.open(path);
            keepToItself(holder_);
        }
    }
    ~FlawedDatabase() {
        holder_.close();
        QFile::remove(path_);
    }
    FlawedDatabase(const FlawedDatabase&) = delete;
    FlawedDatabase& operator=(const FlawedDatabase&) = delete;

private:
    QString path_;
    Connection holder_;
};

} // namespace velmora
