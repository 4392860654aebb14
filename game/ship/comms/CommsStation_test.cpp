/*
 * Drives a CommsStation in a fake world and checks its statuses and timers against what the fakes
 * recorded: sounds, flights, spawns, crew lines and alerts. The base fixture prepares a hackable
 * object with a known code, a seated officer and fixed random draws, and steps time by hand
 * through DoUpdate. Most steps are 1/8 s, which floats hold exactly, so elapsed times can be
 * compared directly. One derived fixture repeats the loss of the connection for several hack
 * states, another adds areas for the route lines.
 */
#include "game/ship/comms/CommsStation.h"

#include <gtest/gtest.h>

#include "game/ship/testing/CommsTestWorld.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/comms/ICommsScannable.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

using State = SystemTimedSkill::SkillState;
using Status = CommsStation::CurrentHackStatus;
using Message = CommsStation::HackCompleteMessage;

// The shared setup gives code {2, 2, 2, 2} and a hack speed of 2, so tests can enter right or
// wrong symbols on purpose and expect halved hack times.
class CommsStationTest : public ::testing::Test {
protected:
    void SetUp() override {
        comms = world.Make<comms_test::FakeComms>("Mission");
        station = world.Make<CommsStation>("Comms");
        station->m_hackSpeedSkill = &hackSpeed;
        // Index draws give the first entry and range draws the lower bound, which makes spawn
        // offsets predictable.
        station->m_randomIndex = [](int) { return 0; };
        station->m_randomRange = [](float lo, float) { return lo; };
        language.m_spriteNames = {"A", "B", "C", "D", "E"};
        source = world.Make<HackCodeSource>("Target");
        source->m_generateLanguage = &language;
        // Has to be set before Regenerate, which draws the code: each symbol becomes 2.
        source->m_randomIndex = [](int) { return 2; };
        source->Regenerate();
        hackable = source->GetGameObject().AddComponent<HackableObject>();
        hackable->m_hackLanguage = &language;
        hackable->m_hackSource = source;
        // Straight ahead along z, so the beam should point to +z and the flight away go to -z.
        hackable->GetGameObject().GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
        world.crew->m_aimBoost = 1.0f;  // the hack-speed boost: speed 2
        // A hack needs an occupant; with the seat empty UpdateHack would report a lost connection.
        officer = world.Seat(station, "Officer");
        beam = world.runtime.CreateGameObject("HackBeam", world.scene);
        // Matches the station's initial idea that no beam is showing, as it switches the object on
        // a change alone.
        beam->SetActive(false);
        station->m_hackerHierarchy = beam;
    }
    // Steps of 1/8 s (exact in floats) until the status changes; the time it took.
    float RunUntilStatusChanges(float limit = 30.0f) {
        const Status from = station->GetHackStatus();
        float t = 0.0f;
        // The limit ends the loop if the status is stuck; the result is then at least the limit,
        // and the status check that follows fails.
        while (station->GetHackStatus() == from && t < limit) {
            station->DoUpdate(0.125f);
            t += 0.125f;
        }
        return t;
    }
    // Takes effect in Entering alone, as the station ignores symbols in the other states.
    void Enter(const std::vector<int>& symbols) {
        for (int s : symbols) station->EnterHackCode(s);
    }
    static bool Start(SystemTimedSkill& skill, float run, float recharge) {
        // False if the skill is not ready or its own condition refuses, so a test can check a
        // refusal as well as a start.
        if (skill.GetCurrentState() != State::Ready || !skill.CanStart()) return false;
        skill.StartSkill(run, recharge, nullptr);
        return true;
    }

    station_test::World world;
    ShipInteriorTestServices services;
    comms_test::FakeComms* comms = nullptr;
    CommsStation* station = nullptr;
    HackLanguage language;
    ComparableAsset hackSpeed;
    HackCodeSource* source = nullptr;
    HackableObject* hackable = nullptr;
    ship_test::TestUser* officer = nullptr;
    engine::GameObject* beam = nullptr;
};

TEST_F(CommsStationTest, HackAtSpeedTwoConnectsSendsAndShowsTheResultInHalfTheBaseTimes) {
    station->SetHackable(hackable, false);
    // A step of zero length lets the station pick up the speed before StartHack sets the first
    // timer, which divides by it.
    station->DoUpdate(0.0f);
    EXPECT_FLOAT_EQ(station->GetHackSpeed(), 2.0f);
    bool initiated = false;
    // Subscribed before the hack starts, since the event comes at the end of the connection phase.
    hackable->OnObjectHackInitiated.Subscribe([&] { initiated = true; });

    station->StartHack();
    ASSERT_EQ(station->GetHackStatus(), Status::Initialising);
    // 8 s base time divided by speed 2.
    EXPECT_FLOAT_EQ(station->GetHackTimer(), 4.0f);
    // 32 steps of 1/8 s bring the timer to exactly 0, which is not yet below it; the 33rd step
    // ends the phase, hence 4.125 s.
    EXPECT_FLOAT_EQ(RunUntilStatusChanges(), 4.125f);  // below 0 on the step after 4 s
    EXPECT_EQ(station->GetHackStatus(), Status::Entering);
    EXPECT_TRUE(initiated);

    Enter({2, 2, 2, 2});
    // Symbols alone do not change the status; the next update counts them and moves on to Sending.
    station->DoUpdate(0.0f);
    ASSERT_EQ(station->GetHackStatus(), Status::Sending);
    // The step before entered Sending but did not run its case. This one does, which turns the
    // beam on without using up any time.
    station->DoUpdate(0.0f);
    EXPECT_FLOAT_EQ(station->GetHackTimer(), 4.0f);
    EXPECT_TRUE(station->IsShowingHackBeam());
    EXPECT_TRUE(beam->IsActiveInHierarchy());
    EXPECT_NEAR(beam->GetTransform().GetForward().z, 1.0f, 1e-4f);  // towards the object
    EXPECT_FLOAT_EQ(RunUntilStatusChanges(), 4.125f);

    EXPECT_EQ(station->GetHackStatus(), Status::ShowingResultEnd);
    EXPECT_EQ(station->GetHackCompleteMessage(), Message::HackSuccess);
    EXPECT_TRUE(hackable->IsHacked());
    EXPECT_EQ(comms->m_hackCounter, 1);
    // The result is shown for 4 s divided by speed 2.
    EXPECT_FLOAT_EQ(station->GetHackTimer(), 2.0f);
    ASSERT_EQ(comms->m_flights.size(), 1u);  // backs away from the object, which lies ahead along z
    EXPECT_FLOAT_EQ(comms->m_flights[0].first.z, -1.0f);
    EXPECT_FLOAT_EQ(comms->m_flights[0].second, 15.0f);
    EXPECT_FLOAT_EQ(RunUntilStatusChanges(), 2.125f);
    EXPECT_EQ(station->GetHackStatus(), Status::NotStarted);
}

TEST_F(CommsStationTest, AWrongCodeCostsOnlyTheResultTimeAndEntryStartsAgainFromEmpty) {
    station->SetHackable(hackable, false);
    station->StartHack();
    RunUntilStatusChanges();
    // Four symbols, so the code is sent, but not the right ones.
    Enter({0, 1, 0, 1});
    // A single step is enough here, as entry ends on the first update that sees four symbols.
    RunUntilStatusChanges();  // to Sending
    RunUntilStatusChanges();  // to the result
    EXPECT_EQ(station->GetHackStatus(), Status::ShowingResultContinue);
    EXPECT_EQ(station->GetHackCompleteMessage(), Message::CodeRejected);
    EXPECT_EQ(comms->AudioCount("HACKING_FAILURE"), 1);
    ASSERT_FALSE(comms->m_computer.empty());
    EXPECT_EQ(comms->m_computer.back().first, "hacking_rejected_topbar");
    RunUntilStatusChanges();
    EXPECT_EQ(station->GetHackStatus(), Status::Entering);
    // The retry starts from a new code; otherwise the four old symbols would be sent again at
    // once.
    EXPECT_TRUE(station->GetCurrentlyEnteredHackCode().GetCode().empty());
    EXPECT_FALSE(hackable->IsHacked());
}

// The parameter is the hack state in which the officer leaves.
class CommsStationLeaveTest : public CommsStationTest, public ::testing::WithParamInterface<Status> {};

TEST_P(CommsStationLeaveTest, LeavingTheStationLosesTheConnection) {
    station->SetHackable(hackable, false);
    station->StartHack();
    const Status target = GetParam();
    // Brings the hack to Entering, the starting point for the later states too.
    if (target != Status::Initialising) RunUntilStatusChanges();
    if (target == Status::Sending || target == Status::ShowingResultContinue) {
        // The right code would end in HackSuccess and ShowingResultEnd, so a wrong one is needed
        // to reach ShowingResultContinue.
        Enter(target == Status::Sending ? std::vector<int>{2, 2, 2, 2} : std::vector<int>{0, 0, 0, 0});
        station->DoUpdate(0.0f);
    }
    if (target == Status::ShowingResultContinue) RunUntilStatusChanges();
    ASSERT_EQ(station->GetHackStatus(), target);

    station->StartLeavingStation(officer);
    station->FinishLeavingStation(officer);
    // From the first three states the loss shows on the next step. From ShowingResultContinue it
    // shows when the result time runs out, which this loop waits for.
    RunUntilStatusChanges();
    EXPECT_EQ(station->GetHackStatus(), Status::ShowingResultEnd);
    EXPECT_EQ(station->GetHackCompleteMessage(), Message::ConnectionLost);
    // At least one, because leaving during the rejected result gives two: one for the rejection
    // and one for the lost connection.
    EXPECT_GE(comms->AudioCount("HACKING_FAILURE"), 1);
    EXPECT_FALSE(hackable->IsHacked());
}

// NotStarted and ShowingResultEnd are left out, as there is no connection to lose in them.
INSTANTIATE_TEST_SUITE_P(EveryStep, CommsStationLeaveTest,
                         ::testing::Values(Status::Initialising, Status::Entering, Status::Sending,
                                           Status::ShowingResultContinue));

TEST_F(CommsStationTest, StartHackNeedsAHackableAndNoHackUnderWay) {
    station->StartHack();
    EXPECT_EQ(station->GetHackStatus(), Status::NotStarted);
    station->SetHackable(hackable, false);
    station->StartHack();
    // Uses up a second, so a timer restarted by the second StartHack would differ from the stored
    // value.
    station->DoUpdate(1.0f);
    const float timer = station->GetHackTimer();
    station->StartHack();
    EXPECT_FLOAT_EQ(station->GetHackTimer(), timer);
    EXPECT_EQ(comms->AudioCount("HACKING_BEGIN"), 1);
}

TEST_F(CommsStationTest, AnObjectWithoutCodesExpectsFourSymbolsAndRejectsThem) {
    source->m_hackCodes.clear();
    station->SetHackable(hackable, false);
    station->StartHack();
    RunUntilStatusChanges();
    // One symbol short of four, so the station must stay in Entering.
    Enter({1, 1, 1});
    station->DoUpdate(0.0f);
    EXPECT_EQ(station->GetHackStatus(), Status::Entering);
    Enter({1});
    station->DoUpdate(0.0f);
    EXPECT_EQ(station->GetHackStatus(), Status::Sending);
    RunUntilStatusChanges();
    // With no codes to match, even an entry of full length is refused.
    EXPECT_EQ(station->GetHackCompleteMessage(), Message::CodeRejected);
}

TEST_F(CommsStationTest, AutoHackHacksOutrightAndClearingTheHackableCancelsIt) {
    station->SetHackable(hackable, false);
    ASSERT_TRUE(Start(station->GetAutoHackTimer(), 5.0f, 20.0f));
    // Just past the 5 s run, so the skill finishes in one step.
    station->DoUpdate(5.1f);
    EXPECT_TRUE(hackable->IsHacked());
    EXPECT_EQ(comms->m_hackCounter, 1);
    EXPECT_EQ(station->GetAutoHackTimer().GetCurrentState(), State::Recharging);

    // Start wants a ready skill, and the finished run left this one recharging.
    station->GetAutoHackTimer().SkipRecharge();
    ASSERT_TRUE(Start(station->GetAutoHackTimer(), 5.0f, 20.0f));
    // With true the cancelled skill is ready at once; the same call with false further down leaves
    // it recharging.
    station->SetHackable(nullptr, true);
    EXPECT_EQ(station->GetAutoHackTimer().GetCurrentState(), State::Ready);
    station->SetHackable(hackable, false);
    ASSERT_TRUE(Start(station->GetAutoHackTimer(), 5.0f, 20.0f));
    station->SetHackable(nullptr, false);
    EXPECT_EQ(station->GetAutoHackTimer().GetCurrentState(), State::Recharging);
    EXPECT_FALSE(station->CanAutohack());
}

TEST_F(CommsStationTest, CalledFightersAppearFiftyApartAlongXAndSpeakAtThreeSixAndNine) {
    station->m_numToSpawn = 3;
    station->m_friendlyFighterSpawnDistance = 100.0f;
    station->m_friendlyFighterPrefab = "Fighter";
    station->m_friendlyFighterEntryVoiceLines = {"fighter_entry"};
    comms->m_shipPosition = {10.0f, 0.0f, 0.0f};
    // The fighters appear as the skill starts; no update is needed before counting them.
    ASSERT_TRUE(Start(station->GetCallFightersRecharge(), 1.0f, 10.0f));
    ASSERT_EQ(comms->m_spawned.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The group's random offset is (-1, -0.5, -1) x 100 with the lowest draws.
        EXPECT_FLOAT_EQ(comms->m_spawned[i].position.x, 10.0f - 100.0f + 50.0f * i);
        EXPECT_FLOAT_EQ(comms->m_spawned[i].position.y, -50.0f);
        EXPECT_FLOAT_EQ(comms->m_spawned[i].position.z, -100.0f);
        // The lines come one after another: delays of 3, 6 and 9 s, each with an expiry of 3 s.
        EXPECT_FLOAT_EQ(comms->m_friendlyLines[i].delay, 3.0f + 3.0f * i);
        EXPECT_FLOAT_EQ(comms->m_friendlyLines[i].expiry, 3.0f);
        EXPECT_TRUE(comms->m_friendlyLines[i].withCallsign);
    }
    EXPECT_EQ(world.crew->Count(StationSpeechLine::AbilityFighterSupport), 1);

    comms->m_blocksCallIns = true;
    // The cruiser skill has not been used yet, so the refusal comes from its start condition and
    // not from a recharge.
    EXPECT_FALSE(Start(station->GetCallCruiserRecharge(), 1.0f, 10.0f));
}

TEST_F(CommsStationTest, PerformanceAnalysisDoublesExperienceOnlyWhileItRuns) {
    ASSERT_TRUE(Start(station->GetPerformanceAnalyseRecharge(), 10.0f, 10.0f));
    EXPECT_FLOAT_EQ(comms->m_xpMultiplier, 2.0f);
    // Cancelling has to restore the multiplier just as a normal end would, or the bonus would
    // outlast the skill.
    station->GetPerformanceAnalyseRecharge().CancelSkill();
    EXPECT_FLOAT_EQ(comms->m_xpMultiplier, 1.0f);
}

TEST_F(CommsStationTest, ADisablingHackCancelsTheSensorSkillsButNotARunningCallIn) {
    // Set before SetDisabledByHack, so that the station can be disabled at all.
    station->m_canBeDisabledByHack = true;
    station->SetHackable(hackable, false);
    ASSERT_TRUE(Start(station->GetCallFightersRecharge(), 10.0f, 10.0f));
    ASSERT_TRUE(Start(station->GetPerformanceAnalyseRecharge(), 10.0f, 10.0f));
    ASSERT_TRUE(Start(station->GetAutoHackTimer(), 10.0f, 10.0f));
    station->SetDisabledByHack();
    station->DoUpdate(0.125f);
    // The call-in carries on although the station is disabled, unlike the experience and auto-hack
    // skills below.
    EXPECT_EQ(station->GetCallFightersRecharge().GetCurrentState(), State::Running);
    EXPECT_NE(station->GetPerformanceAnalyseRecharge().GetCurrentState(), State::Running);
    EXPECT_NE(station->GetAutoHackTimer().GetCurrentState(), State::Running);
    EXPECT_FLOAT_EQ(comms->m_xpMultiplier, 1.0f);
    // A cancelled auto-hack must not count as a finished one.
    EXPECT_FALSE(hackable->IsHacked());
}

TEST_F(CommsStationTest, AutoTagTagsAtOnceThenEveryFrequency) {
    comms->m_untaggedEnemies = 5;
    ASSERT_TRUE(Start(station->GetAutoTagTimer(), 20.0f, 10.0f));
    station->DoUpdate(0.125f);
    EXPECT_EQ(comms->m_tags, 1);
    // 23 steps are 2.875 s, just short of the 3 s interval; the 24th step below reaches it exactly
    // and tags again.
    for (int i = 0; i < 23; ++i) station->DoUpdate(0.125f);
    EXPECT_EQ(comms->m_tags, 1);
    station->DoUpdate(0.125f);
    EXPECT_EQ(comms->m_tags, 2);
}

// Counts the calls it gets and lies at x = 20, so the ship should back away towards -x. It is not
// a component, so the station holds it by plain pointer.
class FakeScannable : public ICommsScannable {
public:
    void StartScanning() override { ++starts; }
    void SetScanned() override { ++scanned; }
    engine::Vector3 GetScanPosition() const override { return {20.0f, 0.0f, 0.0f}; }
    int starts = 0;
    int scanned = 0;
};

TEST_F(CommsStationTest, ScanAlertsFollowTheScannableAndTheScan) {
    FakeScannable scannable;
    station->FinishLeavingStation(officer);  // the ready alert shows with nobody seated too
    station->SetScannable(&scannable);
    station->DoUpdate(0.1f);
    EXPECT_TRUE(world.crew->m_alerts.count(&station->GetScanReadyAlert()));
    world.Seat(station, "Officer2");
    ASSERT_TRUE(Start(station->GetScanTimer(), 4.0f, 10.0f));
    station->DoUpdate(1.0f);
    EXPECT_FALSE(world.crew->m_alerts.count(&station->GetScanReadyAlert()));
    EXPECT_TRUE(world.crew->m_alerts.count(&station->GetScanningAlert()));
    // 1 s of the 4 s run is used, and 3/4 is left: the progress counts down.
    EXPECT_NEAR(station->GetScanningAlert().m_progress, 0.75f, 1e-5f);  // the run time left
    // Brings the run to 4.1 s, past its end, so the scan completes and the ship flies off.
    station->DoUpdate(3.1f);
    EXPECT_EQ(scannable.scanned, 1);
    ASSERT_EQ(comms->m_flights.size(), 1u);
    EXPECT_FLOAT_EQ(comms->m_flights[0].first.x, -1.0f);
    EXPECT_FALSE(world.crew->m_alerts.count(&station->GetScanningAlert()));
}

// A scannable that is also a component, which lets the station notice its destruction through a
// handle.
class ScannableComponent : public engine::Component, public FakeScannable {};

TEST_F(CommsStationTest, AScannableThatIsDestroyedIsNoLongerHeld) {
    engine::GameObject* object = world.runtime.CreateGameObject("Beacon", world.scene);
    station->SetScannable(object->AddComponent<ScannableComponent>());
    EXPECT_TRUE(station->CanScan());
    // The scannable is not cleared by hand, so CanScan can turn false through the handle alone.
    world.runtime.DestroyImmediate(object);
    EXPECT_FALSE(station->CanScan());
    station->DoUpdate(0.1f);
    EXPECT_FALSE(world.crew->m_alerts.count(&station->GetScanReadyAlert()));
}

TEST_F(CommsStationTest, AnInterruptedScanCostsNoRecharge) {
    FakeScannable scannable;
    station->SetScannable(&scannable);
    ASSERT_TRUE(Start(station->GetScanTimer(), 4.0f, 10.0f));
    // Losing the target mid-scan cancels the skill and skips its recharge, so the crew can scan
    // again at once.
    station->SetScannable(nullptr);
    station->DoUpdate(0.1f);
    EXPECT_EQ(station->GetScanTimer().GetCurrentState(), State::Ready);
    EXPECT_EQ(scannable.scanned, 0);
}

class CommsRoutesTest : public CommsStationTest {
protected:
    // Areas are told apart by address, so four ints serve as four areas although they hold the
    // same value. The safest next area differs from the fastest by default, which gives two
    // separate lines.
    void SetUp() override {
        CommsStationTest::SetUp();
        comms->m_names = {{&here, u"Here"}, {&fast, u"Fast"}, {&safe, u"Safe"}};
        comms->m_here = &here;
        comms->m_target = &target;
        comms->m_fastest = &fast;
        comms->m_safest = &safe;
    }
    // The time of the first new line from now, in steps of 1/8 s.
    float TimeToNextLine(float limit = 30.0f) {
        const size_t before = world.crew->m_lines.size();
        float t = 0.0f;
        // Counts lines of whatever kind the crew speaks. A result of at least the limit means that
        // none came.
        while (world.crew->m_lines.size() == before && t < limit) {
            station->DoUpdate(0.125f);
            t += 0.125f;
        }
        return t;
    }
    int here = 0, target = 0, fast = 0, safe = 0;
};

TEST_F(CommsRoutesTest, FastestLineTwelveSecondsAfterArrivalAndSafestEightLater) {
    station->DoUpdate(0.1f);  // notices the new area
    // The step before just records the areas and takes nothing off the timer. 96 steps then bring
    // 12 s to exactly 0, and the 97th speaks.
    EXPECT_FLOAT_EQ(TimeToNextLine(), 12.125f);
    EXPECT_EQ(world.crew->m_lines.back().line, StationSpeechLine::FastestRoute);
    EXPECT_EQ(world.crew->m_lines.back().texts, std::vector<std::string>{"Fast"});
    EXPECT_FLOAT_EQ(TimeToNextLine(), 8.125f);
    EXPECT_EQ(world.crew->m_lines.back().line, StationSpeechLine::SafestRoute);
    EXPECT_EQ(world.crew->m_lines.back().texts, std::vector<std::string>{"Safe"});
    // After both lines the sequence is over until an area changes.
    EXPECT_GE(TimeToNextLine(), 30.0f);
}

TEST_F(CommsRoutesTest, OneRouteGivesTheOnlyLineAndTheTargetTheArrivalAtOnce) {
    // Both routes now start with the same area, so one line covers them and no second one may
    // follow.
    comms->m_safest = &fast;
    station->DoUpdate(0.1f);
    TimeToNextLine();
    EXPECT_EQ(world.crew->m_lines.back().line, StationSpeechLine::OnlyRoute);
    EXPECT_GE(TimeToNextLine(), 30.0f);

    comms->m_here = &target;
    station->DoUpdate(0.1f);
    EXPECT_FLOAT_EQ(TimeToNextLine(), 0.125f);  // on the frame after the one that notices
    EXPECT_EQ(world.crew->m_lines.back().line, StationSpeechLine::ReachedDestination);
}

TEST_F(CommsStationTest, RechargeSkillFinishesOneOfTheFiveButNeverTheAutoHack) {
    station->SetHackable(hackable, false);
    ASSERT_TRUE(Start(station->GetAutoHackTimer(), 0.1f, 50.0f));
    station->DoUpdate(0.2f);
    // The auto-hack is recharging here, yet it does not make the station eligible.
    EXPECT_FALSE(station->CanRechargeSkill());
    ASSERT_TRUE(Start(station->GetPerformanceAnalyseRecharge(), 0.1f, 50.0f));
    station->DoUpdate(0.2f);
    ASSERT_TRUE(station->CanRechargeSkill());
    // Performance analysis is the one eligible skill recharging, so the choice is certain.
    station->RechargeSkill();
    EXPECT_EQ(station->GetPerformanceAnalyseRecharge().GetCurrentState(), State::Ready);
    EXPECT_EQ(station->GetAutoHackTimer().GetCurrentState(), State::Recharging);
}

}  // namespace
