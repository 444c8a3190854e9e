#include "kernel/section_forces.h"

#include "platform/numbers.h"

namespace velmora {
namespace {

/// The section in the middle of `strip`, from the one before it. docs/method.md discusses the moment's terms.
Section nextSection(const Section& last, const Strip& strip, const Body& body) {
    const double d = double{strip.ZP} - last.ZS;
    const double B = body.B;
    const double weightPerMetre = double{body.A} * body.GA;
    const auto& [left, right] = strip.face;

    Section section{
        .ZS = strip.ZP,
        .NS = toSingle(double{last.NS} + strip.PRV + weightPerMetre * d),
        .QS = toSingle(double{last.QS} + strip.PRH),
        .MS = toSingle(last.MS + last.QS * d + (double{left.PEV} - right.PEV) * B / 2 +
                       (double{left.PWV} - right.PWV) * B / 2 - strip.PRH * d / 2 + strip.PRV * B / 2),
    };
    if (section.NS != 0)
        section.ES = toSingle(double{section.MS} / section.NS);
    return section;
}

} // namespace

SectionForces PMQ(const Strips& grid, const Body& body, const HeadLoads& loads) {
    SectionForces sections;
    sections.reserve(grid.strips.size() + 2);
    sections.push_back({.NS = loads.V, .QS = loads.H, .MS = loads.M});
    for (const Strip& strip : grid.strips)
        sections.push_back(nextSection(sections.back(), strip, body));
    // The toe follows like the middle of a strip without forces.
    sections.push_back(nextSection(sections.back(), {.ZP = grid.boundaries.back().ZPS}, body));
    return sections;
}

} // namespace velmora
