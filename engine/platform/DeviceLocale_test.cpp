/*
 * Checks the parsing of locale names from a table of examples, then the override as the public
 * getters see it. The first test passes names directly, so the environment of the machine running
 * it has no influence.
 */
#include "engine/platform/DeviceLocale.h"

#include <gtest/gtest.h>

namespace {

TEST(DeviceLocaleTest, SplitsLocaleNamesIntoLanguageAndRegion) {
    struct Case {
        const char* name;
        engine::SystemLanguage language;
        const char* region;
    };
    // Covers both separators, an encoding with a modifier, Chinese told apart by region or script,
    // and names that carry no language.
    const Case cases[] = {
        {"ja_JP.UTF-8", engine::SystemLanguage::Japanese, "jp"},
        {"en-GB", engine::SystemLanguage::English, "gb"},
        {"en_US.UTF-8@euro", engine::SystemLanguage::English, "us"},
        {"zh_TW.UTF-8", engine::SystemLanguage::ChineseTraditional, "tw"},
        {"zh-Hans-CN", engine::SystemLanguage::ChineseSimplified, "cn"},
        {"pt_BR", engine::SystemLanguage::Portuguese, "br"},
        {"C.UTF-8", engine::SystemLanguage::Unknown, ""},
        {"POSIX", engine::SystemLanguage::Unknown, ""},
        {"", engine::SystemLanguage::Unknown, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::DeviceLocale::LanguageOf(c.name), c.language) << c.name;
        EXPECT_EQ(engine::DeviceLocale::RegionOf(c.name), c.region) << c.name;
    }
}

TEST(DeviceLocaleTest, AnOverrideReplacesTheProcessLocale) {
    engine::DeviceLocale::SetLocaleOverride("en_US.UTF-8");
    EXPECT_EQ(engine::DeviceLocale::GetSystemLanguage(), engine::SystemLanguage::English);
    EXPECT_EQ(engine::DeviceLocale::GetRegion(), "us");
    EXPECT_EQ(engine::DeviceLocale::GetCultureName(), "en-US");
    // "C" must give an empty culture code, not "c".
    engine::DeviceLocale::SetLocaleOverride("C");
    EXPECT_EQ(engine::DeviceLocale::GetCultureName(), "");
    engine::DeviceLocale::SetLocaleOverride(std::nullopt);
}

}  // namespace
