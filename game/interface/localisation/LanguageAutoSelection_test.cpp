/*
 * Checks the start-up choice from the build-flag filter through to the catalogue. Each test builds
 * a world from a language list and a device locale, runs the filter or StartLoad, and reads back
 * the offered list or the catalogue's token, record and culture. The worlds replace process-wide
 * state, namely the locale override and the current culture, and reset both when destroyed. Worlds
 * that share one data folder stand for successive starts of the game.
 */
#include "game/interface/localisation/LanguageAutoSelection.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/culture/CultureInfo.h"
#include "engine/platform/DeviceLocale.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/interface/localisation/LanguageCatalogue.h"

namespace {

using Language = LanguageSelection::SupportedLanguage;
using engine::SystemLanguage;

// Leaves the culture code at its initial value, so tests that check the culture set it themselves.
Language Lang(std::string token, std::vector<SystemLanguage> forLanguages, bool isDefault = false,
              std::string unavailable = "", std::string onlyIf = "") {
    Language l;
    l.m_languageToken = std::move(token);
    l.m_forLanaguages = std::move(forLanguages);
    l.m_isDefault = isDefault;
    l.m_unavailableInBuildConfigurations = std::move(unavailable);
    l.m_onlyAvailableIfBuildConfigurations = std::move(onlyIf);
    return l;
}

// A start-up world: build flags "DESKTOP" (PersistenceTestWorld's), a language catalogue, the
// auto-selection over a language list, and the folder file storage when asked for.
class AutoSelectionWorld {
public:
    // Gives the selection its list and file name inside the creation batch, but leaves StartLoad
    // to the test. Passing dataDir with removeAtEnd false keeps the folder, so a later world can
    // read what this one wrote.
    AutoSelectionWorld(std::vector<Language> languages, const char* deviceLocale, bool withFiles,
                       std::filesystem::path dataDir = PersistenceTestWorld::MakeEmptyFolder(), bool removeAtEnd = true)
        : world(std::move(dataDir), removeAtEnd) {
        engine::DeviceLocale::SetLocaleOverride(deviceLocale);
        // The culture is static and outlives the catalogue, so one left by an earlier world would
        // otherwise still be current here.
        LanguageCatalogue::ResetCurrentCulture();
        if (withFiles) world.MakeFolderFileSystem();
        selections.SetAllLanguages(std::move(languages));
        world.runtime.BeginCreationBatch();
        engine::GameObject* system = world.runtime.CreateGameObject("SystemPrefab");
        system->AddComponent<SystemLoader>();
        catalogue = system->AddComponent<LanguageCatalogue>();
        selection = system->AddComponent<LanguageAutoSelection>();
        selection->SetLanguageSelections(&selections);
        selection->SetLanguageSelectionFile("Veltranix_Language.txt");
        world.runtime.EndCreationBatch();
    }
    ~AutoSelectionWorld() {
        engine::DeviceLocale::SetLocaleOverride(std::nullopt);
        LanguageCatalogue::ResetCurrentCulture();
    }
    // The "(none)" stands for a catalogue without a token, which keeps that case apart from an
    // empty token.
    std::string Chosen() const { return catalogue->GetCurrentlyLoadedLanguageToken().value_or("(none)"); }

    PersistenceTestWorld world;
    LanguageSelection selections;
    LanguageCatalogue* catalogue = nullptr;
    LanguageAutoSelection* selection = nullptr;
};

TEST(LanguageAutoSelectionTest, TheLastOfferedLanguageForTheDeviceLanguageWins) {
    // Both en and en-x are for English; en-x comes later and wins, although en is the default,
    // because defaults matter just when nothing matches.
    AutoSelectionWorld w({Lang("en", {SystemLanguage::English}, true), Lang("en-x", {SystemLanguage::English}),
                          Lang("ja", {SystemLanguage::Japanese})},
                         "en_GB.UTF-8", false);
    EXPECT_EQ(w.selection->GetName(), "LANGUAGE LOCALE SELECTION");
    EXPECT_FALSE(w.selection->IsLoadComplete());
    w.selection->StartLoad();
    EXPECT_TRUE(w.selection->IsLoadComplete());
    EXPECT_EQ(w.Chosen(), "en-x");
}

TEST(LanguageAutoSelectionTest, WithoutAMatchTheLastDefaultIsChosenOrNothing) {
    {
        // French matches no entry, so the choice falls to the defaults a and b, and b is the later
        // one. With canUseDefault false the same search gives nothing.
        AutoSelectionWorld w({Lang("a", {}, true), Lang("b", {}, true), Lang("ja", {SystemLanguage::Japanese})},
                             "fr_FR.UTF-8", false);
        w.selection->StartLoad();
        EXPECT_EQ(w.Chosen(), "b");
        EXPECT_EQ(w.selection->GetFromFilteredByApplicationSystemLanguage(false), std::nullopt);
    }
    {
        // With neither a match nor a default, the step still completes; the catalogue keeps no
        // token and answers the missing text.
        AutoSelectionWorld w({Lang("ja", {SystemLanguage::Japanese})}, "fr_FR.UTF-8", false);
        w.selection->StartLoad();
        EXPECT_TRUE(w.selection->IsLoadComplete());
        EXPECT_EQ(w.Chosen(), "(none)");
        EXPECT_EQ(w.catalogue->GetNamedText("anything"), PreProcessedString::Missing());
    }
}

TEST(LanguageAutoSelectionTest, BuildFlagsHideOrRequireLanguages) {
    // The build carries DESKTOP. The entry "needs" fails for want of CONSOLE, "hidden" goes
    // because one of its two flags is present, and "required" has its single flag.
    AutoSelectionWorld w({Lang("needs", {SystemLanguage::English}, true, "", "DESKTOP;CONSOLE"),
                          Lang("hidden", {SystemLanguage::English}, true, "OTHER;DESKTOP"), Lang("plain", {}, false),
                          Lang("required", {}, false, "", "DESKTOP")},
                         "en_GB.UTF-8", false);
    w.selection->FilterLanguages();
    std::vector<std::string> offered;
    for (const auto& l : w.selection->GetFilteredLanguages()) offered.push_back(l.m_languageToken);
    EXPECT_EQ(offered, (std::vector<std::string>{"plain", "required"}));
    EXPECT_FALSE(w.selection->IsValid("needs")) << "in the asset, but not offered";
    EXPECT_TRUE(w.selection->IsValid("required"));
    // StartLoad filters again into a cleared list. The two languages left are for no device
    // language and are not defaults, so the defaults on "needs" and "hidden" have no effect.
    w.selection->StartLoad();
    EXPECT_EQ(w.Chosen(), "(none)") << "a language that is not offered is never the default";
}

TEST(LanguageAutoSelectionTest, TheRecordIsTheLastEntryWithTheToken) {
    Language first = Lang("en", {SystemLanguage::English});
    first.m_cultureInfoString = "en-GB";
    // The DESKTOP flag hides this second entry, so the device choice comes from the first one.
    // Both share the token "en", and FindRecord takes the later, hidden entry with its "en-AU"
    // culture.
    Language second = Lang("en", {}, false, "DESKTOP");
    second.m_cultureInfoString = "en-AU";
    AutoSelectionWorld w({first, second}, "en_GB.UTF-8", false);
    w.selection->StartLoad();
    EXPECT_EQ(w.catalogue->GetCurrentLanguageData()->m_cultureInfoString, "en-AU") << "taken from the whole asset";
    EXPECT_EQ(LanguageCatalogue::GetCurrentCultureInfo().GetName(), "en-AU");
}

TEST(LanguageAutoSelectionTest, TheChoiceIsSavedAndRestoredThroughTheFileStorage) {
    std::vector<Language> languages{Lang("en", {SystemLanguage::English}, true),
                                    Lang("ja", {SystemLanguage::Japanese})};
    languages[1].m_cultureInfoString = "ja-JP";
    // One folder serves all three worlds below; the first two leave it in place and the last
    // removes it.
    std::filesystem::path dataDir = PersistenceTestWorld::MakeEmptyFolder();
    {
        AutoSelectionWorld w(languages, "en_GB.UTF-8", true, dataDir, false);
        w.selection->StartLoad();
        EXPECT_EQ(w.Chosen(), "en");
        // The start-up token is already held as the saved one, and the subscription comes after it
        // is set, so no write takes place.
        EXPECT_FALSE(w.world.Has("Veltranix_Language.txt")) << "the device's choice is not written";
        engine::LogCapture log;
        // The change event runs the save before SetLanguage returns, so the file can be read on
        // the next line.
        w.catalogue->SetLanguage("ja", w.selection->FindRecord("ja"));
        EXPECT_EQ(w.world.ReadFile("Veltranix_Language.txt"), "ja");
        EXPECT_TRUE(log.Contains("[LANGUAGE] Saved language choice: ja"));
    }
    {
        // The device is still English, so "ja" can come from the file alone.
        AutoSelectionWorld w(languages, "en_GB.UTF-8", true, dataDir, false);
        w.selection->StartLoad();
        EXPECT_EQ(w.Chosen(), "ja") << "the saved choice comes before the device language";
        EXPECT_EQ(LanguageCatalogue::GetCurrentCultureInfo().GetName(), "ja-JP");
        // The newline is there to be trimmed: the warning expected below quotes the token as "xx"
        // without it.
        w.world.WriteFile("Veltranix_Language.txt", "xx\n");
    }
    {
        engine::LogCapture log;
        // The device is now Japanese while the default is still en, so the result "ja" shows that
        // the device language was used and not the default.
        AutoSelectionWorld w(languages, "ja_JP.UTF-8", true, dataDir, true);
        w.selection->StartLoad();
        EXPECT_EQ(w.Chosen(), "ja") << "a saved token no longer offered falls back to the device";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[LANGUAGE] The saved language \"xx\" is not offered"));
    }
}

TEST(LanguageAutoSelectionTest, WithoutFileStorageTheDeviceDecidesAndNothingIsWritten) {
    // No folder file storage is made here, so the start-up choice has no saved token to read.
    AutoSelectionWorld w({Lang("en", {SystemLanguage::English}, true), Lang("ja", {SystemLanguage::Japanese})},
                         "ja_JP.UTF-8", false);
    engine::LogCapture log;
    w.selection->StartLoad();
    EXPECT_EQ(w.Chosen(), "ja");
    // The language changes in the catalogue all the same. The failed write is caught in the change
    // handler and logged as an error, so it does not reach the caller of SetLanguage.
    w.catalogue->SetLanguage("en", w.selection->FindRecord("en"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[LANGUAGE] Could not save the language choice"));
}

}  // namespace
