#pragma once

#include <QString>

namespace velmora {

/// The language of the run. The values are the codes of `SPRACHE`.
enum class Language { English = 1, German = 3 };

/// English under an English user locale, German under any other.
Language userLanguage();

/// The decimal separator of the user's locale.
QString decimalSeparator();

/// A text in both languages, as UTF-8.
struct Bilingual {
    const char* german;
    const char* english;

    QString in(Language language) const { return QString::fromUtf8(language == Language::English ? english : german); }
};

} // namespace velmora
