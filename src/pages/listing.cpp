/*
 * Uses one list of column descriptions both to query the database and to draw the result.
 * `readListing` fetches the cells in the order of the list, and `drawListing` takes widths, rules,
 * formats and headings from it. Both calls need the same list, or the cells end up under the wrong
 * headings.
 */
#include "pages/listing.h"

#include "platform/database/record_set.h"

namespace velmora {
namespace {

/// One member of every column.
template <typename Element, typename Member>
std::vector<Element> each(ListingColumns columns, Member ListingColumn::*member) {
    // `Element` may differ from the member's own type: the `const char*` texts become `QString` or
    // `Value` as they are added.
    std::vector<Element> list;
    for (const ListingColumn& column : columns)
        list.push_back(column.*member);
    return list;
}

} // namespace

TABELLENMATRIX readListing(Connection& connection, const QString& table, ListingColumns columns, const Fields& where,
                           const std::vector<QString>& order) {
    const RecordSet rows(connection, {table, each<QString>(columns, &ListingColumn::source), where, order});
    // The matrix takes the column first, in its size and in its cells, while `RecordSet::value`
    // takes the row first.
    TABELLENMATRIX body(static_cast<int>(columns.size()), static_cast<int>(rows.size()));
    for (int row = 0; row < body.rows(); ++row)
        for (int column = 0; column < body.columns(); ++column)
            body(column, row) = rows.value(row, column).orEmpty();
    return body;
}

void drawListing(const Canvas& canvas, User& user, const QString& title, ListingColumns columns,
                 const TABELLENMATRIX& body) {
    clsTABELLE table(user);
    canvas.place(table);
    table.ERO = 7;
    table.ERZ = 1;
    table.EZH = 3.6F;
    table.ELSB(each<float>(columns, &ListingColumn::width));
    table.ELGIT = each<ColumnRule>(columns, &ListingColumn::ruleAfter);
    table.ELA = each<CellAlignment>(columns, &ListingColumn::alignment);
    table.ELFORMAT = each<QString>(columns, &ListingColumn::format);
    table.LINIENEINSTELLUNGEN();
    table.SCHRIFTEINSTELLUNGEN("", 8);

    const TABELLENMATRIX header{each<Value>(columns, &ListingColumn::symbol),
                                each<Value>(columns, &ListingColumn::unit)};
    // One dash for each column, so the substitute row is as wide as the header.
    const TABELLENMATRIX dashes{std::vector<Value>(columns.size(), "-")};
    canvas.guard.step([&] { table.TABELLE(header, TableBlock::Header); });
    canvas.guard.step([&] { table.TABELLE(body.rows() > 0 ? body : dashes, TableBlock::Body); });
    // The font of the title is set only after both blocks have been drawn in size 8.
    canvas.guard.step([&] {
        table.SCHRIFTEINSTELLUNGEN("", 9, true);
        table.TITEL(title);
    });
}

} // namespace velmora
