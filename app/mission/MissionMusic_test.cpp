// The shipped mission's soundtrack: it opens on its ambient music, a boarder aboard brings the
// boarders' music through the mission's answer to the crew, and the player's volume options
// reach the mix buses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/frontend/audio/MusicSelection.h"
#include "game/frontend/audio/MusicSelectionRules.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using Strings = std::vector<std::string>;

class MissionMusic : public HeadlessMissionFixture {
protected:
    MissionMusic() : HeadlessMissionFixture("veltranix-mission-music") {}

    // Steps until the named selection is the current music, for at most `seconds`.
    bool PlaysWithin(const std::string& selection, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) {
            const MusicSelection* current = MusicSelectionRules::Instance()->GetCurrentlyPlaying();
            if (current && current->GetName() == selection) return true;
            runtime.Step(kFrame);
        }
        return false;
    }
    // Whether `first` was posted with `second` right after it.
    bool PostedInOrder(const std::string& first, const std::string& second) const {
        const Strings names = audio.GetPostedEventNames();
        for (size_t i = 0; i + 1 < names.size(); ++i)
            if (names[i] == first && names[i + 1] == second) return true;
        return false;
    }
};

TEST_F(MissionMusic, ABoarderAboardBringsTheBoardersMusicUntilItIsGone) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    MusicSelectionRules* music = MusicSelectionRules::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(PlaysWithin("AmbientStandard", 10.0f));
    EXPECT_TRUE(PostedInOrder("STOP_MUSIC_FAST", "MUSIC_AMBIENT_STANDARD"));

    audio.ClearPostedEvents();
    engine::GameObject* android = content.Instantiate(
        *content.Load<engine::Template>("templates/boarders/AndroidBoarder.json"), &ship->GetGameObject());
    android->SetActive(true);
    runtime.Step(kFrame);
    EXPECT_EQ(music->GetTriggerCount("Boarders"), 1);
    // After the ambient's minimum play time and the new pick's stable wait.
    ASSERT_TRUE(PlaysWithin("Boarders", 20.0f));
    EXPECT_TRUE(PostedInOrder("STOP_MUSIC_FAST", "MUSIC_IMMINENT_DANGER"));

    audio.ClearPostedEvents();
    runtime.Destroy(android);
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_EQ(music->GetTriggerCount("Boarders"), 0);
    const Strings stopped = audio.GetPostedEventNames();
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), "STOP_MUSIC"), stopped.end());
    ASSERT_TRUE(PlaysWithin("AmbientStandard", 5.0f));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The ship's systems reach the music through their own interface: the reactor's critical music
// cuts in at once, and the ship's loss ends the music's choices.
TEST_F(MissionMusic, TheShipsReactorMusicCutsInAndItsLossEndsTheChoices) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_TRUE(PlaysWithin("AmbientStandard", 10.0f));
    ShipInteriorServices::Get().SetMusicTrigger("ReactorCritical", true);
    ASSERT_TRUE(PlaysWithin("ReactorCritical", 2 * kFrame));
    EXPECT_TRUE(PostedInOrder("STOP_MUSIC_FAST", "MUSIC_REACTOR_CRITICAL"));

    ShipInteriorServices::Get().EndMusicSelection();
    ShipInteriorServices::Get().SetMusicTrigger("ReactorCritical", false);
    audio.ClearPostedEvents();
    Seconds(5.0f);
    const Strings after = audio.GetPostedEventNames();
    EXPECT_EQ(std::count(after.begin(), after.end(), "STOP_MUSIC"), 0) << "nothing stops after the end";
    EXPECT_EQ(MusicSelectionRules::Instance()->GetCurrentlyPlaying()->GetName(), "ReactorCritical");
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The shipped reactor names its own music: going sub-critical brings the sub-critical music, and
// its countdown running out swaps it for the critical one.
TEST_F(MissionMusic, TheShippedReactorBringsItsCountdownMusic) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    MusicSelectionRules* music = MusicSelectionRules::Instance();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(PlaysWithin("AmbientStandard", 10.0f));
    ASSERT_NE(ship->GetShipReactor(), nullptr);
    ShipSystemHealthReactor* reactor = ship->GetShipReactor()->m_shipReactorHealth.Get();
    ASSERT_NE(reactor, nullptr);
    reactor->GoSubCritical();
    ASSERT_EQ(reactor->GetCurrentState(), ShipSystemHealthReactor::CurrentState::SubCritical);
    EXPECT_EQ(music->GetTriggerCount("ReactorSubcritical"), 1);
    EXPECT_TRUE(PlaysWithin("ReactorSubcritical", 20.0f));

    reactor->SkipCountdown();
    runtime.Step(kFrame);
    ASSERT_EQ(reactor->GetCurrentState(), ShipSystemHealthReactor::CurrentState::Critical);
    EXPECT_EQ(music->GetTriggerCount("ReactorSubcritical"), 0);
    EXPECT_EQ(music->GetTriggerCount("ReactorCritical"), 1);
    EXPECT_TRUE(PlaysWithin("ReactorCritical", 20.0f));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionMusic, TheVolumeOptionsScaleTheirBuses) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    SystemData* options = SaveTypeAccess::CurrentSystemData(true);
    ASSERT_NE(options, nullptr);
    options->SetMusicVolume(0.25f);
    options->SetSFXVolume(0.64f);
    options->SetCrewSFXVolume(1.0f);
    runtime.Step(kFrame);
    EXPECT_FLOAT_EQ(audio.GetBusVolume("Music"), 0.125f);
    EXPECT_FLOAT_EQ(audio.GetBusVolume("SFX"), 0.512f);
    EXPECT_FLOAT_EQ(audio.GetBusVolume("SFXCrew"), 1.0f);
    options->SetMusic(false);
    runtime.Step(kFrame);
    EXPECT_EQ(audio.GetBusVolume("Music"), 0.0f);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
