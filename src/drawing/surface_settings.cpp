/*
 * Applies pen and font settings to a drawing's surface in guarded steps, where a missing surface
 * or an invalid value is raised as a failure.
 */
#include "drawing/surface_settings.h"

#include "platform/guard.h"

#include <cmath>

namespace velmora {
namespace {

template <typename Setting>
Setting checked(Setting setting, bool valid) {
    if (!valid)
        throw Failure(Error::InvalidProperty);
    return setting;
}

} // namespace

Surface& required(Surface* surface) {
    if (!surface)
        throw Failure(Error::MissingObject);
    return *surface;
}

void choosePen(User& user, const char* lead, Surface* surface, const Pen& pen) {
    const bool knownStyle = pen.style >= LineStyle::Solid && pen.style <= LineStyle::InsideSolid;
    Guard guard(user, "Linieneinstellungen", lead);
    // Without a surface, valid settings would fail three times for the same cause.
    guard.reportEachCauseOnce();
    // The right side of an assignment is evaluated first, so a bad style throws before the pen is
    // touched.
    guard.step([&] { required(surface).pen.style = checked(pen.style, knownStyle); });
    guard.step([&] { required(surface).pen.width = checked(pen.width, pen.width >= 0 && std::isfinite(pen.width)); });
    guard.step([&] { required(surface).pen.colour = std::max(pen.colour, colour::black); });
}

void chooseFont(User& user, const char* lead, Surface* surface, FontSet& fonts, const Font& font, Colour colour) {
    // `fonts` is assigned only after applyFont has returned, so it keeps its old set when the
    // surface is missing.
    Guard(user, "Schrifteinstellungen", lead).step([&] { fonts = applyFont(required(surface), font, colour); });
}

} // namespace velmora
