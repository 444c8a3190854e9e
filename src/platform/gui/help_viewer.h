#pragma once

#include "platform/locale.h"

#include <QWidget>

namespace velmora {

/// The topic that a help file opens with.
inline constexpr int helpContents = 0;

/// Shows a topic of a help file in the window "cdlHILFE", which stays open beside `owner`. While a modal box is
/// open the window belongs to that box, so it can be read and scrolled. Throws when the file cannot be read.
///
/// A help file is Markdown. Each topic begins with a line like "@topic 34 de" or "@topic 34 en", then its heading.
void showHelp(QWidget& owner, const QString& title, const QString& file, Language language, int topic = helpContents);

} // namespace velmora
