/*
 * Builds complete input records for three example structures. Each function sets body, loads and
 * settings, then lets setGround and setWater derive the pressure lines from layers and levels
 * instead of listing them. Both walls start from shared settings and change what differs. Every
 * layer list and water line of a record ends at the same bottom depth.
 */
#include "store/example_records.h"

#include "platform/numbers.h"

namespace velmora {
namespace {

constexpr double unitWeightOfWater = 10;

/// Earth-pressure coefficient, and the share of the horizontal pressure that wall friction adds downward.
struct Coefficient {
    double horizontal;
    double friction;
};

struct Layer {
    float bottom;
    double unitWeight; ///< effective, in kN/m³
    Coefficient active;
    Coefficient passive;
};

// The passive friction share is negative, so on passive lines wall friction acts upward.
constexpr Layer sand(float bottom, double unitWeight) {
    return {bottom, unitWeight, {0.28, 0.36}, {4.0, -0.18}};
}

constexpr Layer gravel(float bottom, double unitWeight) {
    return {bottom, unitWeight, {0.22, 0.43}, {5.4, -0.2}};
}

/// Two decimals, as the input form keeps them.
float entered(double number) {
    return toSingle(roundHalfEven(number, 2));
}

// Gives pressures from the two sides opposite signs, for earth and water alike.
double towardsBody(Side side) {
    return side == Side::Left ? -1 : 1;
}

/// Fills in the active and the passive pressure of one side from its ground level down.
void setGround(RecordInput& input, Side side, float level, double surcharge, std::initializer_list<Layer> layers) {
    (side == Side::Left ? input.settings.Z1 : input.settings.Z2) = level;
    for (const Distribution key : distributions) {
        if (sideOf(key) != side)
            continue;
        PressureLine& line = input.earth[key] = {{.depth = level}};
        double stress = surcharge;
        for (const Layer& layer : layers) {
            // Captures stress by reference, so the same function gives the pressure at the layer's
            // top before the addition and at its bottom after it.
            const auto pressure = [&, coefficient = isActive(key) ? layer.active : layer.passive] {
                const double horizontal = stress * coefficient.horizontal;
                return Pressure{entered(towardsBody(side) * horizontal), entered(horizontal * coefficient.friction)};
            };
            // Replaces the value the layer above left below the shared boundary, which makes the
            // jump between two soils.
            line.back().below = pressure();
            stress += layer.unitWeight * (layer.bottom - line.back().depth);
            line.push_back({layer.bottom, pressure(), pressure()});
        }
    }
}

// Pressure grows in a straight line from zero at the water level: with level 1.5 and bottom 5 it
// reaches 10 * 3.5 = 35. Water adds no friction.
void setWater(RecordInput& input, Side side, float level, float bottom) {
    const Pressure deepest{entered(towardsBody(side) * unitWeightOfWater * (bottom - level)), 0};
    input.water[side] = {{.depth = level}, {bottom, deepest, deepest}};
}

// Describes a strip of wall 1 m long, so the area A equals the thickness. Callers still have to
// add loads and ground.
RecordInput wall(float thickness, float firstDepth) {
    return {
        .body = {.BVERF = Method::Wall, .PHI = 30, .B = thickness, .L = 1, .A = thickness, .GA = 25},
        .settings = {.KREG = Criterion::Eccentricity,
                     .KRIT = Iteration::DepthAndPivot,
                     .DE = 30,
                     .ETAG = 1.5f,
                     .ZULEB = 0.295f,
                     .H0 = firstDepth,
                     .HD = 0.5f,
                     .DELH = 0.25f,
                     .H2 = 0.5f,
                     .DELH2 = 0.25f,
                     .KAA1 = 1,
                     .KAA2 = 1,
                     .KAP1 = 1,
                     .KAP2 = 1,
                     .DEZMAX = 0.2f},
    };
}

} // namespace

ExampleRecord examplePile() {
    constexpr float bottom = 5;
    // A is the area of a circle 1.2 m across: 3.14 * 1.2² / 4 = 1.13.
    RecordInput input{
        .body = {.BVERF = Method::Pile, .PHI = 30, .B = 1.2f, .L = 1.2f, .A = 1.13f, .GA = 25},
        .loads = {.V = 450, .H = 120, .M = 380},
        .settings = {.KREG = Criterion::Eccentricity,
                     .KRIT = Iteration::DepthAndPivot,
                     .DE = 35,
                     .ETAG = 1.5f,
                     .ZULEB = 0.295f,
                     .H0 = 3,
                     .HD = 0.5f,
                     .DELH = 0.25f,
                     .H2 = 1,
                     .DELH2 = 0.4f,
                     .KAA1 = 1,
                     .KAA2 = 1,
                     .KAP1 = 1.5f,
                     .KAP2 = 1.5f,
                     .DEZMAX = 0.2f},
    };
    for (const Side side : sides) {
        // The layers change at the water level, because below it the effective weight of 11
        // applies and setWater adds the water pressure separately.
        setGround(input, side, 0, 0, {sand(1.5f, 18), gravel(bottom, 11)});
        setWater(input, side, 1.5f, bottom);
    }
    return {"PFAHL", "Bohrpfahl in Sand und Kies mit Grundwasser", input};
}

ExampleRecord exampleCantileverWall() {
    constexpr float bottom = 7;
    RecordInput input = wall(0.6f, 5);
    input.loads = {.V = 40, .H = 5, .M = 5};
    // Ground starts at 3 m on the left and at 0 on the right, which makes the 3 m step; only the
    // right side carries the surcharge of 10.
    setGround(input, Side::Left, 3, 0, {sand(bottom, 18)});
    setGround(input, Side::Right, 0, 10, {sand(bottom, 18)});
    return {"WAND", "Eingespannte Wand, Geländesprung 3 m", input};
}

ExampleRecord exampleAnchoredWall() {
    constexpr float bottom = 8;
    RecordInput input = wall(0.8f, 7);
    input.loads = {.V = 60, .H = 10, .M = 0};
    input.settings.ZULEB = 0.167f;
    input.anchors = {{.ANKZ = 1.5f, .ANKL = 45, .DEANK = 20}};
    // The same gravel is split at 5.5 m, the left water level, to change its weight from 19 to 11.
    setGround(input, Side::Left, 5, 0, {gravel(5.5f, 19), gravel(bottom, 11)});
    setGround(input, Side::Right, 0, 10, {sand(4.5f, 18), gravel(bottom, 11)});
    setWater(input, Side::Left, 5.5f, bottom);
    setWater(input, Side::Right, 4.5f, bottom);
    return {"ANKER", "Verankerte Wand, Geländesprung 5 m", input};
}

} // namespace velmora
