#pragma once

#include <QString>

namespace velmora {

/// The account's name in upper case, or "UNBEK." when the system has none for it.
QString loginName();

/// Starts a program that lives on by itself. Throws when it cannot be started.
void startProgram(const QString& path);

/// Lets another program take over this process. Throws when it cannot be started.
[[noreturn]] void becomeProgram(const QString& path);

} // namespace velmora
