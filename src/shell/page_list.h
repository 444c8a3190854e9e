#pragma once

#include "platform/gui/workspace.h"

namespace velmora {

/// The names of the loaded document pages, hidden ones included: input pages first, then result pages, each in the
/// order of loading. A page's number is its position, counted from 1.
QStringList pageList(const Workspace& workspace);

/// The number of the active child window in `pages`; 0 when it is none of them.
int currentPage(const Workspace& workspace, const QStringList& pages);

} // namespace velmora
