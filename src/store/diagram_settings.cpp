/*
 * Moves diagram settings between a struct and one row of table G0. Two lists pair column names
 * with struct members, and both read and replace walk them, so an entry added there is covered in
 * both directions. Every write, whole or partial, ends in the same transaction.
 */
#include "store/diagram_settings.h"

#include <algorithm>

namespace velmora {
namespace {

template <typename T>
using Member = std::pair<const char*, T DiagramSettings::*>;

constexpr Member<Orientation> orientations[]{{"OX", &DiagramSettings::OX}, {"OY", &DiagramSettings::OY}};

constexpr Member<float> numbers[]{
    {"RL", &DiagramSettings::RL},     {"RR", &DiagramSettings::RR},     {"RO", &DiagramSettings::RO},
    {"RU", &DiagramSettings::RU},     {"MYMX", &DiagramSettings::MYMX}, {"MX", &DiagramSettings::MX},
    {"MY", &DiagramSettings::MY},     {"MSP", &DiagramSettings::MSP},   {"XMIN", &DiagramSettings::XMIN},
    {"XMAX", &DiagramSettings::XMAX}, {"YMIN", &DiagramSettings::YMIN}, {"YMAX", &DiagramSettings::YMAX},
};

} // namespace

// The row is found by two keys together: the record, set as the table's ESPIDW, and the picture
// number in key_.
DiagramRow::DiagramRow(RunContext& run, RecordId record, std::int16_t picture)
    : connection_(run.cnnX), table_(run, "G0"), key_{{"IDOBJEKT", picture}} {
    table_.ESPIDW = record;
}

DiagramSettings DiagramRow::read() {
    const auto column = [this](const char* name) {
        float value = 0;
        // A failed read throws with a name such as "G0.MX", so no half-filled settings are
        // returned.
        if (!table_.DTVS(name, value, key_))
            throw Failure(Error::Database, table_.ETABELLE + '.' + name);
        return value;
    };
    DiagramSettings settings;
    // Codes travel as floats like the other columns: a stored -1 is read as -1.0f and becomes
    // Reversed.
    for (const auto& [name, member] : orientations)
        settings.*member = Value(column(name)).to<Orientation>();
    for (const auto& [name, member] : numbers)
        settings.*member = column(name);
    return settings;
}

bool DiagramRow::replace(const DiagramSettings& settings) {
    std::vector<Column> columns;
    for (const auto& [name, member] : orientations)
        columns.push_back({name, static_cast<float>(settings.*member)});
    for (const auto& [name, member] : numbers)
        columns.push_back({name, settings.*member});
    return write(columns);
}

bool DiagramRow::write(const std::vector<Column>& columns) {
    Transaction transaction(connection_);
    // all_of stops at the first column that fails; the transaction then ends without a commit,
    // which drops the columns already written.
    const bool written = std::all_of(columns.begin(), columns.end(), [this](const Column& column) {
        return table_.DVTS(column.name, column.value, key_);
    });
    if (written)
        transaction.commit();
    return written;
}

} // namespace velmora
