/*
 * Opens the map in different areas of a small test sector and checks which groups are on and what
 * the text setters were given. The fixture builds the language catalogue, pause manager, area
 * manager and objective world in code and loads the sector from test data. Each test calls OpenIn,
 * which makes the map run its enable path again, and then reads the results through Shown and On.
 */
#include "game/campaign/briefing/InMissionMapDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/objectives/testing/ObjectiveTestWorld.h"

namespace {

// Takes the place of a real text setter and keeps the last text as UTF-8, so tests can compare
// plain strings. A null text is recorded as an empty string.
class RecordedText : public TextSetter {
public:
    void SetText(ProcessedStringPtr text) override { shown = text ? engine::Utf16::ToUtf8(text->GetString()) : ""; }
    std::string shown;
};

// The test sector (testdata/inmissionmap): S-A, then A-D-T or A-B-C-T. D has pirates set up and
// an arrival warning, C only an arrival warning; the objective waits in T.
class MapRoutes : public ::testing::Test {
protected:
    // Builds the world in dependency order: content and languages, then the managers, then the
    // mission's areas, then the objective, and the map last.
    MapRoutes() {
        world.runtime.SetContent(&content);
        catalogue = world.runtime.CreateGameObject("Languages")->AddComponent<LanguageCatalogue>();
        // The common texts come from the shipped content, while the sector itself comes from the
        // test data.
        catalogue->AddLanguageData(shipped.Load<ProcessedLanguageData>("languages/CommonText.json"));
        catalogue->SetLanguage("en", nullptr);
        world.runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        time = world.runtime.CreateGameObject("GameSpeed")->AddComponent<GameSpeedTimeManager>();
        areas = world.runtime.CreateGameObject("AreaManager")->AddComponent<AreaManager>();
        areas->m_areasParent = world.runtime.CreateGameObject("Areas");
        areas->m_tempWaypointSpawnerPrefab = content.Load<engine::Template>("templates/Gate.json");
        MissionData* mission = content.Load<MissionData>("missions/Route.json");
        engine::GameObject* objects = content.Instantiate(*mission->GetMissionObjectsPrefabSoftReference());
        objects->SetActive(true);
        auto* prefab = objects->GetComponent<MissionPrefab>();
        prefab->SetUpForMission(areas->GetAlwaysLoadAreas());
        areas->RegisterMissionPrefab(prefab);
        std::string error;
        // A failed load is reported with its own error text, which explains the wrong routes that
        // would follow.
        EXPECT_TRUE(areas->LoadAreas(mission->GetAreas(), prefab, &error)) << error;
        // This makes T the target area that the map asks the objective manager for.
        world.AddObjective()->area = Area("T");
        world.Steps(1);

        engine::GameObject* root = world.runtime.CreateGameObject("Map");
        // The root stays inactive while the fields are filled in, so the map's enable path first
        // runs in OpenIn, once the ship is in an area.
        root->SetActive(false);
        map = root->AddComponent<InMissionMapDisplay>();
        // Every text field gets its own recorder, which keeps their contents apart and makes the
        // cast in Shown valid.
        for (auto* text : {&map->m_sectorNameCurrent, &map->m_sectorHazardCurrent, &map->m_safestRouteSectorName,
                           &map->m_safestRouteText, &map->m_fastestRouteSectorName, &map->m_fastestRouteText,
                           &map->m_onlyRouteSectorName, &map->m_onlyRouteText, &map->m_hazardTextFastest,
                           &map->m_hazardTextSafest, &map->m_hazardTextOnly})
            *text = world.runtime.CreateGameObject("Text", nullptr, root)->AddComponent<RecordedText>();
        for (auto* group : {&map->m_safestRoute, &map->m_fastestRoute, &map->m_onlyRoute, &map->m_routeInfo,
                            &map->m_atDestination, &map->m_hazardFastest, &map->m_hazardSafest, &map->m_hazardOnly})
            *group = world.runtime.CreateGameObject("Group", nullptr, root)->AddComponent<SetActiveWrapper>();
        // The first key formats one jump count, the second both counts.
        map->m_jumpsFormat = "sector_map_jumps";
        map->m_jumpsFormatMulti = "sector_map_jumps_multi";
    }
    AreaData* Area(const std::string& name) { return content.Load<AreaData>("areas/" + name + ".json"); }
    // The map opened with the ship in that area.
    void OpenIn(const std::string& area) {
        // The jump comes first because the map reads the current area only while it is being
        // enabled.
        areas->JumpToArea(Area(area));
        // Switching off first makes the next line a real activation, even when the map is already
        // open from an earlier call.
        map->GetGameObject().SetActive(false);
        map->GetGameObject().SetActive(true);
    }
    static std::string Shown(const engine::Handle<TextSetter>& text) {
        return static_cast<const RecordedText*>(text.Get())->shown;
    }
    static bool On(const engine::Handle<SetActiveWrapper>& group) { return group->IsActive(); }
    // Looks the expected warning up in the same catalogue, so the tests don't depend on its
    // wording.
    std::string Named(const std::string& key) const {
        return engine::Utf16::ToUtf8(catalogue->GetNamedText(key)->GetProcessed()->GetString());
    }

    engine::LogCapture log;
    // Declared before the world, so the libraries outlive it: members are destroyed in reverse
    // order, and the runtime was given a pointer to this one.
    engine::ContentLibrary content{std::filesystem::path(VELTRANIX_SOURCE_DIR) /
                                   "game/campaign/briefing/testdata/inmissionmap"};
    engine::ContentLibrary shipped{VELTRANIX_CONTENT_DIR};
    ObjectiveTestWorld world;
    LanguageCatalogue* catalogue = nullptr;
    GameSpeedTimeManager* time = nullptr;
    AreaManager* areas = nullptr;
    InMissionMapDisplay* map = nullptr;
};

// Covers the single-route group with unequal and then equal lengths.
TEST_F(MapRoutes, OneNextJumpNamesBothCountsWhenTheSafeWayIsLongerAndOneWhenItIsNot) {
    OpenIn("S");
    EXPECT_TRUE(On(map->m_onlyRoute)) << "both routes leave through A";
    EXPECT_FALSE(On(map->m_fastestRoute));
    EXPECT_FALSE(On(map->m_safestRoute));
    // S-A-D-T is 3 jumps and S-A-B-C-T is 4, yet both begin with A.
    EXPECT_EQ(Shown(map->m_onlyRouteText), "3 jumps to the target, 4 by the safest way");
    EXPECT_FALSE(On(map->m_hazardOnly)) << "A has nothing to warn of";

    // From B both ways go on through C, and B-C-T is 2 jumps for each, so a single number is
    // shown.
    OpenIn("B");
    EXPECT_TRUE(On(map->m_onlyRoute));
    EXPECT_EQ(Shown(map->m_onlyRouteText), "2 jumps to the target");
    EXPECT_TRUE(On(map->m_hazardOnly));
    EXPECT_EQ(Shown(map->m_hazardTextOnly), Area("C")->GetWarningText()) << "C's own arrival warning";
}

// From A the routes split at once: A-D-T is 2 jumps through the pirates and A-B-C-T is 3 around
// them.
TEST_F(MapRoutes, DifferentNextJumpsCountEachAndPiratesOutrankAnArrivalWarning) {
    OpenIn("A");
    EXPECT_FALSE(On(map->m_onlyRoute));
    EXPECT_TRUE(On(map->m_fastestRoute));
    EXPECT_TRUE(On(map->m_safestRoute));
    EXPECT_EQ(Shown(map->m_fastestRouteText), "2 jumps to the target");
    EXPECT_EQ(Shown(map->m_safestRouteText), "3 jumps to the target");
    EXPECT_EQ(Shown(map->m_fastestRouteSectorName), Area("D")->GetFullNameFormattedInlineShortForm());
    EXPECT_EQ(Shown(map->m_safestRouteSectorName), Area("B")->GetFullNameFormattedInlineShortForm());
    EXPECT_TRUE(On(map->m_hazardFastest));
    // D has an arrival warning of its own as well, so this also proves that the enemies warning
    // wins.
    EXPECT_EQ(Shown(map->m_hazardTextFastest), Named("area_display_warning_enemies"));
    // The warning looks only at the next jump: B has none, and C further along the safest way does
    // not count.
    EXPECT_FALSE(On(map->m_hazardSafest));

    // The pointer on D names it and its enemies.
    map->ShowHighlightedArea(Area("D"));
    // The highlighted sector uses the full inline name, the route lines the short form.
    EXPECT_EQ(Shown(map->m_sectorNameCurrent), Area("D")->GetFullNameFormattedInline());
    EXPECT_EQ(Shown(map->m_sectorHazardCurrent), Named("area_display_warning_enemies"));
}

// Covers the case without a route, then closes the map while another pause is held.
TEST_F(MapRoutes, InTheTargetOnlyTheArrivalShowsAndClosingLiftsOnlyTheMapsPause) {
    OpenIn("T");
    EXPECT_TRUE(On(map->m_atDestination));
    EXPECT_FALSE(On(map->m_routeInfo));
    EXPECT_EQ(Shown(map->m_sectorNameCurrent), Area("T")->GetFullNameFormattedInline());
    // T has nothing to warn of, so the hazard text is written as empty.
    EXPECT_EQ(Shown(map->m_sectorHazardCurrent), "");
    EXPECT_EQ(time->GetOtherInfluencer(nullptr), GameSpeedTimeManager::TimeModifier::InstantPause());

    // A second pause, independent of the map's, that must survive the map closing.
    auto held = std::make_shared<GameSpeedTimeManager::TimeModifier>(0.0f, true);
    time->AddTimeModifier(held);
    // Hiding only deactivates the object, so this also checks that OnDisable lifts the map's
    // pause.
    map->HideMapDisplay();
    EXPECT_FALSE(map->GetGameObject().GetActiveSelf());
    EXPECT_EQ(time->GetOtherInfluencer(nullptr), held) << "the other pause stays";
    time->RemoveTimeModifier(held);
    EXPECT_EQ(time->GetOtherInfluencer(nullptr), nullptr) << "and the map's is gone";
}

}  // namespace
