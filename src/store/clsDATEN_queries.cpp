// Index queries, record lists and deletion.

#include "store/clsDATEN.h"

namespace velmora {

// Sorts the matching rows by the queried column, so the first row holds the minimum and the last
// the maximum. The last entry of SPI only names that column and its value is ignored; the entries
// before it are conditions.
template <typename Bound, typename Count>
void clsDATEN::indexRange(const char* title, Bound& first, Bound& last, Count& count, const Indexes& SPI) {
    std::optional<RecordSet> rows;
    Guard guard(run_->user, title, prefix::error);
    guard.step([&] {
        if (SPI.empty())
            throw Failure(Error::InvalidArgument);
        const QString& queried = SPI.back().name;
        // The second and third text key count only together with the first.
        Fields conditions = ESPK1.isEmpty() ? Fields() : textKeys();
        if (!ESPID.isEmpty())
            conditions.push_back({ESPID, ESPIDW});
        // Entries before the last must carry a value; a null one stops the query with the column's
        // name.
        for (const IndexColumn& index : std::span(SPI).first(SPI.size() - 1)) {
            if (!index.value)
                throw Failure(Error::NullValue, index.name);
            conditions.push_back({index.name, *index.value});
        }
        rows.emplace(connection(), Selection{ETABELLE, {queried}, conditions, {queried}});
    });
    // After a failed query the outputs keep their values.
    if (!rows)
        return;

    // With no rows, size() - 1 wraps to the largest size_t, but bound gives 0 before it uses the
    // row number, so first, last and count all become 0.
    const auto bound = [&](std::size_t row) { return rows->empty() ? Value(std::int16_t{0}) : rows->value(row); };
    guard.reportEachCauseOnce();
    guard.step([&] { first = bound(0).template to<Bound>(); });
    guard.step([&] { last = bound(rows->size() - 1).template to<Bound>(); });
    guard.step([&] { count = Value(static_cast<double>(rows->size())).to<Count>(); });
}

void clsDATEN::INDEX(std::int16_t& MINI, std::int16_t& MAXI, std::int16_t& AN, const Indexes& SPI) {
    indexRange("Index", MINI, MAXI, AN, SPI);
}

void clsDATEN::INDEXL(std::int32_t& MINI, std::int32_t& MAXI, std::int32_t& AN, const Indexes& SPI) {
    indexRange(dataErrorTitle, MINI, MAXI, AN, SPI);
}

void clsDATEN::INDEXV(Value& MINI, Value& MAXI, std::int16_t& AN, const Indexes& SPI) {
    indexRange("Index", MINI, MAXI, AN, SPI);
}

// Both lists are sorted by KEN, even the IDs, so LID and LKEN correspond entry by entry while the
// KEN values are distinct. With no rows the list keeps its old content.
template <typename T>
void clsDATEN::recordList(const QString& column, std::vector<T>& list, bool markedOnly) {
    const RecordSet rows(connection(), {"E1", {column}, markedOnly ? Fields{{"AKT", true}} : Fields(), {"KEN"}});
    if (!rows.empty())
        list.clear();
    for (const Row& row : rows)
        list.push_back(row[0].to<T>());
}

void clsDATEN::LID(std::vector<RecordId>& ID, bool AKT) {
    recordList("ID", ID, AKT);
}

void clsDATEN::LKEN(std::vector<QString>& KEN, bool AKT) {
    recordList("KEN", KEN, AKT);
}

// Deletes by handing writeColumn an empty list of values for the key column.
bool clsDATEN::LOESCHEN(const Indexes& SPI) {
    Guard guard(run_->user, dataErrorTitle, prefix::error);
    return guard.step([&] { writeColumn(ESPID, {}, SPI); });
}

} // namespace velmora
