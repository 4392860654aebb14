/*
 * Runs the crew part of the start-up as the game would, from scene file to finished services. The
 * fixture builds a temporary content root with links to the real content, writes a scene that puts
 * the crew entries under a SystemLoader, and steps the runtime until loading should be done. The
 * test then checks the loader's log and asks CrewMemberServices for values that come from each
 * catalogue.
 */
#include "game/crew/catalogues/CrewCatalogueServices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/startup/SystemLoader.h"

namespace {

namespace fs = std::filesystem;

// The crew objects of the start-up scene (testdata/InitialLoadCrewEntries.json, the entries the
// shipped "InitialLoad" holds) in a scene of their own, over the game's crew content.
class CrewStartUpTest : public ::testing::Test {
protected:
    CrewStartUpTest() {
        root = fs::temp_directory_path() / "veltranix-crew-startup";
        // Clears what an interrupted run may have left behind; creating a link that already exists
        // would throw.
        fs::remove_all(root);
        fs::create_directories(root / "scenes");
        fs::create_directory_symlink(fs::path(VELTRANIX_CONTENT_DIR) / "crew", root / "crew");
        // The catalogue items name their textures.
        fs::create_directory_symlink(fs::path(VELTRANIX_CONTENT_DIR) / "textures", root / "textures");
        // The holster pistol's shot names its projectile template.
        fs::create_directory_symlink(fs::path(VELTRANIX_CONTENT_DIR) / "templates", root / "templates");
        std::ifstream in(fs::path(VELTRANIX_SOURCE_DIR) / "game" / "crew" / "catalogues" / "testdata" /
                         "InitialLoadCrewEntries.json");
        nlohmann::json scene = {{"objects",
                                 {{{"name", "SystemPrefab"},
                                   {"components", {{{"type", "SystemLoader"}}}},
                                   {"children", nlohmann::json::parse(in)}}}}};
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before the scene is loaded.
        std::ofstream(root / "scenes" / "CrewStartUp.json") << scene.dump(2);
        content = std::make_unique<engine::ContentLibrary>(root);
        // The runtime needs its content library before LoadScene can find the scene by name.
        runtime.SetContent(content.get());
        runtime.LoadScene("CrewStartUp");
        // Thirty steps of 1/30 make one simulated second, which gives loading that spreads over
        // frames time to finish. The test checks IsLoadComplete rather than assuming it.
        for (int frame = 0; frame < 30; ++frame) runtime.Step(1.0 / 30);
    }
    // Removing the folder deletes the links themselves, not the content they point to.
    ~CrewStartUpTest() override { fs::remove_all(root); }

    engine::LogCapture log;
    fs::path root;
    engine::Runtime runtime;
    std::unique_ptr<engine::ContentLibrary> content;
};

TEST_F(CrewStartUpTest, TheStartUpEntriesFillEveryCatalogue) {
    ASSERT_NE(SystemLoader::Instance(), nullptr);
    EXPECT_TRUE(SystemLoader::Instance()->IsLoadComplete());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Messages().empty() ? "" : log.Messages().back());
    for (const char* step : {"CrewRoles", "CrewBackstories", "CrewNames", "CrewLegendaries"})
        EXPECT_TRUE(log.Contains(std::string("[SYSTEM LOADER] Finished loading CatalogueLoader:") + step)) << step;

    CrewMemberServices* services = CrewMemberServices::Find();
    ASSERT_NE(services, nullptr);
    // These figures depend on the scene's experience table, so they change along with the test
    // data.
    EXPECT_EQ(services->GetMaxLevel(), 12);
    EXPECT_EQ(services->GetTotalXPRequiredForLevel(11), 11400) << "new crew may start at level 11";
    EXPECT_EQ(services->GetCrewRoleTitleKey("CrewRole_Engineer"), "crewrole_engineer_title");
    EXPECT_NE(services->GetLegendary(5, 0), nullptr);
    EXPECT_NE(services->GetLegendary(5, 1), nullptr);
    EXPECT_EQ(services->GetLegendary(5, 2), nullptr);
    // Both answers are checked because false is also what an unknown item gets. Only the pistol's
    // true proves that the gear was found.
    EXPECT_FALSE(services->GetCanStoreExtras("CrewEquipment_Clothing_Jumpsuit"));
    EXPECT_TRUE(services->GetCanStoreExtras("CrewEquipment_Holster_PhasePistol"));

    CrewRoleTypeDataBase* engineer = services->GetCrewRole("CrewRole_Engineer");
    ASSERT_NE(engineer, nullptr);
    auto member = CrewMemberData::NormalToUltraRare(*engineer, false);
    EXPECT_NE(CharacterAppearanceSetUp::From(member->GetAppearance()), nullptr);
    EXPECT_EQ(CrewEquipmentSetUp::From(member->GetEquipment())->GetAllItems().size(), 5u);
    EXPECT_FALSE(member->GetBioText().empty());
}

}  // namespace
