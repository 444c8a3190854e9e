/*
 * Reports broken promises by throwing a `Finding`: from a plain condition, from a hook that runs
 * while a box is open, or from a count of infinite values in each column of the given tables.
 */
#include "checks.h"

namespace velmora::fuzz {

void require(bool condition, const std::string& what) {
    if (!condition)
        throw Finding{what};
}

void limitBoxes(ScriptedUser& user, std::size_t most) {
    // The hook holds `user` by reference and is stored in it, so the user must stay in place
    // afterwards.
    user.whileOpen = [&user, most](const Box& box) {
        if (user.boxes.size() > most)
            throw Finding{"more than " + std::to_string(most) +
                          " boxes, the last: " + (box.title + ": " + box.text).toStdString()};
    };
}

void requireFiniteStore(Connection& db, const std::vector<QString>& tables, std::optional<std::int32_t> record) {
    for (const QString& table : tables) {
        // `abs` catches both signs with one comparison, and a null cell matches nothing.
        for (const QString& column : db.columns(table)) {
            // 9e999 is how SQLite writes infinity.
            QString sql = QString("SELECT count(*) FROM [%1] WHERE abs([%2]) = 9e999").arg(table, column);
            std::vector<Value> parameters;
            if (record) {
                sql += " AND ID = ?";
                parameters.emplace_back(*record);
            }
            require(db.query(sql, parameters).at(0).at(0).toInt32() == 0,
                    ("infinity stored in " + table + '.' + column).toStdString());
        }
    }
}

} // namespace velmora::fuzz
