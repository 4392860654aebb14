/*
 * Checks the falloff arithmetic and the character listing by calling the source directly, without
 * stepping the runtime or its physics. The first test follows one radius into the collider and the
 * falloff; the second adds and removes the same character twice, then ticks a source without
 * strength.
 */
#include "game/missions/hazards/RadiationSource.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/crew/hub/CharacterAvatar.h"

namespace {

TEST(RadiationSourceTest, FullAtTheCentreHalfHalfwayNoneFromTheRadiusOnAndScaledWhenAsked) {
    engine::Runtime runtime;
    engine::GameObject* object = runtime.CreateGameObject("Source");
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    auto* source = object->AddComponent<RadiationSource>();
    // Assigned before SetRadius, which passes the radius on only to a collider it already has.
    source->m_sphereCollider = sphere;
    source->SetRadius(10.0f);
    EXPECT_FLOAT_EQ(sphere->GetRadius(), 10.0f);
    struct Case {
        float distance, share;
    };
    for (const Case& c : {Case{0.0f, 1.0f}, Case{5.0f, 0.5f}, Case{10.0f, 0.0f}, Case{15.0f, 0.0f}})
        EXPECT_FLOAT_EQ(source->GetFalloff(c.distance), c.share) << c.distance;
    // Following the object's scale, twice as big.
    object->GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // The reach is now 10 * 2 = 20, so at 10 the share is 1 - 10 / 20 = 0.5 where it was 0 before.
    source->m_useParentLossyScale = true;
    EXPECT_FLOAT_EQ(source->GetFalloff(10.0f), 0.5f);
}

TEST(RadiationSourceTest, ACharacterInsideTwoCollidersIsListedTwiceUntilItLeavesBoth) {
    engine::Runtime runtime;
    auto* source = runtime.CreateGameObject("Source")->AddComponent<RadiationSource>();
    auto* character = runtime.CreateGameObject("Crew")->AddComponent<CharacterAvatar>();
    source->AddCharacter(character);
    source->AddCharacter(character);
    EXPECT_EQ(source->GetAffectedCount(), 2u);
    source->RemoveCharacter(character);
    EXPECT_EQ(source->GetAffectedCount(), 1u);
    source->RemoveCharacter(character);
    EXPECT_EQ(source->GetAffectedCount(), 0u);
    // No strength, no harm and no glow.
    source->SetStrength(0.0f);
    // Takes TickFor's early return, which switches the particles off.
    source->TickFor(1.0f / 30.0f);
    EXPECT_FALSE(source->AreParticlesEnabled());
}

}  // namespace
