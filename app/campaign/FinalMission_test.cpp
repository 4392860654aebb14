// The campaign's last mission played from a campaign one mission before the end: the briefing
// room offers C04_M01, the weapons' soak run wins it at Orrin Reach and lands at home, and the win
// plays on through the debriefing, the final cutscene, the victories and the credits roll to the
// main menu, where Continue now shows the completion popup before the home base.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/BaseRequest.h"
#include "app/FreshCampaignFixture.h"
#include "app/MissionSoakRun.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/math/SharedRandom.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/briefing/BriefingScreenController.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/StationCrewLink.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frontend/credits/CreditsScreen.h"
#include "game/frontend/credits/CreditsSkip.h"
#include "game/frontend/credits/EndGameSequenceShowVictories.h"
#include "game/frontend/mainmenu/SaveSlotDisplay.h"
#include "game/frontend/mainmenu/SlotSelectScreen.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "testing/FinalMissionFixtureSave.h"

namespace {

constexpr double kFrame = 1.0 / 30;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class FinalMission : public FreshCampaignFixture {
protected:
    // Slot 0 one mission before the end, as the headless finale run starts from.
    FinalMission()
        : FreshCampaignFixture("final-mission", [](const std::string& dataDir, std::ostream& out) {
              return WriteOneMissionBeforeTheEnd(VELTRANIX_CONTENT_DIR, dataDir, 0, out);
          }) {}

    std::filesystem::path SlotFile() const { return dataDir / SaveDataContainer::GetSlotFilename(0); }
    bool Until(const std::function<bool()>& done, int frames) {
        for (int frame = 0; frame < frames && !done(); ++frame) Step();
        return done();
    }
    void Step() {
        runtime->Step(kFrame);
        soak.Update(*runtime);
    }
    std::string SceneName() const {
        engine::Scene* scene = runtime->GetActiveScene();
        return scene ? scene->GetName() : std::string();
    }
    static bool Showing(const std::string& screen) {
        UIScreenManager* screens = UIScreenManager::Instance();
        return screens && screens->IsScreenActive(screen);
    }
    static DebriefingScreenController* Debriefing() {
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        DebriefingScreenController* screen = flow ? flow->GetDebriefingScreen() : nullptr;
        return screen && screen->GetDebriefingState() ? screen : nullptr;
    }
    bool Logged(const std::string& start) const {
        return std::any_of(log.GetLines().begin(), log.GetLines().end(),
                           [&](const engine::LogLine& l) { return l.message.rfind(start, 0) == 0; });
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }

    MissionSoakRun soak;
};

TEST_F(FinalMission, TheLastMissionWonEndsInTheVictoriesAndTheCreditsAndContinueThenShowsTheCompletion) {
    ASSERT_EQ(newCampaign, 0);
    // The briefing's seeds and the fight repeat from run to run.
    engine::SharedRandom::InitState(0);
    ASSERT_EQ(RequestBase(0, failure), std::nullopt);
    auto briefing = [] {
        BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        return flow ? dynamic_cast<BriefingScreenController*>(flow->GetBriefingScreen()) : nullptr;
    };
    ASSERT_TRUE(Until([&] { return briefing() && briefing()->GetGameObject().IsActiveInHierarchy(); }, 30 * 60))
        << *failure;
    Until([] { return false; }, 30);
    BriefingScreenController* screen = briefing();
    const auto& offers = screen->GetPairings();
    auto last = std::find_if(offers.begin(), offers.end(), [](const auto& p) {
        return p->m_campaignMission && p->m_campaignMission->GetUniqueReference() == "C04_M01";
    });
    ASSERT_NE(last, offers.end()) << "the briefing room offers the last mission";
    const int seed = (*last)->m_seed;
    screen->SelectMission(last->get());
    screen->StartMission();

    // The mission: the crew aboard, then the take-off the pilot's panel asks for; the soak run
    // fights from there and lands the ship at home (with the fixture's crew and this seed the fight
    // takes under five minutes of game time).
    ASSERT_TRUE(Until(
        [&] {
            CrewSpawner* crew = runtime->FindObjectOfType<CrewSpawner>();
            return SceneName() == "InGameMission" && crew && !crew->GetSpawnedCrew().empty();
        },
        30 * 60));
    EXPECT_TRUE(Logged("[MISSION START] C04_M01"));
    Until([] { return false; }, 90);
    ShipSystems* ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
    ASSERT_NE(ship, nullptr);
    // The member without a station takes the front gun, as the road's player does.
    CharacterAvatar* gunner = nullptr;
    for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
        if (avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Combat") gunner = avatar.Get();
    ASSERT_NE(gunner, nullptr);
    runtime->FindObjectOfType<StationCrewLink>()->OrderToStation(gunner,
                                                                 ship->GetShipStations()->GetFrontWeaponStation());
    Until([] { return false; }, 30 * 10);
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    flight->StartTakeOff();
    int mostEnemies = 0;
    ASSERT_TRUE(Until(
        [&] {
            if (const TargetManager* targets = TargetManager::Instance())
                mostEnemies = std::max(mostEnemies, targets->GetNumActiveEnemies());
            return Debriefing() != nullptr;
        },
        30 * 60 * 15))
        << "won and back at the home base; the soak run is at stage " << static_cast<int>(soak.GetStage());
    EXPECT_GE(mostEnemies, 3) << "the last stand's wings were out there at once";
    EXPECT_TRUE(Logged("[SOAK] The fight is won; the ship is back in Haven"));
    EXPECT_TRUE(Logged("[MISSION] Mission ended: won"));
    EXPECT_TRUE(Logged("GoToDebrief: mission MissionData_C04_M01, seed " + std::to_string(seed) + ", complete"));

    // The debriefing sat through: fast-forward while it counts, continue at each prompt.
    ASSERT_TRUE(Until(
        [] {
            DebriefingScreenController* d = Debriefing();
            if (!d || d->IsFinished()) return true;
            if (d->IsWaitingForContinue())
                d->m_continueButton.Get()->DoOnClick();
            else if (!d->IsFastForwarding() && d->m_fastForwardButtonEnable.Get()->GetActiveSelf())
                d->m_fastForwardButton.Get()->DoOnClick();
            return false;
        },
        30 * 120));
    const nlohmann::json save = nlohmann::json::parse(ReadFile(SlotFile()));
    const auto& done = save["m_completedMissions"];
    EXPECT_NE(std::find(done.begin(), done.end(), "C04_M01"), done.end()) << "the win is saved";
    // The first win of the last mission keeps the crew and ship that won it, for the victories.
    // (after the four of the story before it).
    const auto& firsts = save["m_allFirstCompletions"];
    ASSERT_EQ(firsts.size(), 5u);
    EXPECT_EQ(firsts.back()["m_missionReference"], "C04_M01");
    EXPECT_FALSE(firsts.back()["m_crewUsedToComplete"].empty());

    ASSERT_TRUE(Until([] { return engine::GameObject::Find("FinalCutscene") != nullptr; }, 30 * 5))
        << "the final mission's cutscene";
    ASSERT_TRUE(Until([] { return Showing("CreditsScreen"); }, 30 * 30)) << "the cutscene ends in the victories";
    engine::GameObject* victories = engine::GameObject::Find("CreditsScreen");
    ASSERT_NE(victories, nullptr);
    engine::Handle<EndGameSequenceShowVictories> sequence(victories->GetComponent<EndGameSequenceShowVictories>());
    ASSERT_NE(sequence.Get(), nullptr);
    ASSERT_EQ(sequence.Get()->GetCompletionsToShow().size(), 1u) << "the one ending won";
    EXPECT_TRUE(Until([&] { return !sequence.Get() || sequence.Get()->GetCardsShown() >= 1; }, 30 * 20));

    ASSERT_TRUE(Until([] { return Showing("CreditsRollScreen"); }, 30 * 40)) << "the roll after the cards";
    engine::GameObject* roll = engine::GameObject::Find("CreditsRollScreen");
    ASSERT_NE(roll, nullptr);
    engine::Handle<CreditsScreen> credits(roll->GetComponent<CreditsScreen>());
    engine::Handle<CreditsSkip> skip(roll->GetComponentInChildren<CreditsSkip>());
    ASSERT_TRUE(credits.Get() && skip.Get());
    // A held Start leaves the roll.
    for (int i = 0; i < 4 * 30 + 3 && credits.Get() && !credits.Get()->HasLoaded(); ++i) {
        skip.Get()->AddHeld(static_cast<float>(kFrame));
        Step();
    }
    ASSERT_TRUE(Until([] { return Showing("Home"); }, 30 * 40)) << "back at the main menu";
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // Continue, the slot: the finished campaign's popup comes before the home base.
    engine::GameObject* cont = engine::GameObject::Find("ContinueButton");
    ASSERT_TRUE(cont && cont->IsActiveInHierarchy());
    cont->GetComponent<UISelectable>()->DoOnClick();
    ASSERT_TRUE(Until([] { return Showing("SlotSelect"); }, 30 * 3));
    engine::GameObject* slots = engine::GameObject::Find("SlotSelect");
    SlotSelectScreen* slotScreen = slots ? slots->GetComponent<SlotSelectScreen>() : nullptr;
    ASSERT_TRUE(slotScreen && !slotScreen->GetEntries().empty());
    slotScreen->GetEntries().front().Get()->GetButton()->DoOnClick();
    Until([] { return false; }, 3);
    EXPECT_TRUE(Logged("[MENU] Route: completion popup, then the home base"));
}

}  // namespace
