/*
 * Raises events by hand, or lets polled conditions run, in a small speech world, then reads the
 * prioritiser's current requests to see who was asked to say what. Event lines start out quiet, so
 * the tests run the world for 16 s before the first named event they expect to be heard. A request
 * also leaves the list as time passes, which lets a later check tell a new request from an old
 * one.
 */
#include "game/crew/speech/CrewMiscSpeechTriggers.h"

#include <gtest/gtest.h>

#include "game/crew/testing/SpeechTestWorld.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/systems/ShipComputerSpeechHooks.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using S = ShipStations::StationType;
using Health = SpeechCrewServices::SpeakerHealth;

class SpeechTriggersTest : public ::testing::Test {
protected:
    SpeechTriggersTest() { triggers = w.services->AddComponent<CrewMiscSpeechTriggers>(); }

    // Whether `who` got a waiting or speaking request of `line`.
    bool Asked(CharacterAvatar* who, const SpeechRequestTemplate& line) {
        // A request is recognised by its speaker and the first language string of the template, so
        // two templates sharing that string would look the same here.
        for (const auto& r : w.prioritiser->GetCurrentSpeechRequests())
            if (r->GetSpeaker() == who && r->GetLanguageString() == line.GetLanguageStrings()[0]) return true;
        return false;
    }
    size_t Requests() { return w.prioritiser->GetCurrentSpeechRequests().size(); }

    SpeechTestWorld w;
    CrewMiscSpeechTriggers* triggers = nullptr;
};

TEST_F(SpeechTriggersTest, AnEventSpeaksAtMostOncePer15sAndNeverInTheFirst15s) {
    auto* a = w.AddCrew("Ann");
    w.Run(14.0);
    triggers->DoExternalTrigger(SpeechExternalTrigger::FireSpotted, a, nullptr);
    EXPECT_EQ(Requests(), 0u) << "the mission's first 15 s are quiet";
    // Brings the clock to 16 s. The refused event at 14 s must not have reset it, or it would now
    // stand at 2 s and the line would be refused again.
    w.Run(2.0);
    triggers->DoExternalTrigger(SpeechExternalTrigger::FireSpotted, a, nullptr);
    EXPECT_TRUE(Asked(a, StaticSpeechSets::FireSpotted));
    // Long enough for the first request to leave the list, so that the next count shows new
    // requests only.
    w.Run(10.0);
    ASSERT_EQ(Requests(), 0u);
    triggers->DoExternalTrigger(SpeechExternalTrigger::FireSpotted, a, nullptr);
    EXPECT_EQ(Requests(), 0u) << "10 s after it spoke";
    w.Run(6.0);
    triggers->DoExternalTrigger(SpeechExternalTrigger::FireSpotted, a, nullptr);
    EXPECT_TRUE(Asked(a, StaticSpeechSets::FireSpotted)) << "16 s after it spoke";
}

TEST_F(SpeechTriggersTest, ATriggererLineNeedsItsTriggererAndUnusedEventsSayNothing) {
    auto* a = w.AddCrew("Ann");
    w.Run(16.0);
    triggers->DoExternalTrigger(SpeechExternalTrigger::FireSpotted, nullptr, nullptr);
    // No line is registered for this event, so even a valid crew member gets nothing to say.
    triggers->DoExternalTrigger(SpeechExternalTrigger::AllocatePower__UNUSED, a, nullptr);
    EXPECT_EQ(Requests(), 0u);
    triggers->DoExternalTrigger(SpeechExternalTrigger::FireSpotted, a, nullptr);
    EXPECT_TRUE(Asked(a, StaticSpeechSets::FireSpotted)) << "the missing triggerer did not start the quiet time";
}

TEST_F(SpeechTriggersTest, StationLinesWithoutFallbackNeedSomeoneAtTheStation) {
    auto* a = w.AddCrew("Ann", "CrewRole_Captain");
    w.Run(16.0);
    triggers->DoExternalTrigger(SpeechExternalTrigger::AsteroidWarning, nullptr, nullptr);
    EXPECT_EQ(Requests(), 0u) << "nobody at the captain's or comms station";
    // The silent attempt restarted the quiet time, since a line had been chosen before the search
    // for a speaker failed. Another 16 s are needed before the event can be heard.
    w.Run(16.0);
    w.Of(a).station = S::Comms;
    triggers->DoExternalTrigger(SpeechExternalTrigger::AsteroidWarning, nullptr, nullptr);
    EXPECT_TRUE(Asked(a, StaticSpeechSets::AsteroidWarning));
}

TEST_F(SpeechTriggersTest, RoleLinesAvoidTheTriggererAndFallBackOnlyToHealthyCrew) {
    auto* engineer = w.AddCrew("Eng", "CrewRole_Engineer");
    auto* hurt = w.AddCrew("Hurt", "CrewRole_Captain");
    w.Of(hurt).health = Health::Incapacitated;
    auto* medic = w.AddCrew("Med", "CrewRole_Medic");
    w.Run(16.0);
    // The engineer has a fitting role but is avoided as the triggerer, and the captain is
    // incapacitated. That leaves nobody eligible, so the fallback reaches the medic.
    triggers->DoExternalTrigger(SpeechExternalTrigger::ReactorSubcritical, engineer, nullptr);
    EXPECT_TRUE(Asked(medic, StaticSpeechSets::ReactorSubcritical)) << "the only healthy crew member left";
    EXPECT_FALSE(Asked(engineer, StaticSpeechSets::ReactorSubcritical));
    EXPECT_FALSE(Asked(hurt, StaticSpeechSets::ReactorSubcritical));

    // A secondary role counts as well, and beats the fallback.
    auto* second = w.AddCrew("Sec", "CrewRole_Medic");
    w.Of(second).secondary = "CrewRole_Captain";
    w.Run(16.0);
    // With no triggerer to avoid, the engineer is eligible again beside the second medic. The draw
    // between them is random, so the test accepts either, but not the medic who is merely a
    // fallback.
    triggers->DoExternalTrigger(SpeechExternalTrigger::ReactorCritical, nullptr, nullptr);
    EXPECT_TRUE(Asked(second, StaticSpeechSets::ReactorCritical) || Asked(engineer, StaticSpeechSets::ReactorCritical));
    EXPECT_FALSE(Asked(medic, StaticSpeechSets::ReactorCritical));
}

// The crew lists are kept between choices: each choice sees only the crew as it is then.
TEST_F(SpeechTriggersTest, EachChoiceOfSpeakerSeesOnlyTheCrewAsItIsNow) {
    auto* guard = w.AddCrew("Guard", "CrewRole_SecurityOfficer");
    w.Of(guard).station = S::Security;
    auto* engineer = w.AddCrew("Eng", "CrewRole_Engineer");
    const std::vector<std::string> none;
    const std::vector<S> security{S::Security}, engineering{S::Engineering};
    EXPECT_EQ(triggers->GetCrewmanFor(none, security, nullptr, false), guard);
    // The guard is still in the kept list from the line before; a choice that failed to clear it
    // would return him.
    EXPECT_EQ(triggers->GetCrewmanFor(none, engineering, nullptr, false), nullptr)
        << "nobody at engineering, and no fallback: the guard of the last choice is not offered";
    w.Of(guard).health = Health::Incapacitated;
    // The fallback is on now, so the healthy engineer is offered although she is not at the
    // security station.
    EXPECT_EQ(triggers->GetCrewmanFor(none, security, nullptr, true), engineer) << "the hurt guard is gone";
    w.Of(engineer).health = Health::Incapacitated;
    EXPECT_EQ(triggers->GetCrewmanFor(none, security, nullptr, true), nullptr) << "so is the fallback of before";
}

TEST_F(SpeechTriggersTest, TheShieldsWithoutPowerLineNeedsMoreThan3sAndSpeaksOncePerOutage) {
    auto* a = w.AddCrew("Ann", "CrewRole_SecurityOfficer");
    engine::GameObject* ship = w.runtime.CreateGameObject("Ship", w.scene);
    auto* systems = ship->AddComponent<ShipSystems>();
    auto* reactor = w.runtime.CreateGameObject("Reactor", w.scene, ship)->AddComponent<ShipReactor>();
    // Three units over three systems give one to each, so a single decrease takes the first system
    // to zero.
    reactor->m_powerUnitsWithoutUpgrade = 3;
    ReactorDrivenSystem* driven[3];
    for (auto*& system : driven) {
        system = w.runtime.CreateGameObject("Driven", w.scene, ship)->AddComponent<ReactorDrivenSystem>();
        system->m_maxPowerUnits = 2;
        // The order matters: the check reads entry 0 as the shields and entry 2 as the engines.
        reactor->m_allSystems.push_back(system);
    }
    systems->m_reactor = reactor;
    triggers->m_shipSource = [systems] { return systems; };
    auto asked = [&] { return Asked(a, StaticSpeechSets::ShieldsNoPower); };
    w.Run(0.1);
    ASSERT_EQ(driven[0]->GetCurrentFunctionalPowerUnits(), 1);

    ASSERT_TRUE(reactor->DecreasePowerToSystem(driven[0]));
    // A locked third system makes the condition false, so the 5 s that follow add nothing to the
    // timer.
    driven[2]->SetLocked(true);
    w.Run(5.0);
    EXPECT_FALSE(asked()) << "locked engines hold the line";
    driven[2]->SetLocked(false);
    // Counted from the unlocking, 2.9 s is short of the 3 s limit; the next 0.3 s bring it to 3.2
    // s.
    w.Run(2.9);
    EXPECT_FALSE(asked());
    w.Run(0.3);
    EXPECT_TRUE(asked());
    // The request has left the list by now. The power is still out, so a trigger that did not
    // remember having spoken would have asked again.
    w.Run(10.0);
    ASSERT_FALSE(asked());
    EXPECT_TRUE(triggers->m_allSpeechTriggers[0]->m_isCurrentlyActive) << "said once while it holds";

    // Even 0.2 s with power ends the outage: the timer returns to zero and the trigger is rearmed.
    // The full 3 s must then pass again.
    ASSERT_TRUE(reactor->IncreasePowerToSystem(driven[0], true));
    w.Run(0.2);
    ASSERT_TRUE(reactor->DecreasePowerToSystem(driven[0]));
    w.Run(3.2);
    EXPECT_TRUE(asked()) << "again after power came back";
}

TEST_F(SpeechTriggersTest, APolledLineWaitsForASpeakerAndANearPositionPicksTheNearest) {
    bool holds = false;
    // Removes the built-in shield trigger, so that index 0 is the one made here.
    triggers->m_allSpeechTriggers.clear();
    triggers->m_allSpeechTriggers.push_back(std::make_unique<CrewMiscSpeechTriggers::SpeechTrigger>(
        [&](ShipSystems*) {
            // The second value asks for the speaker nearest to (10, 0, 0), wherever the crew
            // stands.
            return CrewMiscSpeechTriggers::SpeechFuncReturn{holds, true, engine::Vector3{10, 0, 0}};
        },
        std::vector<std::string>{"CrewRole_Engineer"}, std::vector<S>{}, StaticSpeechSets::FireAllExtinguished, true));
    holds = true;
    w.Run(0.5);
    EXPECT_FALSE(triggers->m_allSpeechTriggers[0]->m_isCurrentlyActive) << "nobody to say it yet";
    auto* far = w.AddCrew("Far", "CrewRole_Engineer", {0, 0, 0});
    // Near is 1 unit from the position and Far is 10. Far alone has the wanted role, so this shows
    // that distance outweighs eligibility.
    auto* near = w.AddCrew("Near", "CrewRole_Medic", {9, 0, 0});
    w.Run(0.1);
    EXPECT_TRUE(Asked(near, StaticSpeechSets::FireAllExtinguished)) << "the nearest of either list";
    EXPECT_FALSE(Asked(far, StaticSpeechSets::FireAllExtinguished));
}

}  // namespace

namespace {

TEST_F(SpeechTriggersTest, TheShipsOwnEventsReachTheCrewAndTheComputer) {
    auto* engineer = w.AddCrew("Eng");
    // The line needs no role, so being at the engineering station makes this member eligible
    // without the fallback.
    w.Of(engineer).station = S::Engineering;
    auto* computer = w.services->AddComponent<ShipComputerSpeechHooks>();
    computer->m_subCriticalSpeech.m_namedTextStandard = "computer_reactor_subcritical";
    w.Run(16.0);
    // Goes through the ship's services instead of the component, which checks that the triggers
    // can be reached from there.
    ShipInteriorServices::Get().RaiseSpeechTrigger(ShipSpeechTrigger::SystemUnreliable, "Oxygen");
    EXPECT_TRUE(Asked(engineer, StaticSpeechSets::SystemUnreliable));
    ShipInteriorServices::Get().ShipComputerSpeech("SubCritical");
    ASSERT_EQ(w.topBar->m_registered.size(), 1u);
    EXPECT_EQ(w.topBar->m_registered[0]->m_preShowTime, 3.0f);
}

}  // namespace
