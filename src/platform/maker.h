#pragma once

#include "platform/locale.h"

namespace velmora {

inline constexpr const char* programTitle = "Stavrolin";

/// One of the maker's texts: the entry "key.de" or "key.en" where there is one for the language, else "key". They
/// come from maker.ini in the program folder or, without that file, from the built-in copy of data/maker.ini.
QString makerText(const QString& key, Language language);

/// What the program says about itself on every page and in the info box.
struct VersionInformation {
    explicit VersionInformation(Language language)
        : productName(makerText("product", language)), legalNotice(makerText("rights", language)),
          developers(makerText("developers", language)) {}

    QString productName; ///< the title of a page
    QString legalNotice; ///< the maker's line
    QString developers;  ///< the developers' credit
};

} // namespace velmora
