// The shipped briefing room, opened headless the way `--base SLOT` opens it on a fresh campaign:
// the one offer with its briefing, rewards and route on the sector map, and Play, which saves the
// campaign before the system data and takes the offer's mission and seed into the mission scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/FreshCampaignFixture.h"
#include "app/BaseRequest.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/briefing/BriefingScreenController.h"
#include "game/campaign/briefing/CampaignMapJumpLaneDisplay.h"
#include "game/campaign/briefing/CampaignMapRoutePreviewDisplay.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/missions/manager/MissionManager.h"

namespace {

// Drives the real briefing room with simulated frames and checks what a player would cause there:
// selecting the offer, seeing its route, starting it, and leaving the room. The fixture opens the
// room once per test and keeps the screen controller; the tests then click its buttons or call it
// directly. File timestamps serve as the evidence of what was saved and in which order, so a
// baseline has to be read just before the action under test. Every wait is a frame loop with an
// upper bound, so a stuck scene ends in a failed check and not in a hang.
constexpr double kFrame = 1.0 / 30;

class ShippedBriefing : public FreshCampaignFixture {
protected:
    ShippedBriefing() : FreshCampaignFixture("briefing") {}

    // `--base 0` on the fresh campaign, through its cutscene into the briefing room.
    void OpenBriefingRoom() {
        ASSERT_EQ(newCampaign, 0);
        ASSERT_EQ(RequestBase(0, failure), std::nullopt);
        // Asked afresh on each call, because the instance appears only while the frames below load
        // the base.
        auto flow = [] { return BattleStationGameFlow::Instance(); };
        // At most 1800 frames, which is 60 simulated seconds; the loop stops on the first frame
        // that has a cutscene.
        for (int frame = 0; frame < 30 * 60 && !(flow() && flow()->GetCutscene()); ++frame) runtime->Step(kFrame);
        ASSERT_TRUE(flow() && flow()->GetCutscene()) << *failure;
        // The cutscene pointer turning null marks its end. Three more seconds (90 frames) then let
        // the room settle before the screen is fetched.
        for (int frame = 0; frame < 30 * 60 && flow()->GetCutscene(); ++frame) runtime->Step(kFrame);
        for (int frame = 0; frame < 30 * 3; ++frame) runtime->Step(kFrame);
        screen = dynamic_cast<BriefingScreenController*>(flow()->GetBriefingScreen());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->GetGameObject().IsActiveInHierarchy()) << "the room's screen shows";
    }
    std::filesystem::path File(const std::string& name) const { return dataDir / name; }
    std::filesystem::path CampaignFile() const { return File(SaveDataContainer::GetSlotFilename(0)); }
    std::filesystem::path SystemFile() const {
        return File(SaveTypeAccess::Instance()->GetSystemData()->GetFilename());
    }
    static std::filesystem::file_time_type Stamp(const std::filesystem::path& p) {
        std::error_code ec;
        // The error_code overload does not throw. A file that does not exist yet gives min(), so
        // its first creation counts as a change like any rewrite.
        auto t = std::filesystem::last_write_time(p, ec);
        return ec ? std::filesystem::file_time_type::min() : t;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }

    BriefingScreenController* screen = nullptr;
};

TEST_F(ShippedBriefing, AFreshCampaignOffersC01M01WithItsBriefingRewardsAndRouteAndPlayFliesItWithItsSeed) {
    OpenBriefingRoom();
    ASSERT_EQ(screen->GetPairings().size(), 1u);
    const auto& offer = *screen->GetPairings().front();
    EXPECT_EQ(offer.m_campaignMission->GetUniqueReference(), "C01_M01");
    ASSERT_NE(offer.m_missionData, nullptr);
    TwoStateButton* entry = offer.m_button.Get();
    ASSERT_NE(entry, nullptr) << "the offer has its list entry";

    entry->DoOnClick();
    runtime->Step(kFrame);
    EXPECT_EQ(screen->GetCurrentlySelected(), &offer);
    EXPECT_TRUE(entry->IsHighlighted());
    EXPECT_TRUE(screen->m_missionSelectedHierarchy.Get()->GetActiveSelf());
    EXPECT_GT(offer.m_campaignMission->GetBriefingText(offer.m_seed)->GetLength(), 0);
    EXPECT_GT(offer.m_campaignMission->GetRewardsCredits(offer.m_seed), 0);

    // The main sector's map draws the route: markers and lanes from Haven to the target.
    CampaignMapRoutePreviewDisplay* map = screen->m_mapRouteDisplay.front().Get();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->GetGameObject().GetActiveSelf());
    int lanes = 0, markers = 0;
    // The conditional yields one of the two counters itself, so each created object adds one to
    // either lanes or markers.
    for (const auto& created : map->GetCreatedObjects())
        (created.Get()->GetComponent<CampaignMapJumpLaneDisplay>() ? lanes : markers) += 1;
    EXPECT_GE(lanes, 2);
    EXPECT_EQ(markers, static_cast<int>(map->GetCreatedButtons().size()));
    // Two lanes in a row join three stops, so the lower bounds of two lanes and three markers
    // belong together.
    EXPECT_GE(markers, 3);

    // A changed option, so the system file is due too.
    SaveTypeAccess::Instance()->GetSystemData()->GetData()->SetMusic(false);
    std::vector<std::string> order;
    // Read after the option was changed and before Play is clicked, so that only the saves started
    // by the click can differ from these stamps.
    auto campaignBefore = Stamp(CampaignFile()), systemBefore = Stamp(SystemFile());
    // Each finished save is put down to the file whose stamp moved, and the baselines then move
    // along. After the campaign save only c differs, giving "campaign"; after the system save only
    // s differs, giving "system". With fixed baselines the second call would add "campaign" again.
    const auto id = OstervaineCommon::FileSystem::OnSaveFinish().Subscribe([&] {
        const auto c = Stamp(CampaignFile()), s = Stamp(SystemFile());
        if (c != campaignBefore) order.push_back("campaign");
        if (s != systemBefore) order.push_back("system");
        campaignBefore = c;
        systemBefore = s;
    });
    TwoStateButton* play = dynamic_cast<TwoStateButton*>(screen->m_playMissionButton.Get());
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->IsInteractionEnabled());
    // Copied before the click, so the checks after it do not depend on the offer, which belongs to
    // the screen's list.
    const int32_t seed = offer.m_seed;
    CampaignMissionData* mission = offer.m_campaignMission;
    play->DoOnClick();
    // The handler refers to locals of this test, so it must be gone before they are. No frame is
    // stepped between the click and this line: both saves have to finish inside DoOnClick for the
    // order below to hold.
    OstervaineCommon::FileSystem::OnSaveFinish().Unsubscribe(id);
    EXPECT_EQ(order, (std::vector<std::string>{"campaign", "system"}));

    const CurrentGameState* state = CurrentGameState::Instance();
    ASSERT_NE(state->GetCurrentMissionData(), nullptr);
    EXPECT_EQ(state->GetCurrentMissionData()->m_campaignMissionData, mission);
    EXPECT_EQ(state->GetCurrentMissionData()->m_seed, seed);
    // Compares pointers: asking the mission again with the same seed has to lead to the very
    // object the state holds.
    EXPECT_EQ(state->GetCurrentMissionData()->m_missionData, mission->GetMissionData(seed));
    EXPECT_FALSE(state->IsSimulating());
    EXPECT_EQ(state->GetModeHint(), CurrentGameState::ModeHint::InMission);
    bool logged = false;
    for (const engine::LogLine& line : log.GetLines())
        logged = logged || line.message.find("C01_M01 with seed " + std::to_string(seed)) != std::string::npos;
    EXPECT_TRUE(logged);

    // The mission scene loads behind the loading screen, which is still up on its first frame.
    for (int frame = 0; frame < 30 * 30 && runtime->GetActiveScene()->GetName() != "InGameMission"; ++frame)
        runtime->Step(kFrame);
    ASSERT_EQ(runtime->GetActiveScene()->GetName(), "InGameMission");
    std::vector<LoadingIndicator*> indicators;
    runtime->FindObjectsOfType(indicators);
    ASSERT_FALSE(indicators.empty());
    EXPECT_TRUE(indicators.front()->IsLoading());
    // Once the mission is set up the loading screen lets go, or it would swallow every tap.
    auto loaded = [] { return MissionManager::Instance() && MissionManager::Instance()->IsMissionLoaded(); };
    // Both conditions are needed together, mission loaded and indicator released. The two checks
    // after the loop tell which one was missing if the 60 seconds run out.
    for (int frame = 0; frame < 30 * 60 && !(loaded() && !indicators.front()->IsLoading()); ++frame)
        runtime->Step(kFrame);
    EXPECT_TRUE(loaded());
    EXPECT_FALSE(indicators.front()->IsLoading());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The map's camera draws straight into a corner of the view: it shows in the briefing room only.
TEST_F(ShippedBriefing, TheSectorMapShowsOnlyInTheBriefingRoomAndUnchangedSystemDataIsNotWrittenOnStart) {
    OpenBriefingRoom();
    ASSERT_EQ(screen->GetPairings().size(), 1u);
    CampaignMapRoutePreviewDisplay* map = screen->m_mapRouteDisplay.front().Get();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->GetGameObject().IsActiveInHierarchy());
    // Kept so that the test can return to the same area after the mess hall.
    BattleStationArea* briefingRoom = BattleStationNavigation::Instance()->GetCurrentArea();
    engine::GameObject* messHall = engine::GameObject::Find("MessHall");
    ASSERT_TRUE(briefingRoom && messHall);
    BattleStationNavigation::Instance()->GoToArea(messHall->GetComponent<BattleStationArea>());
    for (int frame = 0; frame < 30 * 2; ++frame) runtime->Step(kFrame);
    EXPECT_FALSE(map->GetGameObject().IsActiveInHierarchy()) << "no map over the mess hall";
    BattleStationNavigation::Instance()->GoToArea(briefingRoom);
    for (int frame = 0; frame < 30 * 2; ++frame) runtime->Step(kFrame);
    EXPECT_TRUE(map->GetGameObject().IsActiveInHierarchy());

    // No option is changed in this test, and the stamps are read after the walk between the areas,
    // so only what StartMission writes is measured.
    const auto systemBefore = Stamp(SystemFile());
    const auto campaignBefore = Stamp(CampaignFile());
    // Calls the screen directly instead of its buttons; the selection comes first because
    // StartMission takes no mission of its own.
    screen->SelectMission(screen->GetPairings().front().get());
    screen->StartMission();
    EXPECT_NE(Stamp(CampaignFile()), campaignBefore);
    EXPECT_EQ(Stamp(SystemFile()), systemBefore);
}

}  // namespace
