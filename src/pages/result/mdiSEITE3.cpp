#include "pages/result/mdiSEITE3.h"

#include "pages/listing.h"
#include "store/body_units.h"

namespace velmora {
namespace {

using enum CellAlignment;
using enum ColumnRule;

// The double rules set off pairs: step numbers, depths, forces at the toe, checks.
constexpr std::array<ListingColumn, 8> columns(Method method) {
    const char* force = unitOf(Action::Force, method);
    return {{
        {"I1", "Lfd. Nr.", "(h)", 15, "0", Centre, Single},
        {"I2", "Lfd. Nr.", "(h{t,1}2)", 15, "#0", Centre, Double},
        {"H", "h", "[m]", 15, "#0.00", Decimal, Single},
        {"H2", "h{t,1}2", "[m]", 15, "#0.00", Decimal, Double},
        {"QV", "Q{t,1}v", force, 20, "#########0.00", Decimal, Single},
        {"QH", "Q{t,1}h", force, 20, "#########0.00", Decimal, Double},
        {"E", "e/B", "[1]", 20, "#0.00", Decimal, Single},
        {"ETAG", "{g,1}h{t,1}g", "[1]", 20, "#0.00"},
    }};
}

} // namespace

void mdiSEITE3::draw(int /*number*/, const Canvas& canvas) {
    // Read anew for every drawing: a calculation while the pages are shown stores other passes.
    const std::array passColumns = columns(BVERF);
    const TABELLENMATRIX passes = readListing(run_.cnnX, "A6", passColumns, {{"ID", ID}}, {"I1", "I2"});
    drawListing(canvas, run_.user, "Ergebnisse der einzelnen Iterationsschritte", passColumns, passes);
}

} // namespace velmora
