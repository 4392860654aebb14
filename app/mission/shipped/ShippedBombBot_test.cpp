// The shipped bomb bot aboard the shipped ship: it walks to a bomb-bot site and counts down
// through its animation, nearly invincible once in the final state, until the blast takes it.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/crew/boarders/EnemyAndroidBombBotAnimationTriggers.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionTimedEvents.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// The boarding is started directly with StartBoarding, so the mission's timed event plays no part.
// The test then waits three times in order: for the countdown to begin, for the animator's final
// state, and for the bot's object to disappear. The last wait asks only the handle, since pointers
// to the bot's components can't be used once its object is gone.
class ShippedBombBot : public HeadlessMissionFixture {
protected:
    ShippedBombBot() : HeadlessMissionFixture("veltranix-shipped-bomb-bot") {}
};

TEST_F(ShippedBombBot, ItCountsDownThroughItsAnimationTurnsNearlyInvincibleAndBlowsUp) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    MissionData::TimedBoarding event;
    // Only the boarder list is filled in; one template in it means exactly one boarder is expected
    // back.
    event.m_boarders = {content.Load<engine::Template>("templates/boarders/AndroidBombBot.json")};
    const std::vector<EnemyBoarderController*> came = MissionTimedEvents::StartBoarding(*ship, event);
    ASSERT_EQ(came.size(), 1u);
    auto* bot = dynamic_cast<EnemyAndroidBoarderController*>(came.front());
    ASSERT_NE(bot, nullptr);
    EnemyAndroidBombBotAnimationTriggers* triggers = bot->m_bombBotAnimTriggers.Get();
    ASSERT_NE(triggers, nullptr);
    engine::Animator* countDown = triggers->m_animator.Get();
    ASSERT_NE(countDown, nullptr);
    CharacterHealthState* health = bot->GetAvatar()->GetHealthState();
    ASSERT_NE(health, nullptr);
    const engine::Handle<engine::GameObject> handle(&bot->GetGameObject());

    for (int frame = 0; frame < 30 * 60 && !triggers->IsCountingDown(); ++frame) runtime.Step(kFrame);
    ASSERT_TRUE(triggers->IsCountingDown()) << "never reached a site";
    runtime.Step(kFrame);
    EXPECT_EQ(countDown->GetCurrentStateName(), "CountDown");
    EXPECT_FALSE(health->m_nearlyInvincible) << "it can still be stopped";

    int framesToFinal = 0;
    // The handle is tested first so the animator isn't read after the bot is gone. The frame limit
    // ends the wait if the final state never comes.
    while (handle && countDown->GetCurrentStateName() != "CountDownFinal" && framesToFinal < 30 * 20) {
        runtime.Step(kFrame);
        ++framesToFinal;
    }
    ASSERT_TRUE(handle);
    EXPECT_NEAR(framesToFinal * kFrame, 7.0, 0.5) << "the count-down clip's length";
    EXPECT_TRUE(health->m_nearlyInvincible);

    int framesToBlast = 0;
    // Counts from the final state's start, so its 3 seconds come on top of the 7 before.
    while (handle && framesToBlast < 30 * 20) {
        runtime.Step(kFrame);
        ++framesToBlast;
    }
    // Running into the frame limit leaves the handle set, which tells a missing blast from a
    // finished one.
    EXPECT_FALSE(handle) << "the blast never came";
    EXPECT_NEAR(framesToBlast * kFrame, 3.0, 0.5) << "the final state's length";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
