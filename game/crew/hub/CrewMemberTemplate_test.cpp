// The shipped crew template's face and personal gear: a crew member spawned from it blinks, shuts
// its eyes when it goes down and opens them when revived; one wearing the personal shield takes
// an enemy shot on the bubble instead of its health; one wearing the cloak carries the cloak.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterFacialAnimController.h"
#include "game/crew/appearance/CharacterGraphics.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/equipment/CharacterPersonalCloak.h"
#include "game/crew/equipment/CharacterPersonalShield.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemPersonalShield.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/crew/combat/OnBoardProjectile.h"
#include "game/crew/combat/OnBoardProjectileType.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetQueries.h"
#include "game/crew/testing/ShippedCrewRecords.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/util/ReusableGradient.h"
#include "game/interface/widgets/SetActiveWrapper.h"

namespace {

// Works on the shipped template and crew records, so a broken reference in the content fails here
// as well as broken code.
class CrewMemberTemplateTest : public ::testing::Test {
protected:
    CrewMemberTemplateTest() { w.runtime.CreateGameObject("Ticks", w.scene)->AddComponent<UpdateList>(); }

    // Spawned and dressed the way the crew spawner does it, then one frame for Start.
    CharacterAvatar* Spawn(const std::string& look) {
        // ASSERT macros need a function returning void, so this one records the failure with
        // EXPECT and returns null. Callers check the result before using it.
        auto* source = w.library->Load<engine::Template>("templates/crew/CrewMember.json");
        EXPECT_NE(source, nullptr);
        if (!source) return nullptr;
        engine::GameObject* o = w.library->Instantiate(*source, nullptr, w.scene);
        auto* avatar = o ? o->GetComponent<CharacterAvatar>() : nullptr;
        // Dressing comes before the first frame, so Start already finds the member's look and gear
        // in place.
        if (avatar) avatar->SetUpFromMemberData(records.Record(look));
        Seconds(dt);
        return avatar;
    }
    // Steps whole frames of dt, rounded to the nearest: 12.5 s gives 250 steps. Without the added
    // half, a quotient falling just short of a whole number would lose a step. Less than half a dt
    // steps nothing.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / dt + 0.5f); ++i) w.runtime.Step(dt);
    }
    // The eyes are a texture offset on the body material, so the face's state is read from what is
    // drawn.
    static engine::Vector4 Eyes(CharacterAvatar* avatar) {
        return avatar->GetGraphics()->GetMaterial()->GetVector("_UVOffset1");
    }

    static constexpr float dt = 0.05f;
    // Declared before the records, which are built from it.
    CrewTestWorld w{CrewTestWorld::Content::Game};
    ShippedCrewRecords records{w};
};

TEST_F(CrewMemberTemplateTest, TheFaceBlinksShutsWhenDownAndOpensWhenRevived) {
    CharacterAvatar* crew = Spawn("Legendary_Kiri");
    ASSERT_NE(crew, nullptr);
    auto* face = crew->GetGameObject().GetComponentInChildren<CharacterFacialAnimController>();
    ASSERT_NE(face, nullptr);
    // The face must drive the same graphics that Eyes reads, or the checks below would watch the
    // wrong material.
    EXPECT_EQ(face->m_graphics.Get(), crew->GetGraphics());
    const engine::Vector4 open = face->m_eyesDefaultIndex;
    const engine::Vector4 shut = face->m_eyesBlinkIndex;

    // Idle blinking: within a few intervals the eyes close and open again on the body material.
    bool closed = false, reopened = false;
    // At most 400 steps of 0.05 s, which is 20 s, and it ends as soon as the eyes have reopened.
    // Open eyes count only after shut ones were seen, since the face starts out open.
    for (int i = 0; i < 400 && !reopened; ++i) {
        Seconds(dt);
        if (Eyes(crew) == shut) closed = true;
        if (closed && Eyes(crew) == open) reopened = true;
    }
    EXPECT_TRUE(closed);
    EXPECT_TRUE(reopened);

    CharacterHealthState* health = crew->GetHealthState();
    health->InstantIncapacitate(false);
    ASSERT_EQ(health->GetCurrentState(), CharacterHealthState::CharacterState::Incapacitated);
    // Looks after each of 100 steps, 5 s in all, because a blink may last only a few frames and a
    // single look at the end could miss it.
    for (int i = 0; i < 100; ++i) {
        Seconds(dt);
        ASSERT_EQ(Eyes(crew), shut) << "a downed crew member never blinks open";
    }
    health->Revive(false);
    // No frame is stepped after Revive, so the revival itself has to open the eyes.
    EXPECT_EQ(Eyes(crew), open);
    EXPECT_FALSE(face->IsDead());
    // Still true from the first loop. Left so, the loop below would not run and the last check
    // would pass without a blink.
    closed = false;
    for (int i = 0; i < 400 && !closed; ++i) {
        Seconds(dt);
        closed = Eyes(crew) == shut;
    }
    EXPECT_TRUE(closed) << "blinking resumes after revival";
}

// An enemy shot flies at the wearer from the front, the way the shipped rifle's shots fly.
class ShippedShieldTest : public CrewMemberTemplateTest {
protected:
    // Fires one shot and flies it by hand until it hits. No runtime frame passes, so a shield has
    // no time to recharge between shots fired in a row. A failed ASSERT in here leaves only this
    // function, not the calling test.
    void Shoot(CharacterAvatar* target) {
        const engine::Vector3 at = target->GetGameObject().GetTransform().GetPosition();
        // Brings the colliders to where the transforms now are, so the shot meets the wearer at
        // its present position.
        engine::Physics::SyncTransforms();
        auto* source = w.library->Load<engine::Template>("templates/boarders/OnBoardRifleShot.json");
        ASSERT_NE(source, nullptr);
        engine::GameObject* o = w.library->Instantiate(*source, nullptr, w.scene);
        auto* shot = o->GetComponent<OnBoardProjectile>();
        ASSERT_NE(shot, nullptr);
        // Starts 3 units away along negative z and 0.9 up, above the feet, and flies along
        // positive z.
        o->GetTransform().SetPosition(at + engine::Vector3(0, 0.9f, -3));
        shot->SetUp(OnBoardTarget::TargetTeam::EnemyTeam, &type, {0, 0, 1}, nullptr, 1.0f);
        bool hit = false;
        // Gives the shot up to 20 steps, 1 s of flight. A miss fails the test, so later checks
        // never rest on a shot that did not land.
        for (int i = 0; i < 20 && !hit; ++i) hit = shot->Step(0.05f);
        ASSERT_TRUE(hit);
    }

    // A member and not a local of Shoot, because SetUp is given its address and the shot may
    // outlast the call.
    OnBoardProjectileType type;  // 10 damage a shot
};

// Follows the shield from full, through one hit, to broken, with the wearer's health compared to
// the same starting value each time.
TEST_F(ShippedShieldTest, AShotOnAShieldedCrewMemberLowersTheShieldNotItsHealth) {
    CharacterAvatar* marisol = Spawn("Legendary_Marisol");
    ASSERT_NE(marisol, nullptr);
    auto* shield = marisol->GetGameObject().GetComponent<CharacterPersonalShield>();
    ASSERT_NE(shield, nullptr);
    ASSERT_TRUE(shield->HasShield());
    ASSERT_TRUE(shield->m_renderer && shield->m_renderer->GetGameObject().IsActiveInHierarchy());
    auto* bubble = dynamic_cast<engine::SkinnedMeshRenderer*>(shield->m_renderer.Get());
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(bubble->GetSharedMesh(), nullptr) << "the bubble has its generated mesh";
    CharacterHealthState* health = marisol->GetHealthState();
    const float before = health->GetCurrentHealthTotal();

    Shoot(marisol);
    // One shot must hurt the shield without breaking it, or the colour check below would have no
    // partly worn bubble to look at.
    EXPECT_LT(shield->GetNormalisedHealth(), 1.0f);
    EXPECT_GT(shield->GetNormalisedHealth(), 0.0f);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), before);
    // Gives the shield an update in which to recolour its material before the colour is compared
    // with the one for full health, at 1.0 on the gradient.
    Seconds(dt);
    EXPECT_NE(shield->GetShieldMaterial()->GetColor("_Color"),
              shield->m_shieldColourGradient->GetGradient().Evaluate(1.0f))
        << "the bubble's colour follows its health";

    // Broken, the bubble lets the next shots through to the wearer.
    for (int i = 0; i < 20 && shield->GetNormalisedHealth() > 0.0f; ++i) Shoot(marisol);
    // An exact zero: the last shot may carry more damage than the shield has left, and the rest
    // must not take it below.
    ASSERT_EQ(shield->GetNormalisedHealth(), 0.0f);
    // The shot that breaks the shield is used up by it. Nothing spills over to the wearer.
    EXPECT_FLOAT_EQ(health->GetCurrentHealthTotal(), before);
    Shoot(marisol);
    EXPECT_LT(health->GetCurrentHealthTotal(), before);
}

// The shipped shield refills over seconds once its delay is over, not in a frame.
TEST_F(ShippedShieldTest, TheShippedShieldRefillsOverSecondsAfterItsDelay) {
    CharacterAvatar* marisol = Spawn("Legendary_Marisol");
    ASSERT_NE(marisol, nullptr);
    auto* shield = marisol->GetGameObject().GetComponent<CharacterPersonalShield>();
    ASSERT_TRUE(shield && shield->HasShield());
    Shoot(marisol);
    Shoot(marisol);
    // Must be below full, or the comparison after the delay could not show any recharging.
    const float hurt = shield->GetNormalisedHealth();
    ASSERT_LT(hurt, 1.0f);
    // Looks half a second after the delay has run out. A value strictly between the hurt one and
    // full shows that refilling has begun and takes time.
    Seconds(shield->m_shieldDetails->GetRechargeStartDelay() + 0.5f);
    EXPECT_GT(shield->GetNormalisedHealth(), hurt) << "recharging";
    EXPECT_LT(shield->GetNormalisedHealth(), 1.0f) << "but not full half a second in";
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(shield->GetNormalisedHealth(), 1.0f);
}

// The template gives each member both components, whatever it wears. HasShield and HasCloak tell
// whether the record brought the gear, so finding the component is not enough.
TEST_F(ShippedShieldTest, WithoutTheGearTheBubbleAndCloakStayOffAndShotsReachTheWearer) {
    CharacterAvatar* kiri = Spawn("Legendary_Kiri");
    ASSERT_NE(kiri, nullptr);
    auto* shield = kiri->GetGameObject().GetComponent<CharacterPersonalShield>();
    auto* cloak = kiri->GetGameObject().GetComponent<CharacterPersonalCloak>();
    ASSERT_TRUE(shield && cloak);
    EXPECT_FALSE(shield->HasShield());
    EXPECT_FALSE(cloak->HasCloak());
    EXPECT_FALSE(shield->m_renderer->GetGameObject().IsActiveInHierarchy());
    const float before = kiri->GetHealthState()->GetCurrentHealthTotal();
    Shoot(kiri);
    EXPECT_LT(kiri->GetHealthState()->GetCurrentHealthTotal(), before);

    CharacterAvatar* wanderer = Spawn("Legendary_Wanderer");
    ASSERT_NE(wanderer, nullptr);
    auto* wandererCloak = wanderer->GetGameObject().GetComponent<CharacterPersonalCloak>();
    EXPECT_TRUE(wandererCloak->HasCloak());
    EXPECT_FALSE(wanderer->GetGameObject().GetComponent<CharacterPersonalShield>()->HasShield());
    // Nothing has targeted this member yet, so the whole duration is still there.
    EXPECT_FLOAT_EQ(wandererCloak->GetDurationRemaining(), 12.0f);
}

// Only who is targeted is made up here; hiding goes through the template's own on-board target.
class TargetedBy : public OnBoardTargetQueries {
public:
    // Registers itself as the source of targeting answers and withdraws on destruction, so no
    // query reaches an object that is gone.
    TargetedBy() { Provide(this); }
    ~TargetedBy() override { Withdraw(this); }
    // Compares addresses, so with target still null nobody counts as targeted.
    bool IsTargetedByEnemy(const CharacterAvatar& c) const override { return &c == target; }
    const CharacterAvatar* target = nullptr;
};

TEST_F(CrewMemberTemplateTest, TheShippedCloakHidesItsWearerOnceAnEnemyTargetsIt) {
    // Destroyed at the end of the test, before the fixture's world and the crew in it.
    TargetedBy enemies;
    CharacterAvatar* wanderer = Spawn("Legendary_Wanderer");
    ASSERT_NE(wanderer, nullptr);
    auto* cloak = wanderer->GetGameObject().GetComponent<CharacterPersonalCloak>();
    auto* target = wanderer->GetGameObject().GetComponent<OnBoardTarget>();
    ASSERT_TRUE(cloak && cloak->HasCloak() && target);
    // A second without an enemy shows that wearing the cloak does not by itself hide the member.
    Seconds(1.0f);
    EXPECT_FALSE(target->IsStealthed());
    enemies.target = wanderer;
    Seconds(dt);
    EXPECT_TRUE(target->IsStealthed());
    EXPECT_TRUE(cloak->m_enableHierarchy->GetGameObject().GetActiveSelf()) << "the cloak's visuals show";
    auto* shimmer = cloak->m_enableHierarchy->GetGameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_NE(shimmer, nullptr);
    EXPECT_TRUE(shimmer->GetGameObject().IsActiveInHierarchy());
    EXPECT_NE(shimmer->GetSharedMesh(), nullptr) << "the shimmer has its mesh";
    // Half a second beyond the 12 s duration. The target is still set, so the hiding ends because
    // the time ran out and not because the enemy lost interest.
    Seconds(12.5f);
    EXPECT_FALSE(target->IsStealthed()) << "12 s of cloak, then it recharges";
    EXPECT_TRUE(cloak->IsRecharging());
}

}  // namespace
