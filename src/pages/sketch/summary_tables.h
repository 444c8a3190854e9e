#pragma once

#include "drawing/table_matrix.h"
#include "pages/picture_call.h"
#include "store/record.h"

namespace velmora {

/// A table of labels and values.
struct Summary {
    QString title;  ///< in bold above the table; empty for none
    QString header; ///< in a block of its own over both columns; empty for none
    const char* format = "#0.00";
    TABELLENMATRIX rows;
};

/// The three tables beside a sketch: the system, below it the loads, and to their right a table of the page's own.
class SummaryTables {
public:
    /// The table "Angaben". It comes first, as the loads are placed by its height.
    void drawSystem(const PictureCall& call, const RecordInput& input);
    /// The table "Lasten".
    void drawLoads(const PictureCall& call, const RecordInput& input) const;
    static void drawBeside(const PictureCall& call, const Summary& summary);

private:
    float systemHeight_ = 0;
};

} // namespace velmora
