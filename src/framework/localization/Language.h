#pragma once

#include "engine/core/NamedEnum.h"
#include "framework/Framework.h"

namespace QuorvexFramework {

// A member's name is also what file paths, dictionaries and the stored setting call the language.
NAMED_ENUM(Language, Unspecified, Afrikaans, Albanian, Arabic, Basque, Belarusian, Bulgarian, Catalan,
           ChineseSimplified, ChineseTraditional, ClassicalChinese, Cantonese, Croatian, Czech, Danish, Dutch, English,
           Estonian, Faroese, Finnish, French, Georgian, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Macedonian, Malayalam, Norwegian, Persian, Polish,
           PortugueseBrazil, PortuguesePortugal, Romanian, Russian, SerboCroatian, SerbianCyrillic, SerbianLatin,
           Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese);

// `Unspecified` for a language that devices do not report.
Language DeviceLanguage();

} // namespace QuorvexFramework
