#pragma once

#include "platform/user.h"

#include <QWidget>

namespace velmora {

/// Proposes a file name made of the text that names the marked records. Empty when the user wants no copy.
QString askScreenCopyName(User& user, const QString& folder, const QString& records);

/// Puts a picture of the screen on the clipboard and saves it as `name`.bmp. Refuses a name that holds a path, and a
/// database under that name.
void saveScreenCopy(QWidget& window, const QString& folder, const QString& name);

} // namespace velmora
