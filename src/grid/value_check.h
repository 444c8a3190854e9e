#pragma once

#include "platform/locale.h"

#include <optional>

namespace velmora {

/// What a typed value has to be: a date or time, or else a number within the limits.
struct ValueRule {
    float min = 0;
    float max = 0;
    bool wholeNumber = false;
    bool date = false;
    /// Typed by a user, who may group thousands with a point; false for a text read by a file's own rules.
    bool typed = true;
    /// A blank text stands for 0, so it is refused as 0 would be.
    bool blankIsZero = false;
};

/// The message that tells what is wrong with `text`, if anything is. A blank text is right unless it stands for 0.
std::optional<QString> complaintAbout(const QString& text, const ValueRule& rule, Language language);

/// Whether the text reads as a date, a time or both.
bool isDateOrTime(const QString& text);

} // namespace velmora
