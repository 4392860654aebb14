/*
 * Checks how a station is reserved, occupied and freed, how a hack disables it for a time, and how
 * its skill effects follow the occupant. The fixture builds a bare mission scene in which the
 * tests play the character's part, calling the sit-down and leave steps by hand, while the
 * station's five events are logged as names so that their order can be compared. Further tests
 * cover the ShipStations registry. The last one uses no fixture: it loads the shipped ship
 * template and checks that its stations and floors are wired up.
 */
#include "game/ship/stations/Station.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/testing/ShipInteractionTestHub.h"
#include "game/frame/startup/GameModeData.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/SkillEffectEnabler.h"
#include "game/ship/navigation/WalkCollider.h"

namespace {

// Records the request to sit down and does nothing more, so the station stays in its entering
// state until a test calls SetFullyInStation. The immediate flag starts true, so reading false
// afterwards proves that EnterStation was called with false.
class SeatingUser : public ship_test::TestUser {
public:
    void EnterStation(Station* station, bool immediate, InteractionPosition*) override {
        m_entered = station;
        m_immediate = immediate;
    }
    Station* m_entered = nullptr;
    bool m_immediate = true;
};

class StationTest : public ::testing::Test {
protected:
    StationTest() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        runtime.CreateGameObject("GameState", scene)->AddComponent<CurrentGameState>();
        station = MakeStation("Pilot", ShipStations::StationType::Captain);
        a = runtime.CreateGameObject("A", scene)->AddComponent<SeatingUser>();
        b = runtime.CreateGameObject("B", scene)->AddComponent<SeatingUser>();
        // Each callback captures its own event pointer by value, since the events carry no
        // argument that would tell them apart.
        for (auto* event : {&station->OnStartEnterStation, &station->OnFinishEnterStation, &station->OnStartExitStation,
                            &station->OnAnimationExitStation, &station->OnFinishExitStation})
            event->Subscribe([this, event] { events.push_back(Name(event)); });
    }
    Station* MakeStation(const std::string& name, ShipStations::StationType type) {
        auto* s = runtime.CreateGameObject(name, scene)->AddComponent<Station>();
        s->m_stationType = type;
        return s;
    }
    // Identifies an event by its address in the fixture's main station. Anything that matches none
    // of the first four is named FinishExit, so only that station's five events may be passed in.
    std::string Name(const engine::Event<>* e) const {
        if (e == &station->OnStartEnterStation) return "StartEnter";
        if (e == &station->OnFinishEnterStation) return "FinishEnter";
        if (e == &station->OnStartExitStation) return "StartExit";
        if (e == &station->OnAnimationExitStation) return "AnimationExit";
        return "FinishExit";
    }
    // Completes a hand-made contract directly on the station, standing in for a character that has
    // arrived at the seat.
    void Finish(InteractiveItemUser* user) {
        InteractiveItem::InteractionContract ic;
        ic.m_forCharacter = user;
        ic.m_forItem = station;
        station->FinishContract(ic, nullptr);
    }
    // Counts over all the event names the audio layer reports, so a test can tell one power-down
    // sound from a repeated one.
    size_t PowerDowns() const {
        auto names = audio.GetPostedEventNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), "STATION_POWER_DOWN"));
    }

    // Declared before the runtime, so it is constructed first and destroyed last, and is there for
    // as long as the runtime's objects exist.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    ship_test::TestHub hub;
    engine::Scene* scene = nullptr;
    Station* station = nullptr;
    SeatingUser* a = nullptr;
    SeatingUser* b = nullptr;
    std::vector<std::string> events;
};

// Walks one character through the whole cycle and separates two ideas: the seat is reserved from
// the finished contract to the end of the leave, but occupied only between SetFullyInStation and
// StartLeavingStation.
TEST_F(StationTest, OccupantIsAnsweredOnlyFromTheEndOfTheSitDownUntilItLeaves) {
    ASSERT_NE(station->GetInteraction(a), nullptr);
    EXPECT_TRUE(station->GetInteraction(a)->m_isInstant);
    Finish(a);
    EXPECT_EQ(a->m_entered, station);
    EXPECT_FALSE(a->m_immediate);
    // Entering: nobody else is offered the seat, yet nobody is seated.
    EXPECT_EQ(station->GetInteraction(b), nullptr);
    EXPECT_EQ(station->GetOccupiedBy(), nullptr);
    station->SetFullyInStation(b);  // not the occupant
    EXPECT_EQ(station->GetOccupiedBy(), nullptr);
    station->SetFullyInStation(a);
    EXPECT_EQ(station->GetOccupiedBy(), a);
    EXPECT_TRUE(station->IsFullyInStation(a));

    station->StartLeavingStation(a);
    EXPECT_EQ(station->GetOccupiedBy(), nullptr);
    // The leave has only started, so the seat is still reserved for the first character and the
    // second is refused although nobody counts as occupant.
    EXPECT_EQ(station->GetInteraction(b), nullptr);
    station->StartLeavingAnimation(a);
    // Only the character holding the reservation can release it; a call for another one must
    // change nothing and raise no event, which the exact list at the end also proves.
    station->FinishLeavingStation(b);  // ignored
    EXPECT_EQ(station->GetReservedBy(), a);
    station->FinishLeavingStation(a);
    EXPECT_EQ(station->GetReservedBy(), nullptr);
    EXPECT_NE(station->GetInteraction(b), nullptr);
    EXPECT_EQ(events,
              (std::vector<std::string>{"StartEnter", "FinishEnter", "StartExit", "AnimationExit", "FinishExit"}));
}

// The immediate path skips the contract and the sit-down but still raises both enter events in
// order, so listeners need no special case for it.
TEST_F(StationTest, ImmediateSeatRaisesBothEnterEventsAndLockHidesTheOption) {
    station->SetImmediateInStation(a);
    EXPECT_EQ(station->GetOccupiedBy(), a);
    EXPECT_EQ(events, (std::vector<std::string>{"StartEnter", "FinishEnter"}));
    // The seat is freed first, so that the missing option below can only come from the lock and
    // not from an occupant.
    station->FinishLeavingStation(a);
    station->SetLocked(true);
    EXPECT_EQ(station->GetInteraction(a), nullptr);
    station->SetLocked(false);
    EXPECT_NE(station->GetInteraction(a), nullptr);
}

// Follows the timer through a second hack: 10 seconds less 4 leaves 6, then the new hack sets it
// back to 10 rather than adding to it. The station is already down by then, so the power-down
// sound is still counted once.
TEST_F(StationTest, HackDisableRestartsItsDurationWithOnePowerDownSound) {
    station->m_canBeDisabledByHack = true;
    station->m_hackDuration = 10.0f;
    station->m_stationUIPanelReference = "PilotPanel";
    station->SetDisabledByHack();
    EXPECT_TRUE(station->IsDisabledByHack());
    EXPECT_EQ(station->GetUIPanelReference(), "StationPanel_HackDisabled");
    station->UpdateHackTimer(4.0f);
    EXPECT_TRUE(station->IsHackEffectShowing());
    EXPECT_FLOAT_EQ(station->GetHackTimeRemaining(), 6.0f);
    station->SetDisabledByHack();
    EXPECT_FLOAT_EQ(station->GetHackTimeRemaining(), 10.0f);
    EXPECT_EQ(PowerDowns(), 1u);
    // An override wins even over the hack panel, as the station is still disabled at this point.
    station->SetPanelOverride("Tutorial");
    EXPECT_EQ(station->GetUIPanelReference(), "Tutorial");
    station->SetPanelOverride("");
    // 11 seconds outlast the 10 that remain. The checks follow one more update, so they hold for
    // the settled state and do not say which of the two updates hides the effect.
    station->UpdateHackTimer(11.0f);
    station->UpdateHackTimer(1.0f);
    EXPECT_FALSE(station->IsDisabledByHack());
    EXPECT_FALSE(station->IsHackEffectShowing());
    EXPECT_EQ(station->GetUIPanelReference(), "PilotPanel");
}

// With the flag off the request is dropped before the sound and the timer. It is made twice to
// show that a repeat gets through no more than the first.
TEST_F(StationTest, AStationAHackCannotTouchStaysSilent) {
    station->m_canBeDisabledByHack = false;
    station->SetDisabledByHack();
    station->SetDisabledByHack();
    EXPECT_EQ(PowerDowns(), 0u);
    EXPECT_FALSE(station->IsDisabledByHack());
    EXPECT_FLOAT_EQ(station->GetHackTimeRemaining(), 0.0f);
}

// Separates the single primary stations from kinds that can exist several times, such as escape
// pods, which have to be registered and cannot be fetched by type alone.
TEST_F(StationTest, RegistryListsPrimaryStationsInOrderAndRefusesPluralTypes) {
    auto* stations = runtime.CreateGameObject("Stations", scene)->AddComponent<ShipStations>();
    Station* comms = MakeStation("Comms", ShipStations::StationType::Comms);
    Station* pod = MakeStation("Pod", ShipStations::StationType::EscapePod);
    stations->m_pilotStation = station;
    stations->m_commsStation = comms;
    stations->RegisterEscapePod(pod);
    stations->Start();
    // A second Start must rebuild the list or leave it alone, not append to it: the size checked
    // below is 2, not 4.
    stations->Start();
    ASSERT_EQ(stations->GetAllPrimaryStations().size(), 2u);
    // Comms comes first although the pilot station was assigned first, so the order is the
    // registry's own and not that of assignment.
    EXPECT_EQ(stations->GetAllPrimaryStations()[0].Get(), comms);
    EXPECT_EQ(stations->GetAllPrimaryStations()[1].Get(), station);
    // The two primary stations and the registered pod.
    EXPECT_EQ(stations->GetAllStationsExceptPassenger().size(), 3u);
    EXPECT_EQ(stations->GetStandaloneStation(ShipStations::StationType::Captain), station);
    // Capturing starts just before the refused look-up, so the error found is the one it logs.
    engine::LogCapture log;
    EXPECT_EQ(stations->GetStandaloneStation(ShipStations::StationType::EscapePod), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[ShipStations] EscapePod is not a standalone station type, iterate through all "
                             "instances of this station instead."));
    EXPECT_TRUE(pod->HidesOccupantFromEnemies());
    EXPECT_FALSE(station->HidesOccupantFromEnemies());
}

TEST_F(StationTest, SkillEffectsFollowTheSeatedOccupantAndGoOffWhenItLeaves) {
    engine::GameObject* glow = runtime.CreateGameObject("Glow", scene);
    auto* effect = runtime.CreateGameObject("Effect", scene)->AddComponent<SkillEffectEnablerHierarchy>();
    effect->m_hierarchy = glow;
    station->m_skillEffects.emplace_back(effect);
    station->SetSkillHighlighted(true);  // nobody seated
    EXPECT_TRUE(glow->IsActiveInHierarchy());
    // Put out by hand, so that the next highlight has something to switch on and the check after
    // it means something.
    glow->SetActive(false);
    station->SetImmediateInStation(a);
    station->SetSkillHighlighted(true);
    EXPECT_TRUE(glow->IsActiveInHierarchy());
    station->StartLeavingStation(a);
    station->SetSkillHighlighted(false);  // no longer seated: stays on until the leave finishes
    EXPECT_TRUE(glow->IsActiveInHierarchy());
    // Finishing the leave is what puts the effect out and clears the active flag, without another
    // highlight call.
    station->FinishLeavingStation(a);
    EXPECT_FALSE(glow->IsActiveInHierarchy());
    EXPECT_FALSE(station->m_isSkillActive);
}

// No method is called on either component, so the errors have to come from adding them; the log
// capture must therefore exist first.
TEST_F(StationTest, AnEffectWithNothingHookedUpSaysSo) {
    engine::LogCapture log;
    runtime.CreateGameObject("Bare", scene)->AddComponent<SkillEffectEnablerHierarchy>();
    runtime.CreateGameObject("BareParticles", scene)->AddComponent<SkillEffectEnablerParticleSystem>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SkillEffectEnablerHierarchy] Hierarchy not hooked up"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "[SkillEffectEnablerParticleSystem] Particle System not hooked up"));
}

// Guards the shipped data rather than the logic: a station left out of the template or given the
// wrong type fails here. The expected counts have to change together with the template.
TEST(ShippedStations, TheRegistryNamesEveryStandaloneStationAndTheCrewStartsAtTheRoleStations) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    // Set up before the template is loaded, so the final check for no errors covers loading,
    // instantiating and the first step.
    engine::LogCapture log;
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    engine::GameObject* copy = content.Instantiate(*shipTemplate);
    copy->SetActive(true);
    runtime.Step(0.02);
    ShipSystems* ship = copy->GetComponent<ShipSystems>();
    ShipStations* stations = ship->GetShipStations();
    ASSERT_NE(stations, nullptr);
    EXPECT_EQ(stations->GetAllPrimaryStations().size(), 10u);
    // Casts each index to a type, which relies on the standalone types being numbered from 0
    // without gaps. The index is printed on failure to show which station is missing.
    for (int t = 0; t < ShipStations::c_standaloneStationTypeCount; ++t) {
        auto type = static_cast<ShipStations::StationType>(t);
        ASSERT_NE(stations->GetStandaloneStation(type), nullptr) << t;
        EXPECT_EQ(stations->GetStandaloneStation(type)->GetStationType(), type);
    }
    ASSERT_NE(stations->GetPilotStation()->GetAssociatedRoleType(), nullptr);
    EXPECT_EQ(stations->GetPilotStation()->GetAssociatedRoleType()->GetIdentifierName(), "CrewRole_Captain");
    EXPECT_EQ(stations->GetStartingStations().size(), 4u);
    // Every floor takes touches; the interior deck also deselects on a tap that misses the ship.
    int deselecting = 0;
    for (const auto& floor : ship->GetWalkColliders()) {
        EXPECT_TRUE(floor->IsInteractionEnabled());
        deselecting += floor->m_bclickOutsideTarget ? 1 : 0;
    }
    EXPECT_EQ(deselecting, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << ::testing::PrintToString(log.Messages());
}

}  // namespace
