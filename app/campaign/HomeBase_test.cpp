// The shipped home base, opened headless the way `--base SLOT` opens it: a fresh campaign's
// new-game cutscene, the crew and extras idling and gathering, the navigation bar with its camera
// moves and badges, and the skies.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/FreshCampaignFixture.h"
#include "app/BaseRequest.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationCrewNPCSpawner.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/base/BattlestationEnvironment.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/idle/BattleStationCongregationArea.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/frontend/camera/BattleStationCameraSwooshAudio.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/screens/UIScreen.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/interface/widgets/AlertNotificationDisplay.h"

namespace {

// One simulated frame in seconds. The loops below write their limits as 30 * 60 frames, which is
// 1800 steps or one minute of game time.
constexpr double kFrame = 1.0 / 30;

// Drives the base by stepping the runtime by hand, so game time moves only when a test asks for
// it. Most tests start with OpenBase() and then PlayCutscene(); the last one makes its own request
// for an empty slot.
class HomeBase : public FreshCampaignFixture {
protected:
    HomeBase() : FreshCampaignFixture("home-base") {}

    // `--base 0`: the base open, its cutscene made (a fresh campaign has no mission complete).
    void OpenBase() {
        // The base is opened from slot 0, so the campaign has to have been created there first. An
        // empty optional from RequestBase() means only that the request was accepted; problems met
        // later, while loading, arrive through failure.
        ASSERT_EQ(newCampaign, 0);
        ASSERT_EQ(RequestBase(0, failure), std::nullopt);
        // The scene loads over several frames; the road opens it once it has.
        auto opened = [] {
            // Flow() is tested first because it is null until the scene exists, and the && then
            // keeps Navigation() from being used too early. After that the base counts as open in
            // a cutscene, in a camera move or in an area.
            return Flow() &&
                   (Flow()->GetCutscene() || Navigation()->IsInTransition() || Navigation()->GetCurrentArea());
        };
        // Stops as soon as the base is open and gives up after a minute, so a load that fails ends
        // in the assertion below, with its message, and not in an endless loop.
        for (int frame = 0; frame < 30 * 60 && !opened(); ++frame) runtime->Step(kFrame);
        ASSERT_TRUE(opened()) << *failure;
    }
    // Plays the cutscene to its end and lets the first camera move finish.
    void PlayCutscene() {
        // The loop can also end by running out of frames, so the assertion after it tells a
        // finished cutscene from one that hangs.
        for (int frame = 0; frame < 30 * 60 && Flow()->GetCutscene(); ++frame) runtime->Step(kFrame);
        ASSERT_EQ(Flow()->GetCutscene(), nullptr);
        // A camera move lasts about a second and a half, so two seconds see it through to its
        // area.
        Seconds(2.0f);
    }
    static BattleStationGameFlow* Flow() { return BattleStationGameFlow::Instance(); }
    static BattleStationNavigation* Navigation() { return BattleStationNavigation::Instance(); }
    // Null when no object has the name or the object is not an area.
    static BattleStationArea* Area(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object ? object->GetComponent<BattleStationArea>() : nullptr;
    }
    // Keeps the order of the bar, so comparing the result checks the order of the buttons as well
    // as which areas are listed.
    static std::vector<std::string> BarNames() {
        std::vector<std::string> names;
        for (BattleStationArea* area : Navigation()->GetBarAreas()) names.push_back(area->GetGameObject().GetName());
        return names;
    }
    // Dereferences the area's screen, so it is only for areas that have one.
    static bool Showing(const BattleStationArea& area) {
        return UIScreenManager::Instance()->IsScreenActive(*area.GetScreen());
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        return errors;
    }
    // Counts posts since the last ClearPostedEvents(). Tests that expect an exact number clear the
    // record first, or events from the opening would be counted too.
    int Posted(const std::string& event) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
};

// Checks the state at three times: during the cutscene, right after it, and twenty seconds later,
// when the characters have had time to gather.
TEST_F(HomeBase, AFreshCampaignPlaysTheCutsceneThenTheCrewIdleAndGatherAtTheBriefingRoom) {
    OpenBase();
    ASSERT_NE(Flow()->GetCutscene(), nullptr);
    runtime->Step(kFrame);  // the cutscene's first frame: its opening steps all at once
    EXPECT_TRUE(Flow()->m_letterbox.Get()->GetActiveSelf());
    EXPECT_TRUE(Flow()->m_cameras.front()->GetComponent<engine::Camera>()->IsEnabled());
    // No area is current while the cutscene runs; the first one is entered only after it ends.
    EXPECT_EQ(Navigation()->GetCurrentArea(), nullptr);
    // The commander speaks over the wide view of the station.
    Seconds(1.0f);
    EXPECT_EQ(Navigation()->GetCurrentArea(), nullptr);
    PlayCutscene();
    EXPECT_FALSE(Flow()->m_letterbox.Get()->GetActiveSelf());

    // The four-member crew is full: the normal start goes to the briefing room.
    BattleStationArea* briefing = Area("Briefing");
    EXPECT_EQ(Navigation()->GetCurrentArea(), briefing);
    EXPECT_TRUE(Showing(*briefing));
    EXPECT_EQ(Flow()->GetActiveEnvironment()->GetGameObject().GetName(), "SolarSystem");
    EXPECT_EQ(BarNames(),
              (std::vector<std::string>{"MessHall", "Briefing", "Recruitment", "ShipUpgrades", "Difficulty"}));
    EXPECT_TRUE(Navigation()->GetButtonFor(briefing)->IsHighlighted());

    const auto& crew = BattleStationCrewSpawner::Instance()->GetAllCrew();
    // The spawner holds one link for each member in the save, and the loop below requires that
    // each link has its avatar.
    ASSERT_EQ(crew.size(), campaign_context::CurrentSave()->GetAllCrew().size());
    for (const auto& link : crew) ASSERT_TRUE(link.m_spawnedAvatar);
    EXPECT_EQ(BattleStationCrewNPCSpawner::Instance()->GetSpawned().size(), 8u);

    // A while later characters sit and stand together at the gathering spots.
    Seconds(20.0f);
    std::vector<BattleStationCongregationArea*> spots;
    runtime->FindObjectsOfType(spots);
    int gathered = 0;
    // Adds up the characters at all spots, so the three may be spread over several places. It is a
    // lower bound, not an exact count.
    for (const BattleStationCongregationArea* spot : spots) gathered += spot->GetNumberActive();
    EXPECT_GE(gathered, 3);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Measures a camera move in frames, then shows that pressing the same area again during a move
// cuts it short.
TEST_F(HomeBase, AMoveShowsItsScreenOnTheFirstFramePastOneAndAHalfSecondsAndASkipOnTheNextFrame) {
    OpenBase();
    PlayCutscene();
    BattleStationArea* mess = Area("MessHall");
    Navigation()->GoToArea(mess);
    EXPECT_TRUE(Navigation()->IsInTransition());
    // Checked before any step: the call itself clears the current area and hides the old screen,
    // and the new area becomes current only on arrival.
    EXPECT_EQ(Navigation()->GetCurrentArea(), nullptr);
    EXPECT_FALSE(Showing(*Area("Briefing")));
    int frames = 0;
    // The limit of 100 frames, a little over three seconds, ends the loop if the screen never
    // shows.
    while (!Showing(*mess) && frames < 100) {
        runtime->Step(kFrame);
        ++frames;
    }
    // The frame the move starts on adds no time; each later one adds a frame's time.
    const float elapsed = static_cast<float>((frames - 1) * kFrame);
    // Together the two checks accept only the first frame that reaches 1.5 seconds. Frame 46 gives
    // 45 / 30 = 1.5 and passes; frame 47 also passes, as rounding may cost one frame; frame 45 is
    // too early and frame 48 too late. The small tolerance absorbs float error.
    EXPECT_GT(elapsed, 1.5f - 1e-4f);
    EXPECT_LE(elapsed - static_cast<float>(kFrame), 1.5f + 1e-4f);
    EXPECT_EQ(Navigation()->GetCurrentArea(), mess);
    EXPECT_FALSE(Navigation()->IsInTransition());

    // A second press of the same area skips: the screen shows on the next frame.
    BattleStationArea* difficulty = Area("Difficulty");
    Navigation()->GoToArea(difficulty);
    runtime->Step(kFrame);
    // One frame into a full move the screen must still be hidden, which shows that it is the
    // second press that brings it up on the next frame.
    EXPECT_FALSE(Showing(*difficulty));
    Navigation()->GoToArea(difficulty);
    runtime->Step(kFrame);
    EXPECT_TRUE(Showing(*difficulty));
    EXPECT_EQ(Navigation()->GetCurrentArea(), difficulty);
}

// Follows the sound of a single move: one start, one stop, one swoosh, and a speed that rises
// above zero and comes back to it.
TEST_F(HomeBase, TheCameraWhooshStartsAndStopsOnceAMoveAndItsSpeedIsSetEveryFrame) {
    OpenBase();
    PlayCutscene();
    Seconds(1.0f);
    // Drops the events of the opening move, so that the counts below belong to this move alone.
    audio.ClearPostedEvents();
    Navigation()->GoToArea(Area("MessHall"));
    float fastest = 0.0f;
    // Sixty frames are two seconds, longer than a move, so both the start and the stop fall inside
    // the loop. The highest speed is kept because the last value is back at zero.
    for (int frame = 0; frame < 60; ++frame) {
        runtime->Step(kFrame);
        // The fallback of -1 lies outside the expected range, so a parameter that was never set
        // can't be taken for a real zero.
        fastest = std::max(fastest, audio.GetGlobalParameter("CAMERA_SPEED", -1.0f));
    }
    EXPECT_EQ(Posted("BATTLESTATION_CAMERA_START"), 1);
    EXPECT_EQ(Posted("BATTLESTATION_CAMERA_STOP"), 1);
    EXPECT_GT(fastest, 0.0f);
    EXPECT_LE(fastest, 1.0f);
    EXPECT_EQ(audio.GetGlobalParameter("CAMERA_SPEED", -1.0f), 0.0f);
    // Halfway from the briefing room to the mess hall the camera passes a swoosh mark, once.
    EXPECT_EQ(Posted("BATTLESTATION_CAMERA_SWOOSH"), 1);
    audio.ClearPostedEvents();
    Seconds(2.0f);
    EXPECT_EQ(Posted("BATTLESTATION_CAMERA_SWOOSH"), 0) << "a camera at rest passes nothing";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A move to another area marks its bar button as the pad's default and swells the hub's ambience,
// which holds and then settles; a press of the area already shown leaves both alone.
TEST_F(HomeBase, AMoveMarksItsButtonForThePadAndSwellsTheAmbienceWhichThenSettles) {
    OpenBase();
    PlayCutscene();
    Seconds(12.0f);  // whatever the start's move raised has settled
    const char* ambience = "BATTLESTATION_AMBIENCE";
    // The ambience has to start from zero, or the jump to 1 below would prove nothing.
    ASSERT_EQ(audio.GetGlobalParameter(ambience, -1.0f), 0.0f);
    BattleStationArea* mess = Area("MessHall");
    Navigation()->GoToArea(mess);
    // The value is read before any step, so it is GoToArea() itself that raises it.
    EXPECT_EQ(audio.GetGlobalParameter(ambience, -1.0f), 1.0f);
    runtime->Step(kFrame);
    for (BattleStationArea* area : Navigation()->GetBarAreas()) {
        const TwoStateButton* button = Navigation()->GetButtonFor(area);
        ASSERT_NE(button, nullptr);
        // Comparing with area == mess also checks that the other buttons on the bar are not the
        // default.
        EXPECT_EQ(button->IsDefault(), area == mess) << area->GetGameObject().GetName();
    }
    // The readings fall about 3, 6 and 12 seconds after the press: still at full, part of the way
    // down, and back at zero.
    Seconds(3.0f);
    EXPECT_EQ(audio.GetGlobalParameter(ambience, -1.0f), 1.0f) << "held";
    Seconds(3.0f);
    const float settling = audio.GetGlobalParameter(ambience, -1.0f);
    EXPECT_GT(settling, 0.0f);
    EXPECT_LT(settling, 1.0f);
    Seconds(6.0f);
    EXPECT_EQ(audio.GetGlobalParameter(ambience, -1.0f), 0.0f) << "settled";
    Navigation()->GoToArea(mess);
    EXPECT_EQ(audio.GetGlobalParameter(ambience, -1.0f), 0.0f) << "the area already shown";
}

// Takes a member out of the save and puts the same one back, checking the start area, the badge
// and the spawned characters on both sides of the change.
TEST_F(HomeBase, AShortCrewStartsAtRecruitmentWithTheMajorBadgeAndARecruitGetsOneNewCharacter) {
    OpenBase();
    PlayCutscene();
    SaveData* save = campaign_context::CurrentSave();
    // RemoveCrewMember() hands over ownership, so gone keeps the member alive until it is moved
    // back into the save below.
    std::unique_ptr<CrewMemberData> gone = save->RemoveCrewMember(save->GetAllCrew().back().get());
    BattleStationCrewSpawner* spawner = BattleStationCrewSpawner::Instance();
    // The spawner is brought into line with the save by Refresh(); changing the crew list is not
    // enough.
    spawner->Refresh();
    ASSERT_EQ(spawner->GetAllCrew().size(), 3u);
    // Remembers the avatars by address. The pointers are only compared later, never dereferenced.
    std::vector<CharacterAvatar*> before;
    for (const auto& link : spawner->GetAllCrew()) before.push_back(link.m_spawnedAvatar.Get());

    Navigation()->Refresh();
    // With three members the normal start leads to recruitment, where the full crew of four led to
    // the briefing room.
    Flow()->StartNormal();
    Seconds(2.0f);
    BattleStationArea* recruitment = Area("Recruitment");
    EXPECT_EQ(Navigation()->GetCurrentArea(), recruitment);
    const AlertNotificationDisplay* badge =
        Navigation()->GetButtonFor(recruitment)->GetGameObject().GetComponentInChildren<AlertNotificationDisplay>(true);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->IsShowing());
    EXPECT_EQ(badge->GetSpriteIndex(), 1);

    // The recruit joins: one new character, the others kept.
    save->AddCrewMember(std::move(gone));
    spawner->Refresh();
    ASSERT_EQ(spawner->GetAllCrew().size(), 4u);
    int kept = 0;
    for (const auto& link : spawner->GetAllCrew())
        kept += std::count(before.begin(), before.end(), link.m_spawnedAvatar.Get()) > 0 ? 1 : 0;
    // Three of the four avatars are the same objects as before, so the refresh added one and did
    // not rebuild the others.
    EXPECT_EQ(kept, 3);
    // One frame is enough for the badge to go out; the navigation is not refreshed in between.
    runtime->Step(kFrame);
    EXPECT_FALSE(badge->IsShowing());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Separates the two questions the navigation answers: whether an area is unlocked, which follows
// the research at once, and whether it is on the bar, which is settled at Refresh().
TEST_F(HomeBase, TheForceFlagListsLockedAreasAndResearchUnlocksThemAtTheNextRefresh) {
    OpenBase();
    PlayCutscene();
    Navigation()->m_bshouldForceScreenUnlocks = true;
    Navigation()->Refresh();
    EXPECT_EQ(BarNames().size(), 7u);
    // Clearing the flag does not shorten the bar by itself; the seven entries stay until the next
    // Refresh().
    Navigation()->m_bshouldForceScreenUnlocks = false;
    campaign_context::CurrentSave()->ModifyResearch(40);
    EXPECT_TRUE(Area("Training")->IsUnlocked());
    EXPECT_EQ(BarNames().size(), 7u);  // the bar changes only when rebuilt
    Navigation()->Refresh();
    // Six of the seven areas remain: the five of a fresh campaign plus the training room in its
    // place before the ship upgrades. The one left out is still locked at this much research.
    EXPECT_EQ(BarNames(), (std::vector<std::string>{"MessHall", "Briefing", "Recruitment", "Training", "ShipUpgrades",
                                                    "Difficulty"}));
}

// The same save is used in two game modes, and the completion mission is looked up again after the
// switch because it belongs to the current mode.
TEST_F(HomeBase, ACompleteCampaignShowsTheSolarSystemInTheMainModeAndAlphaCentauriInOthers) {
    OpenBase();
    PlayCutscene();
    SaveData* save = campaign_context::CurrentSave();
    save->AddMissionCompleted(campaign_context::CurrentMode()->GetCompletionMission());
    // A mission complete: the slot's road starts normally, without a cutscene.
    Flow()->SetEnvironment(AreaData::CampaignArea::DeepSpace);
    // Another environment was set just before, so finding the solar system afterwards shows that
    // OpenFromSlot() chose it and that it was not simply left over.
    Flow()->OpenFromSlot();
    EXPECT_EQ(Flow()->GetCutscene(), nullptr);
    EXPECT_EQ(Flow()->GetActiveEnvironment()->GetGameObject().GetName(), "SolarSystem");
    CurrentGameState::Instance()->SetGameMode("GameMode_DLC1");
    ASSERT_NE(campaign_context::CurrentMode(), nullptr);
    save->AddMissionCompleted(campaign_context::CurrentMode()->GetCompletionMission());
    Flow()->SetEnvironmentFromNextMission();
    EXPECT_EQ(Flow()->GetActiveEnvironment()->GetGameObject().GetName(), "AlphaCentauri");
    // The environments are switched by activating one object and deactivating the other, so both
    // are checked.
    EXPECT_TRUE(Flow()->m_alphaCentauriEnvironment->GetGameObject().GetActiveSelf());
    EXPECT_FALSE(Flow()->m_solarSystemEnvironment->GetGameObject().GetActiveSelf());
}

// The request is accepted at first and fails only while frames are stepped, so the test waits for
// the message instead of expecting an error from RequestBase().
TEST_F(HomeBase, AnEmptySlotOpensNothingAndSaysWhichSlotAndFile) {
    ASSERT_EQ(RequestBase(2, failure), std::nullopt);
    for (int frame = 0; frame < 30 * 60 && failure->empty(); ++frame) runtime->Step(kFrame);
    EXPECT_NE(failure->find("slot 2"), std::string::npos) << *failure;
    EXPECT_NE(failure->find("Veltranix_Main_2.dat"), std::string::npos) << *failure;
    // The failure also asks the application to quit, and the base scene never comes up, so Flow()
    // stays null.
    EXPECT_TRUE(runtime->IsQuitRequested());
    EXPECT_EQ(Flow(), nullptr);
}

}  // namespace
