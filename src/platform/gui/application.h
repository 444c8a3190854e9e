#pragma once

#include <memory>

class QApplication;

namespace velmora {

/// Gives a program of the suite its look, and makes Qt's own buttons and dialogs speak the user's language.
void setUpApplication(QApplication& application);

/// Connects to the display and sets the application up. Without a display it says so and ends the process.
std::unique_ptr<QApplication> startApplication(int& argc, char** argv);

} // namespace velmora
