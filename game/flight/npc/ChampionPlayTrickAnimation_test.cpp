/*
 * Plays tricks on a real clip player and steps the runtime's frames to let them end. It covers the
 * one-at-a-time answer, the random choice and the cases in which nothing may start.
 */
#include "game/flight/npc/ChampionPlayTrickAnimation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "engine/model/AnimationClip.h"

namespace {

class TrickAnimation : public ::testing::Test {
protected:
    TrickAnimation() {
        // Fixes the draws, so the twenty tricks below come out the same on every run.
        engine::SharedRandom::InitState(3);
        flip.SetName("Flip");
        flip.SetLength(1.0f);
        roll.SetName("Roll");
        roll.SetLength(0.5f);
        engine::GameObject* ship = runtime.CreateGameObject("Ace", runtime.CreateScene("S"));
        player = ship->AddComponent<engine::ClipPlayer>();
        tricks = ship->AddComponent<ChampionPlayTrickAnimation>();
        tricks->m_animation = player;
        tricks->m_trickAnimations = {&flip, &roll};
    }

    engine::Runtime runtime;
    engine::AnimationClip flip, roll, other;
    engine::ClipPlayer* player = nullptr;
    ChampionPlayTrickAnimation* tricks = nullptr;
};

TEST_F(TrickAnimation, OneTrickAtATimeAndAGivenClipPlaysEvenIfThePlayerDidNotListIt) {
    EXPECT_TRUE(tricks->CanPlayTrick());
    other.SetName("Spin");
    other.SetLength(0.3f);
    ASSERT_TRUE(tricks->ForceTrick(&other));
    EXPECT_TRUE(player->IsPlaying("Spin"));
    EXPECT_FALSE(tricks->CanPlayTrick()) << "a trick is playing";
    // Four frames of 0.1 s make 0.4 s, past the 0.3 s length of the clip.
    runtime.StepFrames(4, 0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(tricks->CanPlayTrick());

    std::set<std::string> played;
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(tricks->PlayTrick());
        played.insert(player->GetClip()->GetName());
        // Eleven frames make 1.1 s, enough for the longer trick of 1.0 s to end before the next
        // starts.
        runtime.StepFrames(11, 0.1);
    }
    EXPECT_EQ(played, (std::set<std::string>{"Flip", "Roll"})) << "its own tricks, each in turn by chance";
}

TEST_F(TrickAnimation, SwitchedOffOrWithNothingToPlayNoTrickStarts) {
    tricks->m_dontPlay = true;
    EXPECT_FALSE(tricks->CanPlayTrick());
    EXPECT_FALSE(tricks->PlayTrick());
    EXPECT_FALSE(tricks->ForceTrick(&flip));
    EXPECT_FALSE(player->IsPlaying());

    // Tricks are switched on again, so the refusals that follow come from the empty list, the null
    // clip and the missing player in turn.
    tricks->m_dontPlay = false;
    tricks->m_trickAnimations.clear();
    EXPECT_FALSE(tricks->PlayTrick());
    EXPECT_FALSE(tricks->ForceTrick(nullptr));
    tricks->m_animation = engine::Handle<engine::ClipPlayer>();
    EXPECT_FALSE(tricks->CanPlayTrick()) << "no animation player";
    EXPECT_FALSE(tricks->ForceTrick(&flip));
}

}  // namespace
