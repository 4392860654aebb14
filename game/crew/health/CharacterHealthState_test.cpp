/*
 * Checks CharacterHealthState by feeding it hits, radiation, air readings and time steps, then
 * reading back its health, state and events. No test here steps the runtime: time passes for the
 * health state only through DoHealthUpdate with a given step, so the results do not depend on a
 * frame clock. The base fixture answers for the air with a fixed probe. The air fixture takes that
 * probe away and adds the avatar, its movement and a real room, so the same calls then go through
 * the character's parts and the ship's air. Difficulty stays at Classic unless a case sets it,
 * which scales radiation and oxygen damage by 0.9.
 */
#include "game/crew/health/CharacterHealthState.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipGravityGenerator.h"
#include "game/ship/testing/ShipInteractionTestHub.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomAtmosphere.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

namespace {

using State = CharacterHealthState::CharacterState;

// One crew member with 100 health, so a damage amount reads as a percentage, and a count-down of
// 10 s in place of the default 30. The counters record how often each event fired, which lets a
// test tell one transition from a repeated one.
class HealthTest : public ::testing::Test {
protected:
    HealthTest() {
        scene = runtime.CreateScene("Health");
        runtime.SetActiveScene(scene);
        health = runtime.CreateGameObject("Crew", scene)->AddComponent<CharacterHealthState>();
        health->m_startingHealth = 100.0f;
        health->m_incapacitatedTimerLength = 10.0f;
        health->m_reviveHealthFactor = 0.5f;
        health->m_currentHealth = 100.0f;
        health->Initialise();
        Breathe(1.0f);
        health->OnIncapacitated.Subscribe([this](const DamageInformation*) { ++incapacitated; });
        health->OnDead.Subscribe([this](const DamageInformation*) { ++dead; });
        health->OnRevive.Subscribe([this] { ++revived; });
    }
    // Replaces the probe with one that reports a room without a breach. The value is captured by
    // copy, so the reading holds for every later update until the next call.
    void Breathe(float oxygen) {
        health->SetOxygenProbe([oxygen] { return CharacterHealthState::OxygenReading{true, oxygen, false}; });
    }
    // The default source is one that neither the on-board defence nor the ship impact rule
    // changes, so without other stats the whole amount comes off the health.
    void Hit(float amount, DamageSource source = DamageSource::ShipWeaponStandard) {
        DamageInformation info;
        info.m_damageSource = source;
        health->OnDamage(info, amount, {}, {}, true);
    }
    // The small margin keeps rounding in the summed steps from adding an extra update: 1 s at 0.1
    // s gives ten updates, even if the sum of ten steps falls a little short of 1.
    void Tick(float seconds, float step = 0.1f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) health->DoHealthUpdate(step);
    }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    CharacterHealthState* health = nullptr;
    int incapacitated = 0, dead = 0, revived = 0;
};

// Health left after one hit of 50 on a character with 100.
struct DefenceCase {
    float defense;
    float expectedHealth;
};
class HealthDefenceTest : public HealthTest, public ::testing::WithParamInterface<DefenceCase> {};

TEST_P(HealthDefenceTest, DefenceReducesHitsAndIsCappedAtNinetyPercent) {
    health->SetDefenseStats(GetParam().defense, 0, 0, 0);
    Hit(50.0f);
    EXPECT_NEAR(health->GetCurrentHealthTotal(), GetParam().expectedHealth, 1e-4);
}
// Defence is a percentage held between 0 and 90. At 50 the hit of 50 costs 25 and leaves 75; at 90
// it costs 5 and leaves 95. 250 gives the same 95 as 90, and -40 counts as 0, so a negative stat
// does not add damage.
INSTANTIATE_TEST_SUITE_P(Cap, HealthDefenceTest,
                         ::testing::Values(DefenceCase{0, 50}, DefenceCase{50, 75}, DefenceCase{90, 95},
                                           DefenceCase{250, 95}, DefenceCase{-40, 50}));

// The player's own splash must return before anything is recorded, hence the check of the damaged
// flag as well as the health.
TEST_F(HealthTest, OwnSplashIgnoredOnBoardDefenceDividesAndImpactsQuarter) {
    DamageInformation splash;
    splash.m_damageTeam = DamageTeam::PlayerSource;
    splash.m_damageType = DamageType::InitialDoSplash;
    health->OnDamage(splash, 50.0f, {}, {}, false);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 100.0f);
    EXPECT_FALSE(health->WasDamagedThisFrame());

    health->SetDefenseStats(0, 0, 0, 1.0f);
    // An on-board defence of 1.0 divides by 1 + 1, so 20 costs 10. The hit also sets the attack
    // clock, which starts at the largest float, to 0.
    Hit(20.0f, DamageSource::InternalWeapon);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 90.0f);
    EXPECT_EQ(health->GetTimeSinceOnBoardAttack(), 0.0f);
    // An impact costs a quarter, 20 / 4 = 5, and the on-board defence still in force does not
    // reduce it further; otherwise 87.5 would be left.
    Hit(20.0f, DamageSource::ShipImpact);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 85.0f);
    EXPECT_TRUE(health->WasDamagedThisFrame());
}

// Two seconds without air use up a resistance of 2 s exactly, so there is no damage yet, although
// the warning already shows. GetOyxgenResistTimer gives what is left, while the field
// m_oxygenResistTimer counts what has been used.
TEST_F(HealthTest, OxygenResistanceDelaysDamageAndDrainsBackOncePerSecond) {
    health->SetDefenseStats(0, 0, 2.0f, 0);
    Breathe(0.0f);
    Tick(2.0f);
    EXPECT_FLOAT_EQ(health->GetOxygenDamage(), 0.0f);
    EXPECT_NEAR(health->GetOyxgenResistTimer(), 0.0f, 1e-4);
    EXPECT_TRUE(health->ShouldShowOyxgenDamage());
    Tick(1.0f);
    // Classic difficulty: 0.9 x 5 per second.
    EXPECT_NEAR(health->GetOxygenDamage(), 4.5f, 1e-3);
    // With air back, one second clears the 4.5 damage and returns one second of resistance at the
    // same time: 1 of 2 s, or 0.5 normalised.
    Breathe(1.0f);
    Tick(1.0f);
    EXPECT_NEAR(health->GetOxygenDamage(), 0.0f, 1e-4);
    EXPECT_NEAR(health->GetOyxgenResistTimer(), 1.0f, 1e-3);
    EXPECT_NEAR(health->GetOyxgenResistTimerNormalised(), 0.5f, 1e-3);
}

// With a resistance of 0 there is nothing to use up first. The normalised timer must then read 0
// and not the result of dividing by that zero.
TEST_F(HealthTest, WithoutOxygenResistanceDamageStartsInTheFirstFrame) {
    Breathe(0.0f);
    health->DoHealthUpdate(0.1f);
    EXPECT_GT(health->GetOxygenDamage(), 0.0f);
    EXPECT_EQ(health->GetOyxgenResistTimerNormalised(), 0.0f);
}

struct RadiationCase {
    SaveData::Difficulty difficulty;
    float resist;
    float expected;
};
class HealthRadiationTest : public HealthTest, public ::testing::WithParamInterface<RadiationCase> {};

// The frame total is read twice because the first read empties it; the lasting radiation damage is
// a separate sum that this read does not touch.
TEST_P(HealthRadiationTest, DifficultyAndResistanceScaleRadiation) {
    health->SetDifficulty(GetParam().difficulty);
    health->SetDefenseStats(0, GetParam().resist, 0, 0);
    health->DoRadiationDamage(10.0f);
    EXPECT_NEAR(health->GetRadiationDamage(), GetParam().expected, 1e-4);
    EXPECT_NEAR(health->GetAndClearFrameRadiationDamage(), GetParam().expected, 1e-4);
    EXPECT_EQ(health->GetAndClearFrameRadiationDamage(), 0.0f);
}
// Each dose of 10 is multiplied by the difficulty (0.9, 0.5 or 1.1) and by what the resistance
// lets through. Casual with 50 gives 10 x 0.5 x 0.5 = 2.5. A resistance of 100 is capped at 90, so
// PanicStation gives 10 x 1.1 x 0.1 = 1.1 and not 0.
INSTANTIATE_TEST_SUITE_P(Factors, HealthRadiationTest,
                         ::testing::Values(RadiationCase{SaveData::Difficulty::Classic, 0, 9.0f},
                                           RadiationCase{SaveData::Difficulty::Casual, 0, 5.0f},
                                           RadiationCase{SaveData::Difficulty::PanicStation, 0, 11.0f},
                                           RadiationCase{SaveData::Difficulty::Casual, 50, 2.5f},
                                           RadiationCase{SaveData::Difficulty::PanicStation, 100, 1.1f}));

// Healing far more than was lost also clears the radiation, and the total stops at the starting
// health. Writing 150 into the field directly shows that the total is limited when it is read, not
// only when healing.
TEST_F(HealthTest, EffectiveHealthStaysWithinBounds) {
    health->DoRadiationDamage(50.0f);
    health->Heal(1000.0f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 100.0f);
    EXPECT_FLOAT_EQ(health->GetRadiationDamage(), 0.0f);
    health->m_currentHealth = 150.0f;
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 100.0f);
}

TEST_F(HealthTest, IncapacitationCountsDownToDeathUnlessSomeoneRevives) {
    Hit(200.0f);
    EXPECT_EQ(health->GetCurrentState(), State::Incapacitated);
    EXPECT_EQ(incapacitated, 1);
    Hit(10.0f);  // ignored while down
    health->DoRadiationDamage(10.0f);
    EXPECT_EQ(health->GetRadiationDamage(), 0.0f);

    // Work on the revive keeps the count-down still, and for half a second after.
    for (int i = 0; i < 50; ++i) {
        // The mark is set before each update because the update ages it. Fifty frames make 5 s of
        // revive work, half the count-down, yet the full 10 s remain.
        health->SetIsRevivingThisFrame();
        health->DoHealthUpdate(0.1f);
    }
    EXPECT_NEAR(health->GetTimeUntilDead(), 10.0f, 1e-4);
    Tick(0.5f);
    EXPECT_NEAR(health->GetTimeUntilDead(), 10.0f, 1e-4);
    // The half second of grace is over by now, so about 1 s is left after these 9; the next 2 s
    // carry the character past the end with room for rounding.
    Tick(9.0f);
    EXPECT_EQ(health->GetCurrentState(), State::Incapacitated);
    Tick(2.0f);
    EXPECT_EQ(health->GetCurrentState(), State::Dead);
    EXPECT_EQ(dead, 1);
    // Death is final: even the defibrillator changes no state and raises no event.
    health->Revive(true);
    EXPECT_EQ(health->GetCurrentState(), State::Dead);
    EXPECT_EQ(revived, 0);
}

// A second call while already down must not raise the event again. Revival sets health to a share
// of the starting 100: 0.75 by default with the defibrillator, 0.5 without. A character that is
// down can still be sent on to dead by passing true.
TEST_F(HealthTest, ReviveRestoresTheDefibOrPlainShare) {
    health->InstantIncapacitate(false);
    health->InstantIncapacitate(false);
    EXPECT_EQ(health->GetCurrentState(), State::Incapacitated);
    EXPECT_EQ(incapacitated, 1);
    health->Revive(true);
    EXPECT_EQ(health->GetCurrentState(), State::Normal);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 75.0f);
    EXPECT_EQ(revived, 1);
    health->InstantIncapacitate(false);
    health->Revive(false);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 50.0f);
    health->InstantIncapacitate(false);
    health->InstantIncapacitate(true);
    EXPECT_EQ(health->GetCurrentState(), State::Dead);
    EXPECT_EQ(dead, 1);
}

// The incapacitated event must stay silent here, so listeners hear of one transition and not of
// two.
TEST_F(HealthTest, StraightToDeadNeverLingers) {
    health->m_straightToDead = true;
    Hit(500.0f);
    EXPECT_EQ(health->GetCurrentState(), State::Dead);
    EXPECT_EQ(incapacitated, 0);
    EXPECT_EQ(dead, 1);
}

// The first hit of 50 on full health still lands in full, while fire, radiation and lack of air
// take nothing from this character.
TEST_F(HealthTest, NearlyInvincibleFadesDamageOutAndKeepsItsAttackClockRunning) {
    health->SetNearlyInvincible(true);
    Hit(50.0f, DamageSource::InternalWeapon);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 50.0f);
    health->TakeFireDamage(10.0f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 50.0f);
    Breathe(0.0f);
    health->DoRadiationDamage(10.0f);
    Tick(1.0f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 50.0f);
    // The attack ages even though the oxygen check returns first for this character.
    EXPECT_NEAR(health->GetTimeSinceOnBoardAttack(), 1.0f, 1e-3);
    // Health is set to 0 by hand because the damage fades as health falls; the next hit must still
    // bring the character down.
    health->m_currentHealth = 0.0f;
    Hit(50.0f);
    EXPECT_EQ(health->GetCurrentState(), State::Incapacitated);
}

TEST_F(HealthTest, CheckBeforeInitialisationLogsAnError) {
    CharacterHealthState* fresh = runtime.CreateGameObject("Fresh", scene)->AddComponent<CharacterHealthState>();
    // Initialise runs when the component first becomes active, so the flag is cleared by hand to
    // reach the state before it.
    fresh->m_initialized = false;
    engine::LogCapture capture;
    fresh->CheckForIncapacitated(nullptr);
    EXPECT_TRUE(capture.Contains("CheckForIncapacitated called before initialized."));
}

// A crew member standing in a room of the ship's own air model (no probe), its resistance 10 s,
// so the resistance used up after a second is the lack of that second.
class HealthAirTest : public HealthTest {
protected:
    // The base constructor has already installed a probe, and it must be cleared or the room would
    // not be asked. The avatar's references are wired by hand, and the volume of 100 is written
    // after EnsureVolume so that it is the value that stands.
    HealthAirTest() {
        health->SetOxygenProbe(nullptr);
        health->SetDefenseStats(0, 0, 10.0f, 0);
        engine::GameObject& crew = health->GetGameObject();
        movement = crew.AddComponent<CharacterMovementController>();
        controller = crew.AddComponent<CharacterInMissionController>();
        avatar = crew.AddComponent<CharacterAvatar>();
        avatar->m_characterMovement = movement;
        avatar->m_inMissionController = controller;
        engine::GameObject* roomObject = runtime.CreateGameObject("Bridge", scene);
        room = roomObject->AddComponent<ShipRoomArea>();
        air = roomObject->AddComponent<ShipRoomAtmosphere>();
        room->m_atmosphere = air;
        air->m_room = room;
        air->EnsureVolume();
        air->m_roomVolume = 100.0f;
        air->SetCurrentRoomVolume(100.0f);
    }
    void SetOxygen(float normalised) { air->SetCurrentRoomVolume(100.0f * normalised); }

    // Built after the base fixture's runtime and before the constructor body, and destroyed before
    // that runtime; keep it a member of this derived class.
    ship_test::TestHub hub;
    CharacterMovementController* movement = nullptr;
    CharacterInMissionController* controller = nullptr;
    CharacterAvatar* avatar = nullptr;
    ShipRoomArea* room = nullptr;
    ShipRoomAtmosphere* air = nullptr;
};

struct AirCase {
    const char* name;
    bool inRoom;
    float oxygen;
    bool breached;
    float oxygenDuringPurge;
    float expectedLack;  // resistance used in one second
};
class HealthRoomAirTest : public HealthAirTest, public ::testing::WithParamInterface<AirCase> {};

TEST_P(HealthRoomAirTest, TheRoomsOwnAirDecidesTheLack) {
    const AirCase& c = GetParam();
    if (c.inRoom) movement->EnterArea(room);
    SetOxygen(c.oxygen);
    if (c.breached) air->RegisterBreach(nullptr);
    health->m_oxygenAvailableDuringPurge = c.oxygenDuringPurge;
    Tick(1.0f);
    EXPECT_NEAR(health->m_oxygenResistTimer, c.expectedLack, 1e-3) << c.name;
    EXPECT_FLOAT_EQ(health->GetOxygenDamage(), 0.0f) << "the resistance holds for 10 s";
}
INSTANTIATE_TEST_SUITE_P(Rooms, HealthRoomAirTest,
                         ::testing::Values(AirCase{"full room", true, 1.0f, false, 0.0f, 0.0f},
                                           AirCase{"thin air lacks by the curve", true, 0.1f, false, 0.0f, 0.27885f},
                                           AirCase{"a breach caps what is counted", true, 1.0f, true, 0.2f, 0.01789f},
                                           AirCase{"a breach with enough left", true, 1.0f, true, 0.5f, 0.0f},
                                           AirCase{"outside every room", false, 1.0f, false, 0.0f, 1.0f}),
                         [](const auto& info) { return std::to_string(info.index); });

// The room stays without oxygen throughout, so resistance can only come back through the suit or
// the seat: 1 s used, then 0.5, then 0. The suit is taken off before the seat is tried, so each is
// tested alone.
TEST_F(HealthAirTest, ASpaceSuitOrAMedicalSeatKeepsTheAirComing) {
    movement->EnterArea(room);
    SetOxygen(0.0f);
    Tick(1.0f);
    ASSERT_NEAR(health->m_oxygenResistTimer, 1.0f, 1e-3);

    CarryableItem* suit = runtime.CreateGameObject("Suit", scene)->AddComponent<CarryableItem>();
    suit->m_category = CarryableItem::CarryableItemCategory::SpaceSuit;
    controller->SetCarriedItem(suit);
    Tick(0.5f);
    EXPECT_NEAR(health->m_oxygenResistTimer, 0.5f, 1e-3) << "not lacking: the resistance comes back";
    controller->SetCarriedItem(nullptr);

    Station* medical = runtime.CreateGameObject("MedBay", scene)->AddComponent<Station>();
    medical->m_stationType = ShipStations::StationType::Medical;
    controller->EnterStation(medical, true, nullptr);
    Tick(0.5f);
    EXPECT_NEAR(health->m_oxygenResistTimer, 0.0f, 1e-3);
}

// The fire and the hold on the hull are set directly, and one hit must end both in the same call,
// without an update in between.
TEST_F(HealthAirTest, GoingDownPutsOutTheCharactersFireAndLetsGoOfTheHull) {
    CharacterFireController* fire = health->GetGameObject().AddComponent<CharacterFireController>();
    fire->m_isOnFire = true;
    movement->SetExternalLaddering();
    Hit(500.0f);
    EXPECT_EQ(health->GetCurrentState(), State::Incapacitated);
    EXPECT_FALSE(fire->IsOnFire());
    EXPECT_EQ(movement->GetCurrentMovementMode(), CharacterMovementController::MovementMode::ExternalLoose)
        << "even magnetic boots let go of the fallen";
}

TEST_F(HealthAirTest, AShipImpactPushesTheCharacterAwayOnlyWithoutGravity) {
    engine::GameObject* shipObject = runtime.CreateGameObject("Ship", scene);
    ShipSystems* ship = shipObject->AddComponent<ShipSystems>();
    ShipGravityGenerator* gravity = shipObject->AddComponent<ShipGravityGenerator>();
    ship->m_gravityGenerator = gravity;
    PositionConverter::SetShipSystems(ship);
    health->m_asteroidKickStrength = 2.0f;
    DamageInformation impact;
    impact.m_damageSource = DamageSource::ShipImpact;

    health->OnDamage(impact, 4.0f, engine::Vector3{-3, 0, 0}, {}, true);
    EXPECT_FLOAT_EQ(movement->GetNonWalkVelocity().Magnitude(), 0.0f) << "gravity holds the character";
    // Only gravity changes between two equal impacts. The push points from the impact at x = -3
    // towards the character and has the kick strength as its speed, so x is 2 whatever the
    // distance. Both impacts cost 4 / 4 = 1, which leaves 98.
    gravity->m_hadGravity = false;
    health->OnDamage(impact, 4.0f, engine::Vector3{-3, 0, 0}, {}, true);
    EXPECT_NEAR(movement->GetNonWalkVelocity().x, 2.0f, 1e-4);
    EXPECT_NEAR(movement->GetNonWalkVelocity().z, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), 98.0f);
    // The converter keeps the ship outside the fixture, so it is cleared before the ship goes away
    // with the runtime. The checks above are EXPECTs, which carry on after a failure and so reach
    // this line.
    PositionConverter::SetShipSystems(nullptr);
}

}  // namespace
