// The hazard run (C02_M08) as shipped: the area on its way meets a meteor shower, an ion or a
// neutrino storm or a radioactive comet as the ship arrives, each seed its own; the target area
// holds the black hole and a radiation cloud. Each test picks the seed that brings its hazard,
// flies one jump and shortens the hazard's own waits so the point comes within seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishHyperSpace.h"
#include "game/frontend/sky/SkyboxFader.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/hazards/BlackHoleGravitation.h"
#include "game/missions/hazards/RadiationAudioController.h"
#include "game/missions/hazards/RadiationSource.h"
#include "game/missions/hazards/RadioactiveComet.h"
#include "game/missions/hazards/RandomEventIonOrNeutrino.h"
#include "game/missions/hazards/RandomEventMeteorShower.h"
#include "game/missions/hazards/SetActiveAtPlayerDistance.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionDataTemplate.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/systems/ShipSystemHealth.h"

namespace {

// The tests go through ArriveAt, which asks SeedMeeting for a seed, starts the mission with it and
// fills in the area manager pointer that is null until then. ArriveAt asserts inside a helper,
// which ends only the helper, so each call is wrapped in ASSERT_NO_FATAL_FAILURE to end the test
// as well.
class MissionSpaceHazards : public HeadlessMissionFixture {
protected:
    MissionSpaceHazards() : HeadlessMissionFixture("veltranix-mission-space-hazards") {}

    // The first seed whose way to the target meets `contents` (a generated area contents name).
    int SeedMeeting(const std::string& contents) {
        // Generates the mission for seeds 0 to 199 and looks at the spawns of each. The result is
        // -1 both when the template doesn't load and when no seed fits. It relies on the mission
        // started later with this seed generating the same spawns.
        auto* generator = content.Load<MissionDataTemplate>("missions/MissionDataTemplate_C02_M08.json");
        if (!generator) return -1;
        for (int seed = 0; seed < 200; ++seed) {
            std::unique_ptr<MissionDataDynamic> md = generator->GenerateDynamic(seed);
            if (!md) continue;
            // The slash and the extension make the whole file name count: looking for
            // IonStormSector finds a path ending in /IonStormSector.json but not one ending in
            // /OldIonStormSector.json.
            for (const auto& spawn : md->GetSpawnSetUps())
                if (spawn.m_prefabSoftReference.find("/" + contents + ".json") != std::string::npos) return seed;
        }
        return -1;
    }
    // The hazard run with the seed that brings `contents`, flown one jump to the area holding it.
    void ArriveAt(const std::string& contents, const std::string& areaPath) {
        const int seed = SeedMeeting(contents);
        ASSERT_GE(seed, 0) << "some seed brings " << contents;
        ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M08", seed));
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        areas = AreaManager::Instance();
        AreaData* area = content.Load<AreaData>(areaPath);
        ASSERT_NE(area, nullptr);
        auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        // Ends the jump in the chosen area directly, so a test doesn't depend on the route the
        // mission would take.
        flight->AddInstruction(std::make_shared<PlayerShipMotionInstructionFinishHyperSpace>(ship, area), true);
        // At most 300 frames are run, so a jump that never arrives fails the assertion below
        // instead of hanging.
        for (int frame = 0; frame < 30 * 10 && areas->GetCurrentArea() != area; ++frame) runtime.Step(kFrame);
        ASSERT_EQ(areas->GetCurrentArea(), area);
        // Gives the new area one more frame before a test starts looking for its hazard.
        runtime.Step(kFrame);
    }
    // Compares addresses, so it tells whether this very alert is active, not one that merely looks
    // the same.
    static bool Registered(const EventAlertController::ActiveEventAlert* alert) {
        const auto& list = EventAlertController::Instance()->GetActiveAlerts();
        return std::find(list.begin(), list.end(), alert) != list.end();
    }
    // Counts exact name matches among the events posted since the log was last cleared. Tests that
    // expect exactly one event clear the log first; the others ask for at least one.
    int Posted(const std::string& name) const {
        const auto posted = audio.GetPostedEventNames();
        return static_cast<int>(std::count(posted.begin(), posted.end(), name));
    }

    AreaManager* areas = nullptr;
};

TEST_F(MissionSpaceHazards, AMeteorShowerWarnsTintsTheSkyAndFiresRealMeteorsAtItsHeight) {
    ASSERT_NO_FATAL_FAILURE(ArriveAt("MeteorShowerSector", "sector/areas/KesslerDrift.json"));
    auto* shower = runtime.FindObjectOfType<RandomEventMeteorShower>();
    ASSERT_NE(shower, nullptr) << "the shower turns up on arrival";
    ASSERT_GE(shower->GetNumberOfShowers(), 1);
    ASSERT_LE(shower->GetNumberOfShowers(), 2);
    SkyboxFader* fader = SkyboxFader::Instance();
    ASSERT_NE(fader, nullptr);
    EXPECT_GE(fader->GetFaderCount(), 1u) << "its sky contribution is mixed";
    EXPECT_TRUE(Registered(shower->GetIncomingAlert())) << "the warning counts down";

    // A short warning and a shower of 8 s: real meteors fly in its middle seconds.
    shower->SetNextShower(1.0f, 8.0f);
    audio.ClearPostedEvents();
    Seconds(1.5f);
    EXPECT_TRUE(shower->IsShowering());
    EXPECT_FALSE(Registered(shower->GetIncomingAlert()));
    EXPECT_TRUE(Registered(shower->GetShowerAlert()));
    EXPECT_EQ(Posted(RandomEventMeteorShower::c_startEvent), 1);
    Seconds(3.5f);
    // The tint is compared with the shower's own maximum, so the check follows the content: a
    // maximum alpha of 0.5 asks for more than 0.15 here.
    EXPECT_GT(shower->GetSkyboxFader().m_colorTarget.a, 0.3f * shower->m_maxAlphaSkyboxColor);
    EXPECT_LT(shower->GetSkyboxFader().m_fogDistanceMultiplier, 0.9f);
    EXPECT_GE(shower->GetMeteorsFired(), 1) << "real meteors come at full strength";
    EXPECT_GE(ShipProjectileBatch::Instance()->GetActiveCount(), 1) << "they ride the projectiles' rays";

    // The shower ends: no tint, the sound stops, the next warning or the end follows.
    Seconds(4.5f);
    // The tint must be gone completely half a second after the shower's end, not just fading.
    EXPECT_FLOAT_EQ(shower->GetSkyboxFader().m_colorTarget.a, 0.0f);
    EXPECT_GE(Posted(RandomEventMeteorShower::c_stopEvent), 1);
    EXPECT_FALSE(Registered(shower->GetShowerAlert()));
    // The message reads the first error, which would be invalid on an empty list. That is fine
    // here because the streamed part is evaluated only when the expectation fails.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionSpaceHazards, AnIonBurstKnocksOutTheReactorAndEveryShipForItsLengthLessTheFlare) {
    ASSERT_NO_FATAL_FAILURE(ArriveAt("IonStormSector", "sector/areas/KesslerDrift.json"));
    auto* storm = runtime.FindObjectOfType<RandomEventIonOrNeutrino>();
    ASSERT_NE(storm, nullptr);
    ASSERT_EQ(storm->m_stormType, RandomEventIonOrNeutrino::StormType::Ion);
    EXPECT_GE(Posted("ION_STORM_LOOP_START"), 1);
    EXPECT_TRUE(Registered(storm->GetPassiveAlert())) << "the storm is there, no burst near yet";

    // One second is already inside the 20 s warning range, so a single frame is enough to swap the
    // passive alert for the incoming one.
    storm->SetBurstTimeCountdown(1.0f);
    runtime.Step(kFrame);
    EXPECT_TRUE(Registered(storm->GetIncomingAlert())) << "a burst within 20 s is counted down";
    EXPECT_FALSE(Registered(storm->GetPassiveAlert()));
    audio.ClearPostedEvents();
    // Runs about 0.2 s past the start of the burst, far enough for its alert and sound but still
    // within the flare.
    Seconds(1.2f);
    ASSERT_EQ(storm->GetState(), RandomEventIonOrNeutrino::State::Burst);
    EXPECT_TRUE(Registered(storm->GetActiveAlert()));
    EXPECT_EQ(Posted("ION_STORM_BURST"), 1);
    // Brings the burst to about 2.3 s, just past its 2 s flare, which is when the knock-out has
    // begun.
    Seconds(2.1f);
    // The knock-out fills what the flare leaves of the burst: an event of 12 s would give 10 s.
    const float knockOut = storm->m_eventDuration - 2.0f;
    EXPECT_TRUE(storm->IsReactorDisabled());
    EXPECT_TRUE(ship->GetShipReactor()->IsKnockedOutFromEMP());
    TargetIdentifier* player = TargetManager::Instance()->GetPlayerShip();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->IsDisabledFromEMP());
    // About 0.3 s of the knock-out has already run by now, which the tolerance of 0.5 takes in.
    EXPECT_NEAR(player->GetEMPCountdown(), knockOut, 0.5f);
    // Waiting the full length from here ends about 0.3 s after the knock-out does, so the storm
    // should be passive again.
    Seconds(knockOut);
    EXPECT_FALSE(storm->IsReactorDisabled());
    EXPECT_EQ(storm->GetState(), RandomEventIonOrNeutrino::State::Passive) << "the next burst is a delay away";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionSpaceHazards, ANeutrinoBurstOnAShipWithoutConduitsStillWrecksAMajorSystem) {
    ASSERT_NO_FATAL_FAILURE(ArriveAt("NeutrinoStormSector", "sector/areas/KesslerDrift.json"));
    auto* storm = runtime.FindObjectOfType<RandomEventIonOrNeutrino>();
    ASSERT_NE(storm, nullptr);
    ASSERT_EQ(storm->m_stormType, RandomEventIonOrNeutrino::StormType::Neutrino);
    // With no conduits to begin with, the loop below would do nothing and the test would not show
    // what it claims.
    ASSERT_FALSE(ship->GetAllPowerConduits().empty());
    // Takes away every conduit the burst could strike, which leaves the major systems as its
    // targets.
    for (const auto& conduit : ship->GetAllPowerConduits()) conduit->ForceDestroy();
    // Counts how many of the three systems are destroyed. A system the ship doesn't have counts as
    // intact.
    auto destroyedSystems = [this] {
        int count = 0;
        for (ShipSystemHealth* system : {ship->GetOxygenSystem(), ship->GetLeftEngine(), ship->GetRightEngine()})
            count += system && system->IsDestroyed();
        return count;
    };
    // Starting from zero means that a wreck found later comes from the burst and not from the
    // conduits' destruction.
    ASSERT_EQ(destroyedSystems(), 0);

    // The burst comes after 0.5 s and the wait below is 3 s, which leaves it about 2.5 s to do its
    // damage.
    storm->SetBurstTimeCountdown(0.5f);
    audio.ClearPostedEvents();
    Seconds(3.0f);
    EXPECT_EQ(Posted("NEUTRINO_STORM_BURST"), 1);
    EXPECT_EQ(storm->GetBurstCount(), 1);
    // One of five systems: the three counted here, the shield recharger or the gravity generator.
    int wrecked = destroyedSystems();
    // The recharger and the gravity generator are reached through their own components, so they
    // are added separately, each only if the ship has one.
    if (const auto* shields = ship->GetShieldRecharger()) wrecked += shields->GetSystemHealth()->IsDestroyed();
    if (const auto* gravity = ship->GetGravityGenerator()) wrecked += gravity->GetSystemHealth()->IsDestroyed();
    // Exactly one: none would mean the burst was wasted, two or more that it struck too widely.
    EXPECT_EQ(wrecked, 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionSpaceHazards, ARadioactiveCometWarnsIrradiatesTheCrewAndStopsItsSoundBeforeItLeaves) {
    ASSERT_NO_FATAL_FAILURE(ArriveAt("CometSector", "sector/areas/KesslerDrift.json"));
    auto* comet = runtime.FindObjectOfType<RadioactiveComet>();
    ASSERT_NE(comet, nullptr);
    // The comet destroys itself during the test, so it is watched through a handle that turns
    // false when that happens.
    engine::Handle<engine::GameObject> cometObject = &comet->GetGameObject();
    EXPECT_TRUE(Registered(comet->GetAlert()));
    EXPECT_GE(Posted("RADIOACTIVE_COMET_START"), 1);

    // The crew's intake is heard once the sound's first wait is over.
    Seconds(5.0f);
    EXPECT_GT(comet->GetSkyboxFader().m_colorTarget.a, 0.0f);
    // Either of the two intake events will do, since which one is posted isn't what is being
    // tested.
    EXPECT_GE(Posted(RadiationAudioController::c_upEvent) + Posted(RadiationAudioController::c_upHighEvent), 1);
    EXPECT_GT(free->GetHealthState()->GetRadiationDamage(), 0.0f);

    // Cut short to 16 s more: the sound is told to stop 15 s before the end, then the comet goes.
    comet->m_duration = comet->GetTime() + 16.0f;
    audio.ClearPostedEvents();
    // With 16 s left, the mark of 15 s before the end is crossed after 1 s, so this check comes
    // half a second after it, while the comet is still there.
    Seconds(1.5f);
    EXPECT_EQ(Posted("RADIOACTIVE_COMET_STOP"), 1);
    EXPECT_FALSE(comet->IsAudioPlaying());
    // Together with the 1.5 s above this makes 16.5 s, half a second past the end.
    Seconds(15.0f);
    EXPECT_FALSE(cometObject) << "the comet destroys itself at the end";
    // The log was not cleared in between, so the count of one covers the whole departure.
    EXPECT_EQ(Posted("RADIOACTIVE_COMET_STOP_FAST"), 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionSpaceHazards, TheTargetHoldsTheBlackHoleAndARadiationCloudThatIrradiatesOnlyWithin) {
    // The seed only decides what waits on the way, which plays no part here; the jump goes
    // straight to the target area.
    ASSERT_NO_FATAL_FAILURE(ArriveAt("MeteorShowerSector", "sector/areas/HalcyonGap.json"));
    AreaInformation* info = areas->GetCurrentAreaInformation();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->GetGravitationalAnomaly(), nullptr);
    EXPECT_NE(info->GetGravitationalAnomaly()->GetComponent<BlackHoleGravitation>(), nullptr);
    auto* cloud = runtime.FindObjectOfType<RadiationSource>();
    ASSERT_NE(cloud, nullptr);
    auto* band = runtime.FindObjectOfType<SetActiveAtPlayerDistance>();
    ASSERT_NE(band, nullptr);
    // With a single object in the band, the front one is sure to be the glow that is checked
    // below.
    ASSERT_EQ(band->m_objects.size(), 1u);
    SetActiveWrapper* glow = band->m_objects.front().Get();
    ASSERT_NE(glow, nullptr);

    // Far out, the cloud shows nothing (once the ship is out of its jump).
    Seconds(3.0f);
    // The parent is moved rather than the cloud, so that everything placed under it moves along.
    engine::Transform& root = *cloud->GetTransform().GetParent();
    // A reference to the live transform, so each read below gives the ship's current position even
    // if it has moved during the waits.
    const engine::Transform& shipAt = TargetManager::Instance()->GetPlayerShip()->GetMainTransform();
    root.SetPosition(shipAt.GetPosition() + engine::Vector3{0, 0, 3000});
    Seconds(1.0f);
    EXPECT_FALSE(glow->IsActive());
    // Nobody may be counted as affected once the cloud is 3000 away and a second has passed.
    EXPECT_EQ(cloud->GetAffectedCount(), 0u);
    // Checks the time since the last dose, not the total, because the crew may have been
    // irradiated before the cloud was moved. After a 1 s wait, more than 0.9 s means no dose since
    // then, with 0.1 s to spare.
    for (const auto& member : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
        EXPECT_GT(member->GetHealthState()->GetTimeSinceRadiationDamage(), 0.9f) << "nobody irradiated out here";

    // Over the ship, the glow is up and everyone inside is irradiated.
    root.SetPosition(shipAt.GetPosition());
    Seconds(1.0f);
    EXPECT_TRUE(glow->IsActive());
    EXPECT_TRUE(cloud->AreParticlesEnabled());
    const auto& crew = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew();
    for (const auto& member : crew)
        EXPECT_GT(member->GetHealthState()->GetRadiationDamage(), 0.0f) << "irradiated through its trigger";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
