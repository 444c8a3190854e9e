#pragma once

#include <QString>

namespace velmora {

/// Writes the example project's databases into an empty folder: the example records with the pile marked, and their
/// pressure distributions as the suite's earth-pressure and water-pressure programs would hand them over.
void writeExampleProject(const QString& folder);

} // namespace velmora
