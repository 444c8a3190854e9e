#include "diagram_fixture.h"

namespace velmora {
namespace {

using Floats = std::vector<float>;
using testing::FloatNear;
using testing::Pointwise;

const CandidateLists fifties{{-100, -50, 0, 50, 100}, {50, 100, 200}, {5, 5, 4}, {5, 5, 4}, {5, 5, 4}};

TEST(AxisDivision, LinearLimitsSnapToTheCandidates) {
    struct Case {
        const char* what;
        Scaling NR;
        bool fromData;
        Floats data, stored, limits, ticks;
    };
    using enum Scaling;
    const Case cases[]{
        {"outward", FitData, true, {-7, 33}, {-100, 100}, {-50, 50}, {-50, -30, -10, 10, 30, 50}},
        {"at most to the last", FitData, true, {12, 130}, {0, 0}, {0, 100}, {0, 20, 40, 60, 80, 100}},
        {"at least to the first", FitData, true, {-900, -60}, {0, 0}, {-100, -50}, {-100, -90, -80, -70, -60, -50}},
        {"a candidate stays", FitData, true, {50, 0}, {0, 0}, {0, 50}, {0, 10, 20, 30, 40, 50}},
        {"beyond all of them", FitData, true, {120, 130}, {0, 0}, {120, 170}, {120, 130, 140, 150, 160, 170}},
        {"stored limits count", WidenStored, true, {1, 33}, {-60, 0}, {-100, 100}, {-100, -50, 0, 50, 100}},
        {"no longer than found", WidenLimitsOnly, true, {1, 33}, {-60, 0}, {-100, 50}, {-100, -50, 0, 50, 100}},
        {"a fixed window widens", FitData, false, {-7, 500}, {0, 70}, {0, 100}, {0, 20, 40, 60, 80, 100}},
        {"or shrinks", FitData, false, {}, {0, 900}, {0, 200}, {0, 50, 100, 150, 200}},
        {"no data are a zero", FitData, true, {}, {50, 100}, {0, 50}, {0, 10, 20, 30, 40, 50}},
        {"no numbers, no say", FitData, true, {notANumber, 7, -infinity}, {-99, 99}, {0, 50}, {0, 10, 20, 30, 40, 50}},
    };
    for (const Case& c : cases) {
        Floats limits = c.stored;
        const AxisSettings axis{.minFromData = c.fromData, .maxFromData = c.fromData, .candidates = fifties};
        EXPECT_EQ(SKALENTEILUNG(c.NR, axis, c.data, limits[0], limits[1]).TEILUNG, c.ticks) << c.what;
        EXPECT_EQ(limits, c.limits) << c.what;
    }
}

TEST(AxisDivision, GridAndNumbersStepOverTheTicksWithHalvesToEven) {
    const std::tuple<int, int, Floats> cases[]{
        {5, 0, {}}, {5, 1, {0, 5}}, {5, 2, {0, 2, 4}}, {3, 3, {0, 1, 2, 3}}, {4, 8, {0}}, {4, -2, {0}},
    };
    for (const auto& [intervals, parts, expected] : cases) {
        float low = 0, high = 0;
        const AxisSettings axis{.candidates = {{0}, {float(intervals)}, {intervals}, {parts}, {parts}}};
        const AxisDivision division = SKALENTEILUNG(Scaling::FitData, axis, {}, low, high);
        EXPECT_EQ(division.GITTER, expected) << intervals << '/' << parts;
        EXPECT_EQ(division.numbers, expected) << intervals << '/' << parts;
    }
}

TEST(AxisDivision, LogarithmicAxesAreDividedByDecades) {
    struct Case {
        Floats candidates, data;
        int intervals, grid, numbers;
        Floats ticks, gridLines;
        bool numbered;
    };
    const Case cases[]{
        {{1, 10, 100, 1000}, {3, 420}, 1, 1, 1, {1, 10, 100, 1000}, {1, 10, 100, 1000}, true},
        {{0.5, 30},
         {1, 2},
         10,
         1,
         1,
         {0.5, .6, .7, .8, .9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30},
         {0.5, 1, 10, 30},
         true},
        {{2.5, 5}, {3}, 10, 10, 1, {2.5, 3, 4, 5}, {2.5, 3, 4, 5}, false},
        {{1, 100}, {3}, 1, 0, 0, {1, 10, 100}, {}, false},
        {{0, 100}, {3}, 1, 0, 0, {1, 10, 100}, {}, false},
        {{10, 100}, {30}, 0, 0, 0, {10}, {}, false},
    };
    const auto values = [](Floats decades) {
        for (float& mark : decades)
            mark = std::pow(10.0F, mark);
        return decades;
    };
    for (const Case& c : cases) {
        float low = 0, high = 0;
        const AxisSettings axis{
            true, true, ScaleType::Logarithmic, {c.candidates, {}, {c.intervals}, {c.grid}, {c.numbers}}};
        const AxisDivision division = SKALENTEILUNG(Scaling::FitData, axis, c.data, low, high);
        EXPECT_THAT(values(division.TEILUNG), Pointwise(FloatNear(1e-3), c.ticks));
        EXPECT_THAT(values(division.GITTER), Pointwise(FloatNear(1e-3), c.gridLines));
        EXPECT_EQ(division.numbers, c.numbered ? division.GITTER : Floats());
    }
}

TEST(AxisDivision, FixedLogarithmicLimitsSnapToo) {
    float low = 3, high = 420;
    const AxisSettings axis{.scale = ScaleType::Logarithmic, .candidates = {{1, 10, 100, 1000}, {}, {1}, {0}, {0}}};
    SKALENTEILUNG(Scaling::WidenStored, axis, {}, low, high);
    EXPECT_EQ((Floats{low, high}), (Floats{1, 1000}));
}

TEST(Scales, ZeroScalesFitTheWindowAndKeepTheRatio) {
    // The window is 100 x 100 units in a frame of 100 x 50 mm.
    const std::tuple<float, float, Floats> cases[]{
        {0, 0, {1, 2}}, {0, 1, {2, 2}}, {4, 0, {4, 2}}, {4, 3, {4, 12}}, {0, 4, {0.5, 2}}};
    for (const auto& [MX, MYMX, expected] : cases) {
        DiagramSettings settings{.MYMX = MYMX, .MX = MX, .XMAX = 100, .YMAX = 100};
        MASSSTAB(settings, {100, 50});
        EXPECT_EQ((Floats{settings.MX, settings.MY}), expected);
    }
}

} // namespace
} // namespace velmora
