#pragma once

#include "entries.h"
#include "platform/database/connection.h"
#include "support/scripted_user.h"

namespace velmora::fuzz {

/// Throws a `Finding` unless the condition holds.
void require(bool condition, const std::string& what);

/// Ends the run with a `Finding` once the user has seen more than `most` boxes: a row of boxes that goes on and on
/// would otherwise keep the run busy until it is taken for a hang.
void limitBoxes(ScriptedUser& user, std::size_t most);

/// Throws a `Finding` if any column of the tables holds infinity, for the rows of one record when `record` is given.
/// NaN cannot be stored: SQLite would turn it into null, so the program refuses it on binding.
void requireFiniteStore(Connection& db, const std::vector<QString>& tables, std::optional<std::int32_t> record = {});

} // namespace velmora::fuzz
