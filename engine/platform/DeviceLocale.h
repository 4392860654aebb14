// The device's language and region, from the process locale (LC_ALL, else LC_MESSAGES, else
// LANG, as "ja_JP.UTF-8" or "en-GB"). "C", "POSIX" and an unset locale are an unknown language
// without a region. Tests and the command line may set the locale name instead.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace engine {

class DeviceLocale {
public:
    static SystemLanguage GetSystemLanguage();
    // The region as a lower-case two-letter code ("gb", "us", "jp"); empty when unknown.
    static std::string GetRegion();
    // The locale as a culture code ("en-GB"); empty when unknown.
    static std::string GetCultureName();

    // Replaces the process locale (nothing: read the environment again).
    static void SetLocaleOverride(std::optional<std::string> localeName);

    // The parts of a locale name, for the above and for tests.
    static SystemLanguage LanguageOf(const std::string& localeName);
    static std::string RegionOf(const std::string& localeName);

private:
    static std::string LocaleName();
};

}  // namespace engine
