#include "shell/clsADRESSE.h"

#include "platform/maker.h"

namespace velmora {

clsADRESSE::clsADRESSE(Language language)
    : FIRMA1(makerText("FIRMA1", language)), FIRMA2(makerText("FIRMA2", language)), PLZ(makerText("PLZ", language)),
      STR(makerText("STR", language)), VORSITZ(makerText("VORSITZ", language)), TEL(makerText("TEL", language)),
      FAX(makerText("FAX", language)), EMAIL(makerText("EMAIL", language)), URL(makerText("URL", language)) {}

ContactLines::ContactLines(const clsADRESSE& maker, Language language)
    : address(maker.PLZ + ", " + maker.STR),
      head(Bilingual{"Vorsitzender: ", "Head of Found.: "}.in(language) + maker.VORSITZ),
      phone(Bilingual{"Telefon: ", "Phone: "}.in(language) + maker.TEL), fax("Fax: " + maker.FAX),
      email("E-Mail: " + maker.EMAIL), web("Internet: " + maker.URL) {}

} // namespace velmora
