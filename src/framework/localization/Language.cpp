/*
 * Turns the locale that the host reports into a member of the language enum. The region only
 * matters for Chinese, where it picks the script; every other choice rests on the language code
 * alone. A code without an entry ends as Unspecified, so a caller has to be ready for that value.
 */
#include "framework/localization/Language.h"

#include "engine/core/OrderedMap.h"
#include "engine/host/Locale.h"

namespace QuorvexFramework {

Language DeviceLanguage()
{
    using enum Language;
    // Several codes may share one language: "no", "nb" and "nn" all give Norwegian, and "sr", "hr"
    // and "bs" all give SerboCroatian. The enum has more members than this table can return, so a
    // new entry is needed before a further language can be detected. Codes are matched exactly, in
    // lower case.
    const OrderedMap<std::string, Language> byCode{{"af", Afrikaans},
                                                   {"ar", Arabic},
                                                   {"eu", Basque},
                                                   {"be", Belarusian},
                                                   {"bg", Bulgarian},
                                                   {"ca", Catalan},
                                                   {"zh", ChineseSimplified},
                                                   {"cs", Czech},
                                                   {"da", Danish},
                                                   {"nl", Dutch},
                                                   {"en", English},
                                                   {"et", Estonian},
                                                   {"fo", Faroese},
                                                   {"fi", Finnish},
                                                   {"fr", French},
                                                   {"de", German},
                                                   {"el", Greek},
                                                   {"he", Hebrew},
                                                   {"hu", Hungarian},
                                                   {"is", Icelandic},
                                                   {"id", Indonesian},
                                                   {"it", Italian},
                                                   {"ja", Japanese},
                                                   {"ko", Korean},
                                                   {"lv", Latvian},
                                                   {"lt", Lithuanian},
                                                   {"no", Norwegian},
                                                   {"nb", Norwegian},
                                                   {"nn", Norwegian},
                                                   {"pl", Polish},
                                                   {"pt", PortuguesePortugal},
                                                   {"ro", Romanian},
                                                   {"ru", Russian},
                                                   {"sr", SerboCroatian},
                                                   {"hr", SerboCroatian},
                                                   {"bs", SerboCroatian},
                                                   {"sk", Slovak},
                                                   {"sl", Slovenian},
                                                   {"es", Spanish},
                                                   {"sv", Swedish},
                                                   {"th", Thai},
                                                   {"tr", Turkish},
                                                   {"uk", Ukrainian},
                                                   {"vi", Vietnamese}};

    const auto [code, region] = Locale::Current();
    // Tested before the table, whose "zh" entry would otherwise answer for these regions as well.
    // "zh" with "HK" gives ChineseTraditional, while "zh" with "CN" or with an empty region falls
    // through to ChineseSimplified.
    if (code == "zh" && (region == "TW" || region == "HK" || region == "MO"))
        return ChineseTraditional;
    // A code such as "ka" has no entry and gives Unspecified, although the enum has a member for
    // Georgian.
    return byCode.GetOr(code, Unspecified);
}

} // namespace QuorvexFramework
