// The shipped boarders' jetpacks show their flames while they fly: the flame under the jetpack's
// node for every boarder, and for the bomb bot an exhaust flame that the spring grows to full burn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/frontend/EffectEngineExhaustController.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionTimedEvents.h"

namespace {

// Puts one boarder at a time aboard the player ship, from three templates, and follows its flame
// from rest into flight. Two kinds of flame count: a child named Flame under the jetpack node, or
// the flame object of an exhaust controller, whose length is measured too.
class ShippedJetpackFlame : public HeadlessMissionFixture {
protected:
    ShippedJetpackFlame() : HeadlessMissionFixture("veltranix-shipped-jetpack-flame") {}
};

TEST_F(ShippedJetpackFlame, AJetpackingBoarderShowsItsFlame) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    for (const char* which : {"AndroidBoarder", "AndroidBomber", "AndroidBombBot"}) {
        MissionData::TimedBoarding event;
        event.m_boarders = {content.Load<engine::Template>(std::string("templates/boarders/") + which + ".json")};
        const std::vector<EnemyBoarderController*> came = MissionTimedEvents::StartBoarding(*ship, event);
        ASSERT_EQ(came.size(), 1u) << which;
        auto* boarder = dynamic_cast<EnemyAndroidBoarderController*>(came.front());
        ASSERT_NE(boarder, nullptr) << which;
        engine::GameObject* node = boarder->m_jetpackParticleFxNode.Get();
        ASSERT_NE(node, nullptr) << which;
        engine::Transform* flame = node->GetTransform().Find("Flame");
        // A dynamic_cast of null gives null, so a boarder without an exhaust controller leaves
        // exhaustFlame null and is judged by its Flame child.
        auto* exhaust = dynamic_cast<EffectEngineExhaustController*>(boarder->m_exhaustFx.Get());
        engine::GameObject* exhaustFlame = exhaust ? exhaust->m_flame.Get() : nullptr;
        ASSERT_TRUE(flame || exhaustFlame) << which << " has no flame to show";
        runtime.Step(kFrame);
        EXPECT_FALSE(node->IsActiveInHierarchy()) << which << ": no flame before it flies";

        boarder->JetpackToEngine(0.0f);
        // Both results are latched over the 60 frames: a flame seen in a single frame sets lit,
        // and longest keeps the peak length, so a flame that has died down by the last frame still
        // counts.
        bool lit = false;
        float longest = 0.0f;
        for (int frame = 0; frame < 30 * 2; ++frame) {
            runtime.Step(kFrame);
            lit = lit || (flame && flame->GetGameObject().IsActiveInHierarchy());
            // Length is read while the flame is active, so a stretched but hidden flame adds
            // nothing to longest.
            if (exhaustFlame && exhaustFlame->IsActiveInHierarchy())
                longest = std::max(longest, exhaustFlame->GetTransform().GetLocalScale().z);
        }
        EXPECT_TRUE(lit || longest > 0.0f) << which << ": the flame never showed";
        if (exhaustFlame) {
            EXPECT_GT(longest, 0.5f * exhaust->m_flameLength) << which << ": the exhaust never burnt";
        }
    }
}

}  // namespace
