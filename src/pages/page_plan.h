#pragma once

#include "platform/guard.h"

#include <QRectF>

#include <optional>
#include <span>

namespace velmora {

/// The five pages of the document. The value is the page number.
enum class PageId { InputSketch = 1, InputTables, ResultSketch, SectionForces, Iterations };

inline constexpr int pageCount = 5;

/// A picture `picBILDnn` of a page.
struct PicturePlan {
    int number;
    QRectF place; ///< on the page [mm]
    bool scrolls = false;
};

/// A drawing member `BILDnn` of a page.
struct MemberPlan {
    int number;
    /// The picture it draws on. Only the member with the picture's own number clears it.
    int picture;
    QPointF printOffset; ///< [mm]
    /// Where the progress bar stands after it while the page loads.
    std::optional<float> progress = {};
    /// What the text of its failure box starts with.
    const char* lead = prefix::fehler;
    /// It draws only when called by name, not with the whole page.
    bool onRequest = false;
};

/// All that differs between the five pages, apart from what their pictures show.
struct PagePlan {
    PageId id;
    const char* name;
    const char* printTitle;                ///< of the failure box while printing
    std::span<const PicturePlan> pictures; ///< in the order in which they are exported
    std::span<const MemberPlan> members;   ///< in drawing order
    std::optional<float> progressAtStart = {};
    std::optional<float> progressAfterHeader = {};
    /// The page that is loaded with this one.
    std::optional<PageId> loadsNext = {};
    bool redrawsHeaderAfterPrinting = true;
};

const PagePlan& planOf(PageId id);

} // namespace velmora
