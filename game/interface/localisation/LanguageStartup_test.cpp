// The start-up road of the language layer with the shipped content: catalogue loading, the
// language choice, a few texts logged in every language, and the saved choice.
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceLocale.h"
#include "game/frame/content/CatalogueSystemLoader.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/interface/localisation/LanguageAutoSelection.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/LanguageTextReport.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/localisation/TextSetterLanguageText.h"

namespace {

// The InitialLoad objects of the language layer, over the shipped content and the folder storage.
class StartupWorld {
public:
    // Builds the scene the way start-up expects it: a system object with loader and catalogue, and
    // below it the objects that load the texts, choose the language and report. With removeAtEnd
    // false the data folder outlives this world, which lets a second world find the saved choice.
    StartupWorld(const std::filesystem::path& dataDir, const char* deviceLocale, bool removeAtEnd)
        : world(dataDir, removeAtEnd), library(VELTRANIX_CONTENT_DIR) {
        // The locale override and the current culture are static, so both are set before any
        // object can read them, and the destructor resets them for the tests that follow.
        engine::DeviceLocale::SetLocaleOverride(deviceLocale);
        LanguageCatalogue::ResetCurrentCulture();
        world.runtime.SetContent(&library);
        world.MakeFolderFileSystem();
        // The items, the selection file and the report's keys are set before EndCreationBatch, so
        // they are in place when the batch closes.
        world.runtime.BeginCreationBatch();
        engine::GameObject* system = world.runtime.CreateGameObject("SystemPrefab");
        system->AddComponent<SystemLoader>();
        catalogue = system->AddComponent<LanguageCatalogue>();
        auto* loader =
            world.runtime.CreateGameObject("LanguageLoader", nullptr, system)->AddComponent<CatalogueSystemLoader>();
        loader->SetItems({library.Load<ProcessedLanguageData>("languages/CommonText.json")});
        auto* selection =
            world.runtime.CreateGameObject("Language", nullptr, system)->AddComponent<LanguageAutoSelection>();
        selection->SetLanguageSelections(library.Load<LanguageSelection>("languages/LanguageSelection.json"));
        selection->SetLanguageSelectionFile("Veltranix_Language.txt");
        world.runtime.CreateGameObject("Report", nullptr, system)
            ->AddComponent<LanguageTextReport>()
            ->SetKeys({"main_menu_title", "ui_general_ok"});
        world.runtime.EndCreationBatch();
    }
    ~StartupWorld() {
        engine::DeviceLocale::SetLocaleOverride(std::nullopt);
        LanguageCatalogue::ResetCurrentCulture();
    }
    void RunStartup() {
        // At most 20 frames, about 0.67 seconds of game time, so loading that does not finish ends
        // in a failed check and not in an endless loop.
        for (int frame = 0; frame < 20 && !SystemLoader::Instance()->IsLoadComplete(); ++frame)
            world.runtime.Step(1.0 / 30);
        // One more frame after loading, for components that wait for the language, such as the
        // report.
        world.runtime.Step(1.0 / 30);
    }

    // Members are destroyed in reverse order, so the library goes before the world with its
    // runtime.
    PersistenceTestWorld world;
    engine::ContentLibrary library;
    LanguageCatalogue* catalogue = nullptr;
};

// Runs start-up twice over one data folder: first with no saved choice and an unknown device
// language, then with the choice saved by the first run.
TEST(LanguageStartupTest, TextsResolveInBothLanguagesAndTheChoiceIsRestored) {
    std::filesystem::path dataDir = PersistenceTestWorld::MakeEmptyFolder();
    {
        engine::LogCapture log;
        StartupWorld w(dataDir, "C.UTF-8", false);
        w.RunStartup();
        ASSERT_TRUE(SystemLoader::Instance()->IsLoadComplete());
        EXPECT_EQ(w.catalogue->GetCurrentlyLoadedLanguageToken(), "en") << "an unknown device language: the default";
        // The report logs the current language and the others in the chunks, so Japanese lines
        // appear although English is chosen.
        EXPECT_TRUE(log.Contains("[LANGUAGE] en main_menu_title: Veltranix"));
        EXPECT_TRUE(log.Contains("[LANGUAGE] ja main_menu_title: ヴェルトラニクス"));
        EXPECT_TRUE(log.Contains("[LANGUAGE] ja ui_general_ok: OK"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

        // The language screen's choice.
        w.catalogue->SetLanguage("ja", w.world.runtime.FindObjectOfType<LanguageAutoSelection>()->FindRecord("ja"));
        // Setting the language is enough to save it; no separate save call is made.
        EXPECT_EQ(w.world.ReadFile("Veltranix_Language.txt"), "ja");
    }
    {
        engine::LogCapture log;
        StartupWorld w(dataDir, "en_GB.UTF-8", true);
        w.world.runtime.BeginCreationBatch();
        // The label is in the scene before the start-up frames are stepped, so it lives through
        // the loading of the language.
        auto* label = w.world.runtime.CreateGameObject("Title")->AddComponent<TextSetterLanguageText>();
        label->SetKey("main_menu_title");
        w.world.runtime.EndCreationBatch();
        w.RunStartup();
        // The device asks for British English, so Japanese can come only from the file the first
        // run wrote.
        EXPECT_EQ(w.catalogue->GetCurrentlyLoadedLanguageToken(), "ja") << "restored over the device language";
        EXPECT_TRUE(log.Contains("[LANGUAGE] ja main_menu_title: ヴェルトラニクス"));
        EXPECT_TRUE(log.Contains("[LANGUAGE] en main_menu_title: Veltranix"));
        EXPECT_EQ(w.catalogue->GetNamedText("main_menu_title")->GetProcessed()->GetString(), u"ヴェルトラニクス");
    }
}

}  // namespace
