// The design and test scenes of the authoring tools, run as the executable runs them: a launcher
// scene boots into its mission through the start-up path, the sector's design scene lays out its
// map, and the data export lists the shipped catalogues.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/ReravidChampionData.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/authoring/MissionBuilder.h"
#include "game/missions/authoring/WorldMapBuilder.h"
#include "game/missions/authoring/WorldMapBuilderNode.h"
#include "game/missions/manager/MissionDataTemplate.h"
#include "game/missions/manager/MissionManager.h"

namespace {

// What two runs of a mission are compared by. It holds names, not pointers, so it outlives the
// mission it was taken from and separately generated missions can be equal. The areas are compared
// in order: the same names in another order make a different shape.
struct MissionShape {
    std::string target;
    std::vector<std::string> areas;
    bool operator==(const MissionShape&) const = default;
};

// Null, or a mission that is not a MissionData, gives an empty shape, since dynamic_cast returns
// null for both.
MissionShape ShapeOf(const MissionDataBase* base) {
    MissionShape shape;
    const auto* mission = dynamic_cast<const MissionData*>(base);
    if (!mission) return shape;
    shape.target = mission->GetTargetArea() ? mission->GetTargetArea()->GetName() : "";
    // An entry without an area still adds an empty name, so the list keeps its length and
    // positions: A, none, B becomes "A", "", "B".
    for (const MissionData::MissionArea& area : mission->GetMissionAreas())
        shape.areas.push_back(area.m_area ? area.m_area->GetName() : "");
    return shape;
}

class MissionAuthoringTest : public HeadlessMissionFixture {
protected:
    MissionAuthoringTest() : HeadlessMissionFixture("veltranix-authoring") {}

    // Steps until the mission manager has loaded its mission.
    MissionManager* UntilMissionLoaded() {
        // Gives up after 30 * 60 = 1800 frames and returns null, which callers must check. The
        // manager is looked up afresh after each step, because it may not exist yet and a scene
        // change can replace it; one that exists may also still be loading.
        for (int frame = 0; frame < 30 * 60; ++frame) {
            runtime.Step(kFrame);
            MissionManager* manager = runtime.FindObjectOfType<MissionManager>();
            if (manager && manager->IsMissionLoaded()) return manager;
        }
        return nullptr;
    }
    // What C01_M01's template builds from seed 5, built afresh.
    MissionShape GeneratedForSeedFive() {
        auto* cmd = content.Load<CampaignMissionData>("campaigns/C01_M01.json");
        auto* generator = cmd ? dynamic_cast<MissionDataTemplate*>(cmd->GetMissionDataTemplate()) : nullptr;
        if (!generator) return {};
        std::unique_ptr<MissionDataBase> generated = generator->Generate(5);
        // The names are copied out before the generated mission is destroyed at the end of this
        // function.
        return ShapeOf(generated.get());
    }
};

TEST_F(MissionAuthoringTest, TheLauncherSceneBootsIntoTheSameGeneratedMissionAsTheCommandLine) {
    const MissionShape expected = GeneratedForSeedFive();
    // Two empty shapes are equal, so without this check a failed generation could match a failed
    // launch.
    ASSERT_FALSE(expected.target.empty());

    runtime.LoadScene("DesignLaunch_C01_M01");
    MissionManager* manager = UntilMissionLoaded();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->GetCampaignData(), nullptr);
    EXPECT_EQ(manager->GetCampaignData()->GetContentPath(), "campaigns/C01_M01.json");
    EXPECT_EQ(ShapeOf(manager->GetCurrentMission()), expected);
    // The log line ties the match to the start-up path: the mission and the seed both came from
    // the launcher scene.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[SKIP MISSION] C01_M01 with seed 5"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(MissionAuthoringTest, TheCommandLineMissionOfTheSameSeedIsThatMission) {
    const MissionShape expected = GeneratedForSeedFive();
    // An empty optional means the request was accepted. No scene is loaded by hand here; the steps
    // that follow bring the mission up.
    ASSERT_EQ(RequestMission(content, "C01_M01", 5), std::nullopt);
    MissionManager* manager = UntilMissionLoaded();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ShapeOf(manager->GetCurrentMission()), expected);
}

TEST_F(MissionAuthoringTest, TheMissionBuilderSceneShowsOneAreaThenBootsIntoItsMission) {
    runtime.LoadScene("DesignMission_C01_M01");
    runtime.Step(kFrame);
    // The design scene stands for this frame: the start-up scene replaces it on the next.
    auto* builder = runtime.FindObjectOfType<MissionBuilder>();
    ASSERT_NE(builder, nullptr);
    auto* tarn = content.Load<AreaData>("sector/areas/TarnCrossing.json");
    auto* haven = content.Load<AreaData>("sector/areas/Haven.json");
    // Each area is shown in turn and the other must then be hidden, so an answer that is the same
    // for both areas, or a first area left showing, fails.
    builder->ShowArea(tarn);
    EXPECT_TRUE(builder->IsCurrentlyShowing(tarn));
    EXPECT_FALSE(builder->IsCurrentlyShowing(haven));
    builder->ShowArea(haven);
    EXPECT_TRUE(builder->IsCurrentlyShowing(haven));
    EXPECT_FALSE(builder->IsCurrentlyShowing(tarn));

    // Stepping on replaces the design scene, so the builder pointer must not be used from here on.
    MissionManager* manager = UntilMissionLoaded();
    ASSERT_NE(manager, nullptr);
    // Compared by address, unlike the launcher test: this scene plays the authored mission asset
    // itself, so the manager has to hold the very object the content library returns.
    EXPECT_EQ(manager->GetCurrentMission(), content.Load<MissionDataBase>("missions/MissionData_C01_M01.json"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(MissionAuthoringTest, TheSectorDesignSceneLaysOutEveryAreaAndLogsTheirDistances) {
    runtime.LoadScene("DesignSectorMap_C01");
    runtime.Step(kFrame);
    auto* builder = runtime.FindObjectOfType<WorldMapBuilder>();
    ASSERT_NE(builder, nullptr);
    auto* haven = content.Load<AreaData>("sector/areas/Haven.json");
    auto* kessler = content.Load<AreaData>("sector/areas/KesslerDrift.json");
    ASSERT_NE(builder->GetStartingAreaData(), nullptr);
    const auto nodes = builder->GetAllNodes();
    ASSERT_FALSE(nodes.empty());
    // The layout begins at the starting area, so its node has to come first in the list.
    EXPECT_EQ(nodes.front()->GetAreaData(), builder->GetStartingAreaData());
    for (const WorldMapBuilderNode* node : nodes)
        if (const AreaData* area = node->GetAreaData()) {
            // Map positions are copied into local positions unchanged, so exact equality is
            // expected, with no tolerance.
            EXPECT_EQ(node->GetTransform().GetLocalPosition().x, area->GetMapPosition().x) << area->GetName();
            EXPECT_EQ(node->GetTransform().GetLocalPosition().y, area->GetMapPosition().y) << area->GetName();
            // Every area on the map has to be reachable from the start. Zero is accepted because
            // the starting area is among the nodes, and an area is 0 jumps from itself, as checked
            // for Haven below.
            EXPECT_EQ(builder->GetJumpDistance(builder->GetStartingAreaData(), area) >= 0, true) << area->GetName();
        }
    ASSERT_NE(builder->GetNodeFor(haven), nullptr);
    ASSERT_NE(builder->GetNodeFor(kessler), nullptr);
    EXPECT_EQ(builder->GetJumpDistance(haven, haven), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[WORLD MAP] " + builder->GetStartingAreaData()->GetName() + ":"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A standard reader of comma-separated text: quoted fields, doubled quotes, line breaks inside.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one row holding one empty field, so there is always a current field to append
    // to.
    std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character and the index skips
            // the second: "a ""b""" reads as a "b". The length is tested first so that a quote at
            // the very end of the text is not read past.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                rows.back().back() += text[++i];
            else if (c == '"')
                quoted = false;
            else
                rows.back().back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            // A comma always opens a new field, even an empty one: a,,b gives three fields, the
            // middle one empty.
            rows.back().emplace_back();
        } else if (c == '\n') {
            // The new row starts with one empty field, so a blank line reads as a row with a
            // single empty field. The section loop in the export test relies on that to find where
            // a section ends.
            rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
    }
    // A final line break has already opened another row; it is dropped so that "a" followed by a
    // line break counts as one row, not two.
    if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
    return rows;
}

// Titles, headers and their order are fixed text here, but amounts and row counts are read from
// the loaded catalogues, so a changed price or a new item needs no change to this test.
TEST_F(MissionAuthoringTest, TheExportSceneListsEveryShippedRewardAndPriceInEnglish) {
    runtime.LoadScene("DesignGameDataExport");
    runtime.Step(kFrame);
    std::string text;
    // The whole export is one log message of many lines, recognised by its first title. Searching
    // backwards from position 0 makes rfind a test for how the message starts.
    for (const engine::LogLine& line : log.GetLines())
        if (line.message.rfind("Campaign Missions (Excluding Dynamic Missions)\n", 0) == 0) text = line.message;
    ASSERT_FALSE(text.empty());
    const auto rows = ReadCsv(text);

    // Section title, header, rows, then a blank line before the next title.
    struct Section {
        std::string title;
        std::string header;
        std::vector<std::vector<std::string>> rows;
    };
    std::vector<Section> sections;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The first section has no blank line before it; the later ones do, and the index steps
        // over it to the title. With a title in row 0, a header in 1, data in 2 and 3 and a blank
        // row 4, the next title is read from row 5, its header from 6, and data resumes at 7.
        if (sections.empty() || (rows[i].size() == 1 && rows[i][0].empty())) {
            if (!sections.empty()) ++i;
            // Covers both the title row and the header row read below, so a blank line with
            // nothing after it fails here instead of reading past the end.
            ASSERT_LT(i + 1, rows.size());
            sections.push_back({rows[i][0], "", {}});
            std::string header;
            // Joins the header's fields again with commas, so it can be compared as one string.
            for (const auto& f : rows[i + 1]) header += (header.empty() ? "" : ",") + f;
            sections.back().header = header;
            ++i;
            continue;
        }
        sections.back().rows.push_back(rows[i]);
    }
    // Has to stop the test on failure, because the sections are indexed from 0 to 4 from here on.
    ASSERT_EQ(sections.size(), 5u);
    const std::pair<const char*, const char*> heads[] = {
        {"Campaign Missions (Excluding Dynamic Missions)", "Mission Name,Reward Credits,Reward Research"},
        {"Champions", "Name,Reward Credits,Reward Research"},
        {"Crew Gear", "Name,Credits Cost,Research Required"},
        {"Crew Gear Presets", "Name,Credits Cost,Research Required"},
        {"Ship Upgrades", "Name,Credits Cost,Research Required"}};
    for (size_t s = 0; s < 5; ++s) {
        EXPECT_EQ(sections[s].title, heads[s].first);
        EXPECT_EQ(sections[s].header, heads[s].second);
        for (const auto& row : sections[s].rows) EXPECT_EQ(row.size(), 3u) << sections[s].title << ": " << row[0];
    }

    auto* campaign = content.Load<CampaignData>("campaigns/Campaign_Main.json");
    ASSERT_NE(campaign, nullptr);
    std::vector<CampaignMissionData*> fixed;
    // Leaves out the dynamic missions, as the section's title says, and keeps the campaign's
    // order, so that entry i belongs to exported row i.
    for (CampaignMissionData* mission : campaign->GetRuntimeMissions())
        if (!mission->IsDynamic()) fixed.push_back(mission);
    // The sizes must agree before the loop below uses one index for both lists.
    ASSERT_EQ(sections[0].rows.size(), fixed.size());
    for (size_t i = 0; i < fixed.size(); ++i) {
        EXPECT_EQ(sections[0].rows[i][1], std::to_string(fixed[i]->GetRewardsCredits(0)));
        EXPECT_EQ(sections[0].rows[i][2], std::to_string(fixed[i]->GetRewardsResearch(0, 0)));
        // A title that was not found in the language data would show up as its key, which contains
        // "_title".
        EXPECT_EQ(sections[0].rows[i][0].find("_title"), std::string::npos)
            << sections[0].rows[i][0] << ": the title's English text, not its key";
    }
    ASSERT_EQ(sections[1].rows.size(), campaign->GetAllChampions().size());
    for (size_t i = 0; i < sections[1].rows.size(); ++i)
        EXPECT_EQ(sections[1].rows[i][1], std::to_string(campaign->GetAllChampions()[i]->GetRewardCredits()));

    auto* gear = content.Load<CrewEquipmentMasterList>("crew/equipment/CrewEquipmentMasterList.json");
    ASSERT_NE(gear, nullptr);
    // One exported section covers five separate lists, so its row count is their sum: lists of 4,
    // 3, 2, 2 and 1 items would make 12 rows. The presets have a section of their own.
    EXPECT_EQ(sections[2].rows.size(), gear->Clothings().size() + gear->Headgears().size() + gear->Boots().size() +
                                           gear->Gloves().size() + gear->Holsters().size());
    EXPECT_EQ(sections[3].rows.size(), gear->Presets().size());
    auto* upgrades = content.Load<ShipUpgradeEquippableMasterList>("ships/ShipUpgradeEquippableMasterList.json");
    ASSERT_NE(upgrades, nullptr);
    EXPECT_EQ(sections[4].rows.size(), upgrades->UpgradeItems().size());
    // A last pass over all five sections: a row with amounts but no name would pass the count
    // checks above.
    for (const Section& section : sections)
        for (const auto& row : section.rows) EXPECT_FALSE(row[0].empty()) << section.title;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
