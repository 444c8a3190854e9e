#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The input of a data record as plain structs. Depths run downward from the head, in m.

namespace velmora {

enum class Side : std::int16_t { Left = 1, Right = 2 };
enum class Distribution : std::int16_t { LeftActive = 10, LeftPassive = 11, RightActive = 20, RightPassive = 21 };

inline constexpr std::array sides{Side::Left, Side::Right};
inline constexpr std::array distributions{Distribution::LeftActive, Distribution::LeftPassive,
                                          Distribution::RightActive, Distribution::RightPassive};

constexpr Side sideOf(Distribution key) {
    return key == Distribution::LeftActive || key == Distribution::LeftPassive ? Side::Left : Side::Right;
}

constexpr bool isActive(Distribution key) {
    return key == Distribution::LeftActive || key == Distribution::RightActive;
}

/// One `T` for each side.
template <typename T>
struct PerSide {
    T left{};
    T right{};

    T& operator[](Side side) { return side == Side::Left ? left : right; }
    const T& operator[](Side side) const { return side == Side::Left ? left : right; }
};

/// One `T` for each earth-pressure distribution.
template <typename T>
struct PerDistribution {
    T leftActive{};
    T leftPassive{};
    T rightActive{};
    T rightPassive{};

    T& operator[](Distribution key) { return this->*member(key); }
    const T& operator[](Distribution key) const { return this->*member(key); }

private:
    static constexpr auto member(Distribution key) {
        if (key == Distribution::LeftActive)
            return &PerDistribution::leftActive;
        if (key == Distribution::LeftPassive)
            return &PerDistribution::leftPassive;
        return key == Distribution::RightActive ? &PerDistribution::rightActive : &PerDistribution::rightPassive;
    }
};

/// The two components of a pressure. Horizontal pressure is negative on the left side and positive on the right.
struct Pressure {
    float horizontal = 0;
    float vertical = 0;
};

/// Pressure at one depth. The two values differ at a layer boundary; for water they are the same.
struct PressurePoint {
    float depth = 0;
    Pressure above;
    Pressure below;
};
using PressureLine = std::vector<PressurePoint>;

enum class Method : std::int16_t { Wall = 0, Pile = 1 };
/// How an earth pressure becomes a line load. Every code but 0 counts as spatial.
enum class PressureRule : std::int16_t { CorrectedPlane = 0, Spatial = 1 };
enum class Iteration : std::int16_t { None = 0, Pivot = 1, DepthAndPivot = 2 };
/// What is checked besides the horizontal forces.
enum class Criterion : std::int16_t { HorizontalOnly = 0, Sliding = 1, Eccentricity = 2, Both = 3 };

/// The pile or wall (table `E2`).
struct Body {
    Method BVERF{};       ///< wall or pile
    PressureRule EBERA{}; ///< rule for the active earth pressure
    PressureRule EBERP{}; ///< rule for the passive earth pressure
    float PHI = 0;        ///< friction angle of the soil [°]
    float B = 0;          ///< width in the plane of loading [m]
    float L = 0;          ///< width of the loaded face [m]
    float A = 0;          ///< cross-section [m²]
    float GA = 0;         ///< unit weight [kN/m³]
};

/// The loads at the head (table `E3`).
struct HeadLoads {
    float V = 0; ///< vertical force [kN]
    float H = 0; ///< horizontal force [kN]
    float M = 0; ///< moment [kNm]
};

/// One row of table `E4`.
struct Anchor {
    float ANKZ = 0;  ///< depth [m]
    float ANKL = 0;  ///< force [kN]
    float DEANK = 0; ///< inclination [°]
};

/// Calculation settings and ground levels (table `E7`).
struct CalculationSettings {
    Criterion KREG{}; ///< design criterion
    Iteration KRIT{}; ///< what is iterated
    float DE = 0;     ///< base friction angle [°]
    float ETAG = 0;   ///< required sliding safety
    float ZULEB = 0;  ///< admissible e/B
    float H0 = 0;     ///< first embedment depth [m]
    float HD = 0;     ///< height of the transition zone at the pivot [m]
    float DELH = 0;   ///< step of the embedment depth [m]
    float H2 = 0;     ///< height of the pivot above the toe when nothing is iterated [m]
    float DELH2 = 0;  ///< step of the pivot height [m]
    float KAA1 = 0;   ///< shape factor, right active
    float KAA2 = 0;   ///< shape factor, left active
    float KAP1 = 0;   ///< shape factor, left passive
    float KAP2 = 0;   ///< shape factor, right passive
    float DEZMAX = 0; ///< largest strip height [m]
    float Z1 = 0;     ///< ground level left [m]
    float Z2 = 0;     ///< ground level right [m]
};

/// Tables `E2` to `E7` of one record. Pressures are in kN/m², as entered.
struct RecordInput {
    Body body;
    HeadLoads loads;
    std::vector<Anchor> anchors;
    PerDistribution<PressureLine> earth;
    PerSide<PressureLine> water;
    CalculationSettings settings;
};

} // namespace velmora
