/*
 * Tests the map by drawing small missions on a five-node fixture and reading back what was made.
 * The RouteMap fixture builds the map, nodes, cameras and groups in code, while templates and
 * areas are loaded from test data. Lanes and Markers turn the created objects into short strings
 * by matching positions to nodes, so a test can compare a whole drawing at once. The last test
 * runs BriefingContentCheck on the same fixture.
 */
#include "game/campaign/briefing/CampaignMapRoutePreviewDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/briefing/BriefingContentCheck.h"
#include "game/campaign/briefing/CampaignMapJumpLaneDisplay.h"
#include "game/campaign/briefing/InMissionMapSectorButton.h"
#include "game/frame/rendering/CameraTargetGroupBase.h"
#include "game/frame/testing/TestFields.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"

namespace {

// The test sector (testdata/routemap): S-A-T is the fastest route to T, but A carries enemies in
// the mission's objects, so the safest runs S-B-C-T. D hangs off S and no map lists it.
class RouteMap : public ::testing::Test {
protected:
    // The object stays inactive until all fields are filled. If the map woke with no areas, it
    // would mark an empty lookup as built, and SetMission would then find no node.
    RouteMap() {
        runtime.SetContent(&content);
        engine::GameObject* object = runtime.CreateGameObject("Map");
        object->SetActive(false);
        map = object->AddComponent<CampaignMapRoutePreviewDisplay>();
        for (const char* name : {"S", "A", "B", "C", "T"}) {
            engine::GameObject* node = runtime.CreateGameObject(std::string("Node") + name, nullptr, object);
            // Nodes sit one unit apart on x, from S at 0 to T at 4, so a position alone tells
            // which area it belongs to.
            node->GetTransform().SetPosition(engine::Vector3(static_cast<float>(nodes.size()), 0.0f, 0.0f));
            nodes.push_back(node);
            map->m_areas.push_back({name, false, node});
        }
        overview = runtime.CreateGameObject("Overview", nullptr, object);
        map->m_overviewCamera = overview;
        for (int i = 0; i < 2; ++i) {
            cameras.push_back(runtime.CreateGameObject("Route" + std::to_string(i), nullptr, object));
            map->m_routeCameras.emplace_back(cameras.back());
            groups.push_back(runtime.CreateGameObject("Group" + std::to_string(i), nullptr, object)
                                 ->AddComponent<CameraTargetGroupBase>());
            map->m_targetGroups.emplace_back(groups.back());
        }
        map->m_nodeDisplayTemplate = Template("Node");
        map->m_homeBaseDisplayNodeTemplate = Template("HomeNode");
        map->m_targetDisplayNodeTemplate = Template("TargetNode");
        map->m_dangerousNodeDisplayTemplate = Template("DangerNode");
        map->m_lineDisplayTemplate = Template("Lane");
        map->m_lineDisplayTemplateFastestRoute = Template("FastLane");
        object->SetActive(true);
    }
    engine::Template* Template(const std::string& name) {
        return content.Load<engine::Template>("templates/" + name + ".json");
    }
    AreaData* Area(const std::string& name) { return content.Load<AreaData>("sector/" + name + ".json"); }
    // Each letter of the first argument becomes one mission area, so "SBCT" is a mission without
    // A. S is the start whether or not the letters name it; a null target leaves the mission
    // without one.
    std::unique_ptr<MissionData> Mission(const std::string& areas, const char* target, bool fullyConnected = false) {
        auto md = std::make_unique<MissionData>();
        std::vector<MissionData::MissionArea> list;
        for (char c : areas) list.push_back({.m_area = Area(std::string(1, c))});
        md->SetValidAreas(list);
        md->SetStartArea(Area("S"));
        md->SetTargetArea(target ? Area(target) : nullptr);
        md->m_fullyConnectPathsOnMap = fullyConnected;
        md->m_missionObjectsSoftReference = "templates/Objects.json";
        return md;
    }
    // The lanes drawn, as "XY" (plain) or "XY*" (fastest-route look), sorted.
    std::vector<std::string> Lanes() const {
        // Letters follow the direction the lane was set up in, so S to A reads "SA" and not "AS".
        // Sorting makes the result independent of the order the lanes were created in.
        std::vector<std::string> out;
        for (const auto& created : map->GetCreatedObjects()) {
            const engine::GameObject* o = created.Get();
            const auto* lane = o ? o->GetComponent<CampaignMapJumpLaneDisplay>() : nullptr;
            if (!lane) continue;
            std::string s;
            for (const engine::Vector3& p : lane->GetLinePositions()) s += NodeName(p);
            out.push_back(s + (o->GetName().rfind("FastLane", 0) == 0 ? "*" : ""));
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // The tolerance of 0.001 is far below the spacing of 1, so at most one node can match. "?"
    // stands for a position that is on no node.
    std::string NodeName(const engine::Vector3& p) const {
        for (size_t i = 0; i < nodes.size(); ++i)
            if ((nodes[i]->GetTransform().GetPosition() - p).Magnitude() < 1e-3f) return map->m_areas[i].m_areaDataName;
        return "?";
    }
    // Marker templates used, by area, e.g. "S:HomeNode".
    std::set<std::string> Markers() const {
        // Lane objects are skipped, and a name is cut at its first space or bracket so that a
        // suffix on the copy does not matter. As a set this hides repeats: two equal markers on
        // one node count once.
        std::set<std::string> out;
        for (const auto& created : map->GetCreatedObjects()) {
            const engine::GameObject* o = created.Get();
            if (!o || o->GetComponent<CampaignMapJumpLaneDisplay>()) continue;
            out.insert(NodeName(o->GetTransform().GetPosition()) + ":" +
                       o->GetName().substr(0, o->GetName().find_first_of(" (")));
        }
        return out;
    }

    // Members are destroyed in reverse order, so the runtime goes before the content library it
    // was given, and the log outlives both.
    engine::LogCapture log;
    engine::ContentLibrary content{std::filesystem::path(VELTRANIX_SOURCE_DIR) /
                                   "game/campaign/briefing/testdata/routemap"};
    engine::Runtime runtime;
    CampaignMapRoutePreviewDisplay* map = nullptr;
    std::vector<engine::GameObject*> nodes;
    engine::GameObject* overview = nullptr;
    std::vector<engine::GameObject*> cameras;
    std::vector<CameraTargetGroupBase*> groups;
};

// The safest route S-B-C-T gives SB, BC and CT in the plain look. Neither leg of the fastest route
// S-A-T is among them, so SA and AT carry the star.
TEST_F(RouteMap, SafestRouteLanesArePlainAndTheFastestRoutesOtherLegsHaveTheirOwnLook) {
    auto md = Mission("SABCT", "T");
    map->SetMission(md.get(), nullptr);
    EXPECT_EQ(Lanes(), (std::vector<std::string>{"AT*", "BC", "CT", "SA*", "SB"}));
    EXPECT_EQ(Markers(), (std::set<std::string>{"S:HomeNode", "A:DangerNode", "B:Node", "C:Node", "T:TargetNode"}));
}

// Without A both routes are S-B-C-T, so all three fast legs are already drawn and get no second
// lane.
TEST_F(RouteMap, WhereTheFastestRouteFollowsTheSafestOnlyPlainLanesAreDrawn) {
    auto md = Mission("SBCT", "T");  // A, the dangerous short cut, is not in this mission
    map->SetMission(md.get(), nullptr);
    EXPECT_EQ(Lanes(), (std::vector<std::string>{"BC", "CT", "SB"}));
}

// Neither lane branch runs without a target and without full connection. With full connection, ten
// pairs are tried and the five that are linked are drawn, all plain.
TEST_F(RouteMap, WithoutTargetOrFullConnectionOnlyMarkersAreDrawnAndFullConnectionLinksEveryNeighbourPair) {
    auto none = Mission("SABCT", nullptr);
    map->SetMission(none.get(), nullptr);
    EXPECT_EQ(Lanes(), std::vector<std::string>{});
    EXPECT_EQ(Markers().size(), 5u);

    auto full = Mission("SABCT", nullptr, true);
    map->SetMission(full.get(), nullptr);
    EXPECT_EQ(Lanes(), (std::vector<std::string>{"AT", "BC", "CT", "SA", "SB"}));
}

// The index starts at 0 and flips after each drawing, so the three drawings light cameras 0, 1 and
// 0.
TEST_F(RouteMap, TwoDrawingsInARowAlternateTheRouteCamerasEachFramingItsOwnGroup) {
    auto md = Mission("SABCT", "T");
    map->SetMission(md.get(), nullptr);
    EXPECT_FALSE(overview->GetActiveSelf());
    EXPECT_TRUE(cameras[0]->GetActiveSelf());
    EXPECT_FALSE(cameras[1]->GetActiveSelf());
    ASSERT_EQ(groups[0]->GetTargets().size(), 5u);
    for (const auto& t : groups[0]->GetTargets()) {
        EXPECT_FLOAT_EQ(t.m_weight, 1.0f);
        EXPECT_FLOAT_EQ(t.m_radius, 0.25f);
    }
    auto shorter = Mission("SBCT", "T");
    map->SetMission(shorter.get(), nullptr);
    EXPECT_FALSE(cameras[0]->GetActiveSelf());
    EXPECT_TRUE(cameras[1]->GetActiveSelf());
    EXPECT_EQ(groups[1]->GetTargets().size(), 4u);
    EXPECT_EQ(groups[0]->GetTargets().size(), 5u) << "the camera blended from keeps its framing";
    map->SetMission(md.get(), nullptr);
    EXPECT_TRUE(cameras[0]->GetActiveSelf());

    map->ResetNoMission(true);
    EXPECT_TRUE(overview->GetActiveSelf());
    EXPECT_FALSE(cameras[0]->GetActiveSelf());
    EXPECT_TRUE(groups[0]->IsEmpty());
    EXPECT_TRUE(map->GetCreatedObjects().empty());
}

// B starts highlighted because it is the current area. Hovering T moves the highlight and reports
// T once.
TEST_F(RouteMap, HoveringASectorHighlightsOnlyItAndReportsItsArea) {
    auto md = Mission("SABCT", "T");
    map->SetMission(md.get(), Area("B"));
    std::vector<const AreaData*> reported;
    map->OnAreaSelect.Subscribe([&](AreaData* ad) { reported.push_back(ad); });
    InMissionMapSectorButton* b = nullptr;
    InMissionMapSectorButton* t = nullptr;
    // The pointer comparison relies on the content library giving the same object for the same
    // path each time.
    for (const auto& handle : map->GetCreatedButtons()) {
        if (handle.Get()->m_area == Area("B")) b = handle.Get();
        if (handle.Get()->m_area == Area("T")) t = handle.Get();
    }
    ASSERT_TRUE(b && t);
    EXPECT_TRUE(b->IsCurrentArea());
    EXPECT_TRUE(b->IsHighlighted());
    t->Hovered();
    EXPECT_FALSE(b->IsHighlighted());
    EXPECT_TRUE(t->IsHighlighted());
    EXPECT_EQ(reported, (std::vector<const AreaData*>{Area("T")}));
}

// D is in the mission but not in m_areas, so it gets neither marker nor lane. T shows as a plain
// node because the mission has no target. Two drawings still give one warning, as the map
// remembers the names it reported.
TEST_F(RouteMap, AnAreaNoMapListsIsLeftOutWithOneWarningHoweverOftenItIsDrawn) {
    auto md = Mission("SDT", nullptr, true);
    map->SetMission(md.get(), nullptr);
    map->SetMission(md.get(), nullptr);
    EXPECT_EQ(Markers(), (std::set<std::string>{"S:HomeNode", "T:Node"}));
    int warnings = 0;
    for (const engine::LogLine& line : log.GetLines())
        warnings += line.message.find("area D") != std::string::npos ? 1 : 0;
    EXPECT_EQ(warnings, 1);
}

}  // namespace

namespace {

// D is in both missions yet expected once in the list. When the map has an entry named D, nothing
// is left to report; that entry borrows the node of S, as the fixture has none for D.
TEST_F(RouteMap, TheContentCheckNamesEachAreaACampaignMissionCanFlyThatNoMapLists) {
    auto flown = Mission("SADT", "T");  // D is not on the map
    auto other = Mission("SDBC", nullptr);
    TestFields fields;
    fields.Name("flown", flown.get()).Name("other", other.get());
    CampaignMissionData first, second;
    ASSERT_EQ(fields.Apply(first, {{"m_uniqueReference", "First"}, {"m_missionData", "flown"}}), "");
    ASSERT_EQ(fields.Apply(second, {{"m_uniqueReference", "Second"}, {"m_missionData", "other"}}), "");
    CampaignData campaign;
    campaign.SetMissions({&first, &second});
    EXPECT_EQ(BriefingContentCheck::UnlistedAreas(*map->GetGameObject().GetScene(), campaign),
              std::vector<std::string>{"D"});
    campaign.SetMissions({&second});
    map->m_areas.push_back({"D", false, nodes.front()});
    EXPECT_EQ(BriefingContentCheck::UnlistedAreas(*map->GetGameObject().GetScene(), campaign),
              std::vector<std::string>{});
}

}  // namespace
