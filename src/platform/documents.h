#pragma once

#include <QString>

namespace velmora {

/// Opens a text document in the desktop's word processor, which stays open on its own. Throws
/// `Error::FileNotFound` without the document, and `Error::CannotStart` when there is no word processor; that
/// failure names the document, so the user can still find it.
///
/// Tests put a script named "libreoffice" into a folder and make that folder the whole `PATH`.
void openInWordProcessor(const QString& path);

} // namespace velmora
