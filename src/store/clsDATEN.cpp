// The object's connection and keys, and the column writer and reader on which all other members rest.

#include "store/clsDATEN.h"

#include <QFileInfo>

#include <algorithm>

namespace velmora {

clsDATEN::clsDATEN(RunContext& run, QString table) : ETABELLE(std::move(table)), run_(&run), shared_(&run.cnnX) {
    Guard guard(run.user, dataErrorTitle, prefix::error);
    guard.step([&] { ESPIDW = markedRecord(run.cnnX).value_or(0); });
}

void clsDATEN::EBOV(bool defaults) {
    sibling_.reset();
    shared_ = defaults && !run_->developmentMode ? &run_->cnnX_V : &run_->cnnX;
}

void clsDATEN::EMDB(const QString& name, bool& BOMDB) {
    siblingName_ = name;
    BOMDB = false;
    const QString path = run_->projectDatabase(name);
    if (!QFileInfo(path).isFile())
        return;
    // A connection that fails to open stays in place, so that later calls fail instead of reading the working copy.
    sibling_ = std::make_unique<Connection>();
    Guard guard(run_->user, "Datenzugriff - Datenbank " + name, prefix::error);
    // The other program holds its database locked only for a moment while it writes, unless it keeps it to itself.
    BOMDB = guard.step([&] { sibling_->open(path, std::chrono::seconds(1)); });
}

Fields clsDATEN::textKeys() const {
    Fields keys{{ESPK1, ESPK1W}, {ESPK2, ESPK2W}, {ESPK3, ESPK3W}};
    std::erase_if(keys, [](const Field& key) { return key.column.isEmpty(); });
    return keys;
}

Fields clsDATEN::keys(const Indexes& SPI) const {
    Fields keys = textKeys();
    if (!ESPID.isEmpty())
        keys.push_back({ESPID, ESPIDW});
    for (const IndexColumn& index : SPI)
        if (index.value)
            keys.push_back({index.name, *index.value});
    return keys;
}

RecordSet clsDATEN::DT(const QString& SPV, const Indexes& SPI) {
    Selection selection{.table = ETABELLE, .columns = {SPV}, .where = keys(SPI)};
    if (!ESPID.isEmpty())
        selection.columns.push_back(ESPID);
    for (const IndexColumn& index : SPI) {
        selection.columns.push_back(index.name);
        selection.order.push_back(index.name);
    }
    for (const Field& key : textKeys())
        selection.columns.push_back(key.column);
    return {connection(), std::move(selection)};
}

void clsDATEN::writeColumn(const QString& SPV, std::span<const Value> values, const Indexes& SPI) {
    requireVectorLength(values.size());
    Transaction transaction(connection());
    RecordSet rows = DT(SPV, SPI);

    // Where the column is itself a key, the key's value holds. A text key without a value selects, but is not written.
    Fields fields = keys(SPI);
    std::erase_if(fields, [&](const Field& key) {
        const bool isTextKey =
            !key.column.isEmpty() && (key.column == ESPK1 || key.column == ESPK2 || key.column == ESPK3);
        return isTextKey && key.value.toText().isEmpty();
    });
    const bool isKey = std::any_of(fields.begin(), fields.end(), [&](const Field& key) { return key.column == SPV; });
    if (!isKey)
        fields.push_back({SPV});

    for (std::size_t row = 0; row < values.size(); ++row) {
        if (!isKey)
            fields.back().value = values[row];
        if (row < rows.size())
            rows.update(row, fields);
        else
            rows.append(fields);
        run_->user.keepAlive();
    }
    rows.removeFrom(values.size());
    transaction.commit();
}

bool clsDATEN::SPALTESPEICHERN(const QString& SPV, std::span<const Value> values, const Indexes& SPI) {
    return succeeds([&] { writeColumn(SPV, values, SPI); });
}

bool clsDATEN::SPALTEEINLESEN(const QString& SPV, std::span<Value> values, const Indexes& SPI) {
    return succeeds([&] {
        requireVectorLength(values.size());
        const RecordSet rows = DT(SPV, SPI);
        for (std::size_t row = 0; row < std::min(values.size(), rows.size()); ++row)
            if (!rows.value(row).isNull())
                values[row] = rows.value(row);
    });
}

void clsDATEN::requireVectorLength(std::size_t length) {
    constexpr std::size_t longest = 32768; // element numbers have 16 bits
    if (length > longest)
        throw Failure(Error::Overflow);
}

} // namespace velmora
