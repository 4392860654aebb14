// An away station's seat, buttons and hack console: the console's phases at the occupant's hack
// speed, three codes to a hack, a lost connection, the one off signal of a reset console, and what
// an inactive station still does.
#include "game/awayteam/objects/AwayTeamStation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismMultipleCounter.h"
#include "game/awayteam/objects/AwayTeamStationButton.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/frame/content/ComparableAsset.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/testing/StationTestWorld.h"

namespace {

using Status = AwayTeamStationHackable::CurrentHackStatus;
using Message = AwayTeamStationHackable::HackCompleteMessage;

// Writes each signal as one character, so a test can check both order and number: "+-+" is on,
// off, on, and a duplicate would show up as "--".
class Recorder : public AwayTeamMechanism {
public:
    void DoSwitchOn() override { log += "+"; }
    void DoSwitchOff() override { log += "-"; }
    std::string log;
};

// Builds one station with one console whose object needs three codes, and a recorder standing in
// for the door the console opens.
class AwayStation : public ::testing::Test {
protected:
    void SetUp() override {
        language.m_spriteNames = {"A", "B", "C", "D", "E"};
        source = world.Make<HackCodeSource>("Vault");
        source->m_generateLanguage = &language;
        source->m_hackCodes.clear();
        // Code c starts at symbol c and wraps after the fifth: 0123, 1234 and 2340. EnterCode uses
        // the same formula, so the two must change together.
        for (int c = 0; c < 3; ++c) {
            HackLanguage::HackCode code(&language);
            for (int i = 0; i < 4; ++i) code.AddCharacter((c + i) % 5);
            source->m_hackCodes.push_back(std::make_shared<HackCodeSource::HackCodeStatus>(code));
        }
        hackable = source->GetGameObject().AddComponent<HackableObject>();
        hackable->m_hackLanguage = &language;
        hackable->m_hackSource = source;
        // Makes a completed hack use the console's standard speech line.
        hackable->m_useHackSuccessfulSpeech = false;
        station = world.Make<AwayTeamStation>("Station");
        console = station->GetGameObject().AddComponent<AwayTeamStationHackable>();
        console->m_hackableObject = hackable;
        console->m_hackSpeedSkill = &hackSpeed;
        station->m_hackables = {console};
        recorder = world.Make<Recorder>("Door");
        console->m_mechanisms = {recorder};
        world.crew->m_aimBoost = 0.5f;  // the hack-speed boost: speed 1.5
        // One step before the test body, so the components have started and later steps measure
        // only what the test does.
        Step();
    }
    void Step() { world.runtime.Step(c_step); }
    // Steps until the status changes; the time it took.
    float RunUntilStatusChanges(float limit = 30.0f) {
        // The limit keeps a stuck console from hanging the test; the status check that follows the
        // call then fails instead.
        const Status from = console->GetHackStatus();
        float t = 0.0f;
        while (console->GetHackStatus() == from && t < limit) {
            Step();
            t += c_step;
        }
        return t;
    }
    void EnterCode(int c) {
        for (int i = 0; i < 4; ++i) console->EnterHackCode((c + i) % 5);
    }
    // The extra step is needed because the station notices the empty seat in its Update, not at
    // the moment of leaving.
    void Leave() {
        station->FinishLeavingStation(occupant);
        Step();
    }

    // A power of two, so adding up steps in a float stays exact and the measured times carry no
    // rounding drift.
    static constexpr float c_step = 1.0f / 64;
    station_test::World world;
    engine::AudioLayer audio;
    ComparableAsset hackSpeed;
    HackLanguage language;
    HackCodeSource* source = nullptr;
    HackableObject* hackable = nullptr;
    AwayTeamStation* station = nullptr;
    AwayTeamStationHackable* console = nullptr;
    Recorder* recorder = nullptr;
    InteractiveItemUser* occupant = nullptr;
};

// Walks the whole state machine once, checking each phase's length and that the door hears nothing
// before the last code.
TEST_F(AwayStation, AtSpeedOnePointFiveThreeCodesGiveTwoAcceptsThenTheHackAndOneOnSignal) {
    occupant = world.Seat(station, "Hacker");
    Step();
    EXPECT_FLOAT_EQ(console->GetHackSpeed(), 1.5f);
    ASSERT_TRUE(console->CanHack());
    console->StartHack();
    EXPECT_EQ(console->GetHackStatus(), Status::Initialising);
    // Read before any step, so the timer still holds its full scaled length.
    EXPECT_NEAR(console->GetHackTimer(), 8.0f / 1.5f, 1e-4f);
    // 5.33 s is 341.3 steps, so the timer drops below zero on step 342, at 5.34 s; the tolerance
    // of two steps covers this.
    EXPECT_NEAR(RunUntilStatusChanges(), 5.33f, 2 * c_step) << "8 s of connection at speed 1.5";
    ASSERT_EQ(console->GetHackStatus(), Status::Entering);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        EnterCode(c);
        // The full code is noticed on the next tick, so Sending is visible only after this step.
        Step();
        ASSERT_EQ(console->GetHackStatus(), Status::Sending);
        EXPECT_NEAR(RunUntilStatusChanges(), 5.33f, 2 * c_step);
        if (c < 2) {
            EXPECT_EQ(console->GetHackStatus(), Status::ShowingResultContinue);
            EXPECT_EQ(console->GetHackCompleteMessage(), Message::CodeAccepted);
            EXPECT_EQ(recorder->log, "");
            EXPECT_NEAR(RunUntilStatusChanges(), 4.0f / 1.5f, 2 * c_step);
            EXPECT_EQ(console->GetHackStatus(), Status::Entering);
            // Shows that the old symbols are gone; otherwise the loop's next code would be added
            // to a full one.
            EXPECT_TRUE(console->GetCurrentlyEnteredHackCode().GetCode().empty());
        }
    }
    EXPECT_EQ(console->GetHackStatus(), Status::ShowingResultEnd);
    EXPECT_EQ(console->GetHackCompleteMessage(), Message::HackSuccess);
    EXPECT_TRUE(hackable->IsHacked());
    EXPECT_EQ(recorder->log, "+");
    RunUntilStatusChanges();
    EXPECT_EQ(console->GetHackStatus(), Status::NotStarted);
    // Idle again, yet not hackable: the object stays hacked after the console has returned to its
    // start.
    EXPECT_FALSE(console->CanHack());
    console->InstantAutoHack();
    EXPECT_EQ(recorder->log, "+") << "already hacked";
}

// Runs the automatic hack twice: first broken off by an emptied seat, then left to complete.
TEST_F(AwayStation, TheSharedAutoHackHacksItsTargetConsoleWhenItCompletesAndStopsWhenTheSeatEmpties) {
    auto* manager = world.Make<AwayTeamManager>("AwayTeam");
    SystemTimedSkill& skill = manager->GetAutoHackSkillRecharge();
    occupant = world.Seat(station, "Hacker");
    Step();
    manager->SetAutohackTargetStation(console);
    ASSERT_TRUE(skill.CanStart());
    skill.StartSkill(2.0f, 10.0f, nullptr);
    EXPECT_TRUE(manager->IsRunningAutohack(console));
    EXPECT_FALSE(manager->CanStartAutohack()) << "one auto-hack at a time";
    // Reaches the manager through the station's Update, which tells the console that the seat is
    // empty, and the console cancels the automatic hack aimed at itself.
    Leave();
    EXPECT_FALSE(manager->IsRunningAutohack(console)) << "the seat emptied: the hack stops";
    EXPECT_FALSE(hackable->IsHacked());

    occupant = world.Seat(station, "Hacker");
    Step();
    // The first run has used the skill, so its recharge is skipped before starting again. The
    // target is not set a second time, so this run counts on the one set above.
    skill.SkipRecharge();
    skill.StartSkill(2.0f, 10.0f, nullptr);
    // Runs slightly beyond the 2 s given to the skill, leaving room for step rounding.
    for (float t = 0.0f; t < 2.2f; t += c_step) Step();
    EXPECT_TRUE(hackable->IsHacked()) << "completed, the console is hacked at once";
    EXPECT_EQ(recorder->log, "+");
    EXPECT_FALSE(manager->IsRunningAutohack(console));
}

// Puts a counter between console and recorder, because a plain recorder could not show whether a
// surplus off signal spoils a later hack.
TEST_F(AwayStation, LeavingWhileSendingLosesTheConnectionAndAResetConsoleSendsOneOff) {
    station->m_shouldDisableWhenVacant = true;
    auto* counter = world.Make<AwayTeamMechanismMultipleCounter>("Counter");
    // One on signal is enough to fire; a doubled off would leave the counter too low for the next
    // single on to reach 1.
    counter->m_counterToHitForOn = 1;
    counter->m_mechanismsToFire = {recorder};
    console->m_mechanisms = {counter};
    occupant = world.Seat(station, "Hacker");
    Step();
    console->StartHack();
    RunUntilStatusChanges();
    EnterCode(0);
    Step();
    ASSERT_EQ(console->GetHackStatus(), Status::Sending);
    // Drops the sounds of connecting and typing, so the checks below start with what leaving
    // causes.
    audio.ClearPostedEvents();
    Leave();
    EXPECT_EQ(console->GetHackStatus(), Status::ShowingResultEnd);
    EXPECT_EQ(console->GetHackCompleteMessage(), Message::ConnectionLost);
    const std::vector<std::string> heard = audio.GetPostedEventNames();
    // An assertion rather than an expectation, as the next lines index the first two entries.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "HACKING_TRANSMIT_STOP");
    EXPECT_EQ(heard[1], "HACKING_FAILURE");
    // The console may or may not have ticked in the step that showed the result, depending on
    // update order; adding one step with a tolerance of two accepts both.
    EXPECT_NEAR(console->GetHackTimer() + c_step, 4.0f / 1.5f, 2 * c_step) << "shown 4 s over the speed";
    RunUntilStatusChanges();
    EXPECT_EQ(console->GetHackStatus(), Status::NotStarted);

    // Hacked at once, then the seat empties: the reset console sends its counter one off, so a
    // later hack reaches it again.
    occupant = world.Seat(station, "Hacker");
    Step();
    console->InstantAutoHack();
    EXPECT_EQ(recorder->log, "+");
    Leave();
    EXPECT_FALSE(hackable->IsHacked());
    EXPECT_EQ(recorder->log, "+-");
    occupant = world.Seat(station, "Hacker");
    Step();
    // The same counter fires again, which proves that the reset sent exactly one off.
    console->InstantAutoHack();
    EXPECT_EQ(recorder->log, "+-+");
}

// Follows one station through inactive and occupied, inactive and vacated, then active and
// vacated, with a log of the occupied mechanisms.
TEST_F(AwayStation, AnInactiveStationFollowsTheOccupantsSpeedButDrivesNothingUntilMadeActive) {
    auto* occupied = world.Make<Recorder>("Lights");
    station->m_occupiedMechanisms = {occupied};
    station->m_shouldDisableWhenVacant = true;
    station->m_setStationActiveAtStart = false;
    auto* station2 = world.Make<AwayTeamStation>("Fresh");  // Start reads the flag
    station2->m_occupiedMechanisms = {occupied};
    station2->m_hackables = {console};
    station2->m_shouldDisableWhenVacant = true;
    station2->m_setStationActiveAtStart = false;
    // The console now belongs to the second station; left in both lists, it would hear from the
    // empty first one as well.
    station->m_hackables.clear();
    Step();
    EXPECT_FALSE(station2->IsStationActive());
    EXPECT_EQ(station2->GetUIPanelReference(), "DLC02_StationPanelAwayTeam_Station_Disabled");
    world.crew->m_aimBoost = 1.0f;
    occupant = world.Seat(station2, "Hacker");
    Step();
    // The changed boost of 1.0 gives 1 + 1.0 = 2.
    EXPECT_FLOAT_EQ(console->GetHackSpeed(), 2.0f) << "the occupant still reaches the consoles";
    EXPECT_EQ(occupied->log, "");
    console->InstantAutoHack();
    station2->FinishLeavingStation(occupant);
    Step();
    EXPECT_TRUE(hackable->IsHacked()) << "leaving an inactive station resets nothing";
    EXPECT_EQ(occupied->log, "");
    occupant = world.Seat(station2, "Hacker");
    Step();
    // Acts at once, without a step, because the station already knows it is occupied.
    station2->SetStationActive(true);
    EXPECT_EQ(occupied->log, "+") << "made active while occupied";
    // A repeated call is no change, so the log must not grow.
    station2->SetStationActive(true);
    EXPECT_EQ(occupied->log, "+");
    station2->FinishLeavingStation(occupant);
    Step();
    EXPECT_EQ(occupied->log, "+-");
    EXPECT_FALSE(hackable->IsHacked()) << "an active station's vacancy un-hacks";
}

// Covers the ways a button goes off: the timer for the first, the emptied seat for the second.
TEST_F(AwayStation, ATimedButtonCannotBePressedWhileOnAndAOneWayButtonWaitsForTheStation) {
    auto* timed = world.Make<AwayTeamStationButton>("Timed");
    timed->m_shouldDisableAfterTimer = true;
    timed->m_disableAfterTime = 1.0f;
    auto* timedOut = world.Make<Recorder>("TimedOut");
    timed->m_mechanisms = {timedOut};
    auto* oneWay = world.Make<AwayTeamStationButton>("OneWay");
    oneWay->m_canToggle = false;
    auto* oneWayOut = world.Make<Recorder>("OneWayOut");
    oneWay->m_mechanisms = {oneWayOut};
    station->m_buttons = {timed, oneWay};
    station->m_shouldDisableWhenVacant = true;
    occupant = world.Seat(station, "Hacker");
    Step();
    timed->ToggleSwitch();
    EXPECT_TRUE(timed->GetState());
    EXPECT_FALSE(timed->CanBePressed());
    float t = 0.0f;
    // The timer goes off when it reaches zero, so 1 s takes 64 steps; the 5 s bound ends the loop
    // if it never does.
    while (timed->GetState() && t < 5.0f) {
        Step();
        t += c_step;
    }
    EXPECT_NEAR(t, 1.0f, 2 * c_step);
    EXPECT_EQ(timedOut->log, "+-");
    EXPECT_TRUE(timed->CanBePressed());
    oneWay->ToggleSwitch();
    // The second press is ignored because the button cannot toggle, so the log keeps its single
    // "+".
    oneWay->ToggleSwitch();
    EXPECT_TRUE(oneWay->GetState());
    EXPECT_EQ(oneWayOut->log, "+");
    // Vacancy disables both buttons, but the timed one has gone off already and must send nothing
    // more.
    Leave();
    EXPECT_FALSE(oneWay->GetState());
    EXPECT_EQ(oneWayOut->log, "+-");
    EXPECT_EQ(timedOut->log, "+-") << "already off";
}

}  // namespace
