#pragma once

class QApplication;

namespace velmora {

/// Gives a program of the suite its look, and makes Qt's own buttons and dialogs speak the user's language.
void setUpApplication(QApplication& application);

} // namespace velmora
