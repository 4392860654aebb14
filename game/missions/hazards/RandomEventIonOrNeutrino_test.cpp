/*
 * Runs the storm inside a small engine runtime and checks its alerts, its EMP timing, its content
 * check and its choice of enemies. A test adds a storm, moves the countdown to the moment it
 * needs, then either calls Tick once or steps the whole runtime so that the burst routine runs
 * too. The fixture adds no player ship systems, so the checks rest on the targets and on the
 * storm's own state.
 */
#include "game/missions/hazards/RandomEventIonOrNeutrino.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/frame/core/UpdateList.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class RandomEventIonOrNeutrinoTest : public ::testing::Test {
protected:
    // The player target gets its team before it is registered; the ion test then expects the burst
    // to reach it with the player's team.
    RandomEventIonOrNeutrinoTest() {
        runtime.CreateScene("InGameMission");
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        runtime.CreateGameObject("Strip")->AddComponent<EventAlertController>();
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        player = runtime.CreateGameObject("Player")->AddComponent<TargetIdentifier>();
        player->m_targetType = TargetIdentifier::TargetType::PlayerTeam;
        targets->RegisterPlayerShip(player);
    }
    // The AI sits on the same object as the target, where the search from the target up through
    // its parents finds it.
    TargetIdentifier* AddEnemy() {
        engine::GameObject* ship = runtime.CreateGameObject("Enemy");
        auto* target = ship->AddComponent<TargetIdentifier>();
        target->m_targetType = TargetIdentifier::TargetType::EnemyTeam;
        ship->AddComponent<NonPlayerShipStandardAIPlaylist>();
        targets->RegisterTarget(target);
        return target;
    }
    // The object is switched off while the fields are filled, because OnEnable reads the storm
    // type and draws the first delay. Added to an active object, the storm would start with the
    // default fields.
    RandomEventIonOrNeutrino* AddStorm(RandomEventIonOrNeutrino::StormType type, float duration) {
        engine::GameObject* object = runtime.CreateGameObject("Storm");
        object->SetActive(false);
        auto* storm = object->AddComponent<RandomEventIonOrNeutrino>();
        storm->m_stormType = type;
        storm->m_eventDuration = duration;
        // Equal bounds fix the delay at 30 s whatever the random source gives, so no second burst
        // falls inside a test.
        storm->m_eventDelayMin = storm->m_eventDelayMax = 30.0f;
        storm->m_incomingBurstName = "event_ion_storm_incoming";
        storm->m_burstActiveName = "event_ion_storm_burst";
        storm->m_generalPresenceName = "event_ion_storm_present";
        object->SetActive(true);
        return storm;
    }
    // Counts whole frames at 30 a second: 1 s is 30 steps.
    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30); ++frame) runtime.Step(kFrame);
    }

    engine::Runtime runtime;
    TargetManager* targets = nullptr;
    TargetIdentifier* player = nullptr;
};

TEST_F(RandomEventIonOrNeutrinoTest, ACountdownStartingBelowTwentySecondsShowsTheIncomingAlertFromTheFirstFrame) {
    RandomEventIonOrNeutrino* storm = AddStorm(RandomEventIonOrNeutrino::StormType::Ion, 8.0f);
    // Set after the storm is enabled, as enabling it draws the 30 s delay over any earlier value.
    storm->SetBurstTimeCountdown(15.0f);
    storm->Tick(kFrame);
    EXPECT_TRUE(storm->GetIncomingAlert()->IsRegistered());
    EXPECT_FALSE(storm->GetPassiveAlert()->IsRegistered());
    // The alert takes the countdown before the frame is subtracted, so it reads the full 15 s, and
    // 15 / 20 gives the progress of 0.75.
    EXPECT_NEAR(storm->GetIncomingAlert()->m_timer, 15.0f, 1e-4f);
    EXPECT_NEAR(storm->GetIncomingAlert()->m_progress, 0.75f, 1e-4f);
    // The sky fades in over 3 s.
    EXPECT_NEAR(storm->GetSkyboxFader().m_fogColorLerp, kFrame / 3.0f, 1e-4f);
}

TEST_F(RandomEventIonOrNeutrinoTest, AnIonBurstDisablesBothTeamsForItsLengthLessTheFlare) {
    TargetIdentifier* enemy = AddEnemy();
    RandomEventIonOrNeutrino* storm = AddStorm(RandomEventIonOrNeutrino::StormType::Ion, 8.0f);
    // From zero the first step takes the countdown below zero and starts the burst.
    storm->SetBurstTimeCountdown(0.0f);
    Seconds(1.0f);
    ASSERT_EQ(storm->GetState(), RandomEventIonOrNeutrino::State::Burst);
    EXPECT_FALSE(player->IsDisabledFromEMP()) << "the flare comes first";
    // Now 2.2 s in, about 0.2 s past the flare: the 6 s knock-out has lost that much, which the
    // tolerance of 0.3 allows for.
    Seconds(1.2f);
    for (TargetIdentifier* target : {enemy, player}) {
        EXPECT_TRUE(target->IsDisabledFromEMP());
        EXPECT_NEAR(target->GetEMPCountdown(), 6.0f, 0.3f);
    }
    EXPECT_TRUE(storm->IsReactorDisabled());
    // Brings the total to 8.4 s, past the 2 s flare and the 6 s knock-out.
    Seconds(6.2f);
    EXPECT_FALSE(storm->IsReactorDisabled());
    EXPECT_FALSE(player->IsDisabledFromEMP());
}

TEST_F(RandomEventIonOrNeutrinoTest, ABurstNoLongerThanItsFlareIsAContentErrorAndKnocksNothingOut) {
    RandomEventIonOrNeutrino* storm = AddStorm(RandomEventIonOrNeutrino::StormType::Ion, 2.0f);
    std::vector<std::string> problems;
    storm->CheckContent(problems);
    EXPECT_EQ(problems, std::vector<std::string>{"m_eventDuration: must be above 2 s"});
    storm->SetBurstTimeCountdown(0.0f);
    // Long enough for the routine to pass its flare and reach the early exit.
    Seconds(3.0f);
    EXPECT_EQ(storm->GetBurstCount(), 1);
    EXPECT_FALSE(player->IsDisabledFromEMP());
    EXPECT_FALSE(storm->IsReactorDisabled());
}

TEST_F(RandomEventIonOrNeutrinoTest, DestroyingTwoRandomEnemiesWithOneThereDestroysThatOne) {
    TargetIdentifier* enemy = AddEnemy();
    RandomEventIonOrNeutrino* storm = AddStorm(RandomEventIonOrNeutrino::StormType::Neutrino, 5.0f);
    // Called directly, so the one in four chance of a real burst plays no part.
    storm->DestroyRandomEnemies(2);
    EXPECT_TRUE(enemy->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>()->IsDestroyed());
    // Two of three: two different ones.
    TargetIdentifier* second = AddEnemy();
    TargetIdentifier* third = AddEnemy();
    // With the first enemy off the list, only the two new ones can be picked.
    targets->RemoveTarget(enemy);
    storm->DestroyRandomEnemies(2);
    int destroyed = 0;
    for (TargetIdentifier* t : {second, third})
        destroyed += t->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>()->IsDestroyed();
    // Picking the same enemy twice would leave this at 1.
    EXPECT_EQ(destroyed, 2);
}

}  // namespace
