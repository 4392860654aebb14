/*
 * Steps a character's fire controller by hand and checks what contact with fire does to it:
 * damage, ignition after five seconds, and how a burning character goes out. Most cases use a
 * fixture with one character, which either reports contact before a tick or just ticks. The volume
 * cases start one stage earlier: a spawned fire's collider passes its burn to the controller when
 * ticked, and the controller turns it into damage on its own next tick. That order matters in each
 * test, since contact reported after a tick would only count in the following one.
 */
#include "game/crew/fire/CharacterFireController.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/testing/FireTestWorld.h"
#include "game/ship/rooms/BreachPoint.h"
#include "game/ship/stations/Station.h"

using fire_test::FireTestWorld;

namespace {

class CharacterFireTest : public ::testing::Test {
protected:
    // The world owns the character, and the fixture just holds a reference to it, so w must stay
    // declared before c.
    CharacterFireTest() : c(w.MakeCharacter("Crew", {0, 0, 0})) {}
    // Quarter seconds add up exactly, so the 5 s threshold is crossed on a known frame.
    void Touch(float seconds, float intensity = 1.0f) {
        // The count truncates, so pass multiples of 0.25: 4.75 gives 19 frames, while 0.3 would
        // give just one.
        for (int i = 0; i < static_cast<int>(seconds * 4.0f); ++i) {
            c.fire->TakeFireDamage(intensity);
            c.fire->TickFire(0.25f);
        }
    }
    // Ticks with no contact reported, so contact time runs down and a fire already alight keeps
    // burning.
    void Away(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 4.0f); ++i) c.fire->TickFire(0.25f);
    }
    FireTestWorld w;
    FireTestWorld::Character& c;
};

TEST_F(CharacterFireTest, FiveSecondsOfContactSetsTheCharacterAlightAndItDropsWhatItCarries) {
    FireExtinguisher* other = w.MakeExtinguisher();
    c.controller->SetCarriedItem(other->m_carryable.Get());  // carried, but not as its own extinguisher
    other->m_character.Reset();
    // Clears resistance explicitly, because a resistant character would never ignite here.
    c.fire->SetFireResistant(false);
    // Half intensity halves the damage (3 * 4.75 * 0.5 = 7.125) but not the contact time: one more
    // quarter second still reaches the threshold.
    Touch(4.75f, 0.5f);
    EXPECT_FALSE(c.fire->IsOnFire());
    EXPECT_NEAR(c.damageTaken, 3.0f * 4.75f * 0.5f, 1e-4f);  // contact damage only
    Touch(0.25f);
    EXPECT_TRUE(c.fire->IsOnFire());
    EXPECT_FLOAT_EQ(c.fire->GetIntensity(), 1.0f);
    EXPECT_EQ(c.controller->GetCarriedItem(), nullptr);
    // Alight, the burn replaces contact damage.
    const float before = c.damageTaken;
    Away(1.0f);
    EXPECT_NEAR(c.damageTaken - before, 5.0f, 1e-4f);
    // The 1.25 seconds are the quarter-second tick that ignited the character plus the second
    // away.
    EXPECT_NEAR(c.graphics->GetCharredAmount(), 1.25f / 5.0f, 1e-4f);  // on the looks, a fifth a second alight
}

TEST_F(CharacterFireTest, ContactTimeDecaysAwayFromFireAndCarriesOverOnReturn) {
    Touch(3.0f);
    Away(1.0f);
    // Contact time falls as fast as it rises: three seconds in and one out leave two, so 2.75 more
    // stops at 4.75, just short of ignition.
    EXPECT_FLOAT_EQ(c.fire->GetFireContactTime(), 2.0f);
    Touch(2.75f);
    EXPECT_FALSE(c.fire->IsOnFire());
    Touch(0.25f);
    EXPECT_TRUE(c.fire->IsOnFire());
}

TEST_F(CharacterFireTest, AnExtinguisherInHandPreventsIgnitionButNotContactDamage) {
    FireExtinguisher* e = w.MakeExtinguisher();
    w.Give(c, e);
    EXPECT_TRUE(c.fire->IsFireResistant());
    // Twice the ignition time, at 3 damage a second, gives the 30 expected below.
    Touch(10.0f);
    EXPECT_FALSE(c.fire->IsOnFire());
    EXPECT_NEAR(c.damageTaken, 30.0f, 1e-3f);
    FireExtinguisher::DropCarriedItem(*c.avatar);
    EXPECT_FALSE(c.fire->IsFireResistant());
}

TEST_F(CharacterFireTest, ACharacterSeatedInAnEscapePodOrDownIsNotBurnt) {
    Station* pod = w.runtime.CreateGameObject("Pod")->AddComponent<Station>();
    pod->m_stationType = ShipStations::StationType::EscapePod;
    c.controller->SetCurrentStation(pod);
    Touch(6.0f);
    EXPECT_FALSE(c.fire->IsOnFire());
    EXPECT_EQ(c.damageTaken, 0.0f);
    // The pod is left first, so the second half tests incapacitation alone. Damage accumulates, so
    // the last check covers both halves.
    c.controller->SetCurrentStation(nullptr);
    c.health->m_currentState = CharacterHealthState::CharacterState::Incapacitated;
    Touch(6.0f);
    EXPECT_EQ(c.damageTaken, 0.0f);
}

struct AirCase {
    const char* name;
    float oxygen;
    bool breached;
    bool staysAlight;
};

class CharacterFireAir : public CharacterFireTest, public ::testing::WithParamInterface<AirCase> {};

TEST_P(CharacterFireAir, ABurningCharacterGoesOutInThinAirOrABreach) {
    const AirCase& a = GetParam();
    c.movement->SetInitialRoom(w.room);
    // The character is set alight before the air changes, so the case tests going out and not
    // failing to ignite.
    Touch(5.0f);
    ASSERT_TRUE(c.fire->IsOnFire());
    w.air->SetCurrentRoomVolume(a.oxygen);
    if (a.breached) w.air->RegisterBreach(std::make_shared<BreachPoint>(w.room, &w.room->GetTransform(), 1.0f));
    // A single tick is enough for thin air or a breach to put the fire out.
    Away(0.25f);
    EXPECT_EQ(c.fire->IsOnFire(), a.staysAlight) << a.name;
}

// The values 0.75 and 0.74 pin the limit: exactly three quarters still feeds the fire. The
// breached room keeps full oxygen, so the breach alone must put it out.
INSTANTIATE_TEST_SUITE_P(Rooms, CharacterFireAir,
                         ::testing::Values(AirCase{"full air", 1.0f, false, true},
                                           AirCase{"three quarters", 0.75f, false, true},
                                           AirCase{"below three quarters", 0.74f, false, false},
                                           AirCase{"breached", 1.0f, true, false}));

TEST_F(CharacterFireTest, AFireLeftAloneGoesOutFifteenSecondsAfterTheLastContact) {
    Touch(5.0f);
    // Together with the next quarter second this makes exactly 15, so the fire must last through
    // the tick before.
    Away(14.75f);
    EXPECT_TRUE(c.fire->IsOnFire());
    Away(0.25f);
    EXPECT_FALSE(c.fire->IsOnFire());
    Away(3.0f);
    EXPECT_FLOAT_EQ(c.graphics->GetCharredAmount(), 0.0f);
}

struct FalloffCase {
    float distance;
    float share;
};

class FireVolumeFalloff : public ::testing::TestWithParam<FalloffCase> {};

TEST_P(FireVolumeFalloff, TheBurnFallsOffLinearlyFromThreeQuartersToTwo) {
    FireTestWorld w;
    ASSERT_TRUE(w.manager->SpawnFire(0, 0, -1));
    // A second of growth brings the fire to full strength, so the falloff alone scales the damage.
    w.Run(1.0f);
    OnBoardFirePiece* piece = w.Fire(0, 0);
    OnBoardFireDamageCollider* volume = piece->GetGameObject().GetComponent<OnBoardFireDamageCollider>();
    ASSERT_NE(volume, nullptr);
    ASSERT_EQ(volume->m_fire.Get(), static_cast<IFire*>(piece));
    const FalloffCase fc = GetParam();
    // Between the two distances the share is (2 - d) / 1.25: 1.375 gives 0.5 and 1.75 gives 0.2.
    EXPECT_NEAR(volume->GetFalloff(fc.distance), fc.share, 1e-5f);

    FireTestWorld::Character& c = w.MakeCharacter("Crew", {0, 0, fc.distance});
    volume->AddCharacter(c.avatar);
    volume->Tick();
    c.fire->TickFire(1.0f);
    EXPECT_NEAR(c.damageTaken, 3.0f * fc.share, 1e-4f);
    // A share of zero must not count as contact either, or standing at the edge would keep
    // resetting the time since the last touch.
    EXPECT_EQ(c.fire->GetTimeSinceLastTouchedFire() == 0.0f, fc.share > 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Distances, FireVolumeFalloff,
                         ::testing::Values(FalloffCase{0.0f, 1.0f}, FalloffCase{0.75f, 1.0f}, FalloffCase{1.375f, 0.5f},
                                           FalloffCase{1.75f, 0.2f}, FalloffCase{2.0f, 0.0f}, FalloffCase{3.0f, 0.0f}));

TEST(FireVolume, ASmoulderingFireBurnsNobodyAndLeftCharactersAreForgotten) {
    FireTestWorld w;
    ASSERT_TRUE(w.manager->SpawnFire(0, 0, -1));
    w.Tick(0.1f);  // 0.1 strong: not yet able to burn
    OnBoardFireDamageCollider* volume = w.Fire(0, 0)->GetGameObject().GetComponent<OnBoardFireDamageCollider>();
    FireTestWorld::Character& c = w.MakeCharacter("Crew", {0, 0, 0.5f});
    volume->AddCharacter(c.avatar);
    volume->AddCharacter(c.avatar);
    volume->Tick();
    c.fire->TickFire(1.0f);
    EXPECT_EQ(c.damageTaken, 0.0f);
    volume->RemoveCharacter(c.avatar);
    EXPECT_EQ(volume->m_currentlyBurning.size(), 1u);  // entered twice, left once
    // The remaining entry now refers to a destroyed character, and the next tick of the volume
    // must drop it without a call to RemoveCharacter.
    w.runtime.DestroyImmediate(&c.avatar->GetGameObject());
    volume->Tick();
    EXPECT_TRUE(volume->m_currentlyBurning.empty());
}

}  // namespace
