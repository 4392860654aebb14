/*
 * Checks the pull formula on its own, then whole areas acting on a character. The area tests call
 * the trigger callbacks directly instead of stepping the physics, so the order of events is fixed
 * and a pull changes only when a callback is made.
 */
#include "game/crew/hub/AbilitySlowdownAOE.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/physics/SphereCollider.h"
#include "game/crew/hub/AbilitySlowdown.h"
#include "game/crew/hub/CharacterTrigger.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"

using onboard_test::Fighter;
using onboard_test::OnBoardCombatTestWorld;

namespace {

// (distance from the centre as a fraction of the radius, expected multiplier) for a 0.4 area.
class SlowdownPullTest : public ::testing::TestWithParam<std::tuple<float, float>> {};

TEST_P(SlowdownPullTest, FullAtTheCentreFallingLinearlyToNothingAtTheRim) {
    const auto [fraction, expected] = GetParam();
    // The fractions are scaled to a radius of 6, so 0.5 stands for a distance of 3, where a 0.4
    // area should give 0.7.
    EXPECT_NEAR(AbilitySlowdownAOE::GetPull(0.4f, fraction * 6.0f, 6.0f), expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Distances, SlowdownPullTest,
                         ::testing::Values(std::make_tuple(0.0f, 0.4f), std::make_tuple(0.5f, 0.7f),
                                           std::make_tuple(1.0f, 1.0f), std::make_tuple(2.0f, 1.0f)));

TEST(SlowdownPull, ASphereOfNoSizePullsNobody) { EXPECT_FLOAT_EQ(AbilitySlowdownAOE::GetPull(0.4f, 0.0f, 0.0f), 1.0f); }

class SlowdownAreaTest : public ::testing::Test {
protected:
    AbilitySlowdownAOE* Area(engine::Vector3 at, float radius, float modifier) {
        engine::GameObject* o = w.runtime.CreateGameObject("Slowdown", w.scene);
        o->GetTransform().SetPosition(at);
        auto* sphere = o->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        auto* area = o->AddComponent<AbilitySlowdownAOE>();
        area->m_collider = sphere;
        area->m_speedModifier = modifier;
        return area;
    }
    // Also leaves the new character's trigger in the fixture's member, so a second walker would
    // replace the first one there.
    Fighter& Walker(engine::Vector3 at) {
        Fighter& f = w.Make("Walker", at, OnBoardTarget::TargetTeam::PlayerTeam);
        auto* collider = f.object->AddComponent<engine::SphereCollider>();
        collider->SetRadius(0.3f);
        trigger = f.object->AddComponent<CharacterTrigger>();
        trigger->m_characterAvatar = f.avatar;
        return f;
    }
    // The area finds the trigger through the collider's object, so it has to be a collider on the
    // fighter itself.
    engine::Collider& ColliderOf(Fighter& f) { return *f.object->GetComponent<engine::SphereCollider>(); }
    OnBoardCombatTestWorld w;
    CharacterTrigger* trigger = nullptr;
};

TEST_F(SlowdownAreaTest, TheStrongestAreaWinsFollowsTheCharacterAndLetsGoWhenItLeaves) {
    AbilitySlowdownAOE* strong = Area({0, 0, 0}, 4.0f, 0.5f);
    AbilitySlowdownAOE* weak = Area({0, 0, 0}, 4.0f, 0.8f);
    // A modifier above 1 would speed the character up; the record's cap at 1 is what this area
    // tests.
    AbilitySlowdownAOE* fast = Area({0, 0, 0}, 4.0f, 1.5f);
    Fighter& f = Walker({0, 0, 0});
    AbilitySlowdown* slowdown = f.avatar->GetAbilitySlowdown();

    fast->OnTriggerEnter(ColliderOf(f));
    EXPECT_FLOAT_EQ(slowdown->GetSpeedMultiplier(), 1.0f);  // nothing speeds a character up
    weak->OnTriggerEnter(ColliderOf(f));
    strong->OnTriggerEnter(ColliderOf(f));
    strong->OnTriggerEnter(ColliderOf(f));  // entered twice: still one entry
    EXPECT_EQ(strong->m_currentlyAffected.size(), 1u);
    EXPECT_FLOAT_EQ(slowdown->GetSpeedMultiplier(), 0.5f);

    // Half way out of a radius of 4. The move alone changes no pull; the stay calls below do.
    f.object->GetTransform().SetPosition({2, 0, 0});
    strong->OnTriggerStay(ColliderOf(f));
    weak->OnTriggerStay(ColliderOf(f));
    EXPECT_FLOAT_EQ(slowdown->GetSpeedMultiplier(), 0.75f);  // 0.5 -> 0.75 half way out; 0.8 -> 0.9

    strong->OnTriggerExit(ColliderOf(f));
    EXPECT_TRUE(strong->m_currentlyAffected.empty());
    // The weak area's refreshed pull of 0.9 is what remains. The fast area still holds 1.5 from
    // its enter, which never beats the cap.
    EXPECT_FLOAT_EQ(slowdown->GetSpeedMultiplier(), 0.9f);
    weak->OnTriggerExit(ColliderOf(f));
    fast->OnTriggerExit(ColliderOf(f));
    EXPECT_FLOAT_EQ(slowdown->GetSpeedMultiplier(), 1.0f);
}

TEST_F(SlowdownAreaTest, AColliderWithoutACharacterTriggerIsIgnored) {
    AbilitySlowdownAOE* area = Area({0, 0, 0}, 4.0f, 0.5f);
    engine::GameObject* crate = w.runtime.CreateGameObject("Crate", w.scene);
    auto* box = crate->AddComponent<engine::SphereCollider>();
    // The crate has no trigger component, so the area finds no slowdown record and lists nothing.
    area->OnTriggerEnter(*box);
    EXPECT_TRUE(area->m_currentlyAffected.empty());
}

}  // namespace
