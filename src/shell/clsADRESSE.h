#pragma once

#include "platform/locale.h"

namespace velmora {

/// The maker's contact data, from the configuration file maker.ini.
class clsADRESSE {
public:
    explicit clsADRESSE(Language language);

    const QString FIRMA1;  ///< the maker's name
    const QString FIRMA2;  ///< the co-maker's name
    const QString PLZ;     ///< postal code and town
    const QString STR;     ///< street and house number
    const QString VORSITZ; ///< the head of the organisation
    const QString TEL;     ///< telephone number
    const QString FAX;     ///< fax number
    const QString EMAIL;   ///< e-mail address
    const QString URL;     ///< web address
};

/// The contact lines that the start screen and the info box both show.
struct ContactLines {
    ContactLines(const clsADRESSE& maker, Language language);

    QString address, head, phone, fax, email, web;
};

} // namespace velmora
