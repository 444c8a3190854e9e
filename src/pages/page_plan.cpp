/*
 * Describes each page as constant data: where its pictures lie, which members draw into them and
 * in which order, and how far the progress bar moves. `Page` fetches its plan through `planOf` and
 * follows it when it builds its widgets, loads, prints and redraws. A member's `picture` must name
 * an entry in the picture list of the same page, because it is looked up there by number.
 */
#include "pages/page_plan.h"

#include <array>

namespace velmora {
namespace {

// Every page fills a frame of 240 x 130 mm that starts at 15/30.

constexpr std::array<PicturePlan, 4> inputSketchPictures{{
    {115, {170, 118, 85, 19}},
    {116, {170, 137, 85, 23}},
    {112, {170, 30, 85, 88}},
    {111, {15, 30, 155, 130}},
}};
// 112 has to stay ahead of 113 and 114, which add to its picture, and 111 ahead of 116, which
// needs its scale. The print offsets open gaps that the screen does not have: the sketch ends at
// 15 + 155 + 5 = 175 mm and the tables start at 170 + 15 = 185 mm.
constexpr std::array<MemberPlan, 6> inputSketchMembers{{
    {.number = 111, .picture = 111, .printOffset{5, 5}, .progress = 30},
    {.number = 112, .picture = 112, .printOffset{15, 5}},
    {.number = 113, .picture = 112, .printOffset{15, 5}, .progress = 40},
    {.number = 114, .picture = 112, .printOffset{15, 5}},
    {.number = 115, .picture = 115, .printOffset{15, 5}, .lead = prefix::error},
    {.number = 116, .picture = 116, .printOffset{15, 10}, .progress = 50},
}};

// The order here is only that in which the widgets are created; the member list below sets the
// drawing order.
constexpr std::array<PicturePlan, 7> inputTablesPictures{{
    {.number = 127, .place{175, 120, 80, 40}, .scrolls = true},
    {.number = 126, .place{95, 120, 80, 40}, .scrolls = true},
    {.number = 125, .place{15, 120, 80, 40}, .scrolls = true},
    {.number = 124, .place{115, 75, 100, 45}, .scrolls = true},
    {.number = 123, .place{15, 75, 100, 45}, .scrolls = true},
    {.number = 122, .place{115, 30, 100, 45}, .scrolls = true},
    {.number = 121, .place{15, 30, 100, 45}, .scrolls = true},
}};
// The same offset for all seven moves the tables down by 10 mm as one block, so they touch on
// paper as they do on screen.
constexpr std::array<MemberPlan, 7> inputTablesMembers{{
    {.number = 121, .picture = 121, .printOffset{0, 10}},
    {.number = 122, .picture = 122, .printOffset{0, 10}, .progress = 70},
    {.number = 123, .picture = 123, .printOffset{0, 10}},
    {.number = 124, .picture = 124, .printOffset{0, 10}, .progress = 80},
    {.number = 125, .picture = 125, .printOffset{0, 10}},
    {.number = 126, .picture = 126, .printOffset{0, 10}},
    {.number = 127, .picture = 127, .printOffset{0, 10}, .progress = 95},
}};

constexpr std::array<PicturePlan, 4> resultSketchPictures{{
    {11, {15, 30, 155, 130}},
    {12, {170, 30, 85, 77}},
    {15, {170, 107, 85, 30}},
    {16, {170, 137, 85, 23}},
}};
// As on the input sketch, three members share one picture, and 12 clears it before 13 and 14 add
// to it.
constexpr std::array<MemberPlan, 6> resultSketchMembers{{
    {.number = 11, .picture = 11, .printOffset{5, 5}},
    {.number = 12, .picture = 12, .printOffset{15, 5}, .progress = 20},
    {.number = 13, .picture = 12, .printOffset{15, 5}},
    {.number = 14, .picture = 12, .printOffset{15, 5}},
    {.number = 15, .picture = 15, .printOffset{15, 5}, .lead = prefix::error},
    {.number = 16, .picture = 16, .printOffset{15, 10}, .progress = 30},
}};

constexpr std::array<PicturePlan, 6> sectionForcesPictures{{
    {21, {15, 30, 80, 65}},
    {22, {95, 30, 80, 65}},
    {23, {175, 30, 80, 65}},
    {24, {15, 95, 80, 65}},
    {25, {95, 95, 80, 65}},
    {26, {175, 95, 80, 65}},
}};
// The offsets leave 5 mm between the printed pictures: 21 covers 15 to 95 mm, 22 covers 100 to 180
// and 23 covers 185 to 265. Loading, printing and redrawing pass over 25, which is drawn only when
// `BILD` is called for it directly.
constexpr std::array<MemberPlan, 5> sectionForcesMembers{{
    {.number = 21, .picture = 21, .printOffset{0, 10}, .progress = 45},
    {.number = 22, .picture = 22, .printOffset{5, 10}},
    {.number = 23, .picture = 23, .printOffset{10, 10}, .progress = 55},
    {.number = 24, .picture = 24, .printOffset{0, 15}, .progress = 65},
    {.number = 25, .picture = 25, .onRequest = true},
}};

constexpr std::array iterationsPictures{PicturePlan{.number = 31, .place{15, 30, 240, 125}, .scrolls = true}};
// A picture that scrolls needs a member of its own number, because moving the bar calls `BILD`
// with the number of the picture.
constexpr std::array iterationsMembers{MemberPlan{.number = 31, .picture = 31, .printOffset{0, 10}, .progress = 90}};

// Entries must stand in the order of their ids, since `planOf` goes by position. The progress
// values rise from a page to the one in its `loadsNext`, for example 10, 30, 40, 50 and then 60,
// 70, 80, 95 for the input; a new value should fit into that sequence.
constexpr std::array<PagePlan, pageCount> plans{{
    {.id = PageId::InputSketch,
     .name = "mdiESEITE1",
     .printTitle = "Drucken von mdiESEITE1",
     .pictures = inputSketchPictures,
     .members = inputSketchMembers,
     .progressAfterHeader = 10,
     .loadsNext = PageId::InputTables},
    {.id = PageId::InputTables,
     .name = "mdiESEITE2",
     .printTitle = "Drucken von mdiESEITE2",
     .pictures = inputTablesPictures,
     .members = inputTablesMembers,
     .progressAfterHeader = 60},
    {.id = PageId::ResultSketch,
     .name = "mdiSEITE1",
     .printTitle = "Drucken von Seite 1",
     .pictures = resultSketchPictures,
     .members = resultSketchMembers,
     .progressAtStart = 0,
     .progressAfterHeader = 5,
     .loadsNext = PageId::SectionForces},
    {.id = PageId::SectionForces,
     .name = "mdiSEITE2",
     .printTitle = "Drucken von Seite 2",
     .pictures = sectionForcesPictures,
     .members = sectionForcesMembers,
     .loadsNext = PageId::Iterations},
    {.id = PageId::Iterations,
     .name = "mdiSEITE3",
     .printTitle = "Drucken von mdiSEITE3",
     .pictures = iterationsPictures,
     .members = iterationsMembers,
     .progressAfterHeader = 75,
     .redrawsHeaderAfterPrinting = false},
}};

} // namespace

// Ids count from 1, so id 1 reads entry 0. An id outside the list makes `at` throw, including 0,
// which wraps round to a huge index. The plans live as long as the program, so a page can hold the
// reference.
const PagePlan& planOf(PageId id) {
    return plans.at(static_cast<std::size_t>(id) - 1);
}

} // namespace velmora
