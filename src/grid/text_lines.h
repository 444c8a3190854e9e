#pragma once

#include <QRegularExpression>
#include <QStringList>

namespace velmora {

/// The lines of a text, whichever line ends it has. A line end at the very end starts no further line.
inline QStringList splitLines(const QString& text) {
    QStringList lines = text.split(QRegularExpression("\r\n|\r|\n"));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace velmora
