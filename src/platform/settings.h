#pragma once

#include <QString>

namespace velmora {

/// An entry of the per-user settings store, which keeps one file for each application in the user's configuration
/// folder.
struct Setting {
    const char* application;
    const char* section;
    const char* key;

    /// The present value; the empty text when there is none.
    QString read() const;
    /// Throws when the store cannot be written.
    void write(const QString& value) const;
};

} // namespace velmora
