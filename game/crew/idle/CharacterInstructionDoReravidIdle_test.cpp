/*
 * Drives the pacing instruction through a real runner, with a navigation object that the tests
 * fill with nodes by hand. The first test follows one whole cycle of walk, pause and next walk,
 * then runs many cycles to compare the number of sounds with the number of walks, and last
 * cancels. The second starts with no node at all and adds one between two ticks. Arrival is
 * brought about by placing the character on its node.
 */
#include "game/crew/idle/CharacterInstructionDoReravidIdle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/idle/BattleStationCrewIdleNavigation.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/InstructionRunner.h"

using fire_test::FireTestWorld;

namespace {

TEST(ReravidIdle, PacesFromNodeToNodePausingBetweenAndHoldsOneNodeAtATime) {
    // A fixed seed makes the pauses and the sound draws the same on every run.
    engine::SharedRandom::InitState(35);
    engine::AudioLayer audio;
    FireTestWorld w;
    FireTestWorld::Character& phasmid = w.MakeCharacter("Phasmid", {0, 0, 0});
    auto* voice = phasmid.avatar->GetGameObject().AddComponent<EnemyBoarderVoiceAudio>();
    auto* idle = w.runtime.CreateGameObject("IdleNavigation")->AddComponent<BattleStationCrewIdleNavigation>();
    // With a single node in the pool, an empty free list means that the phasmid holds it, and a
    // full one that it was given back.
    idle->m_walkNodes = {{3, 0, 0}};
    idle->m_availableWalkNodes = idle->m_walkNodes;
    auto roam = std::make_shared<CharacterInstructionDoReravidIdle>(phasmid.avatar, idle, nullptr, voice);
    phasmid.runner->QueueAction(roam, true);
    // Time moves before the runner ticks, so that each run sees a frame time of 0.1 s.
    auto tick = [&] {
        w.runtime.StepFrames(1, 0.1);
        phasmid.runner->Tick();
    };
    // The walk is a sub-action, so while it lasts the runner's current instruction is the walk and
    // not the roam.
    auto walking = [&] {
        return dynamic_cast<CharacterInstructionWalkToLocation*>(phasmid.runner->GetCurrentInstruction()) != nullptr;
    };

    tick();
    ASSERT_TRUE(roam->m_currentWalkNode);
    EXPECT_TRUE(idle->m_availableWalkNodes.empty());
    EXPECT_TRUE(walking());
    EXPECT_TRUE(roam->m_isPaused);
    EXPECT_GE(roam->m_delayTime, 1.5f);
    EXPECT_LE(roam->m_delayTime, 2.5f);

    // The walk ends: the phasmid stands there until the pause is over, keeping its node.
    phasmid.avatar->GetTransform().SetPosition(*roam->m_currentWalkNode);
    for (int i = 0; i < 50 && walking(); ++i) tick();
    ASSERT_FALSE(walking());
    // This tick reaches the roam's own Run again, which clears the flag and starts to count the
    // pause down.
    tick();
    EXPECT_FALSE(roam->m_isPaused);
    int standing = 1;
    // 40 ticks are 4 s, more than the longest pause of 2.5 s, so the limit only stops a loop that
    // would otherwise hang.
    while (!walking() && standing < 40) {
        tick();
        ++standing;
    }
    // A pause of 1.5 s takes about 15 ticks of 0.1 s; the bound of 10 leaves room for the ticks
    // around it.
    EXPECT_GE(standing, 10) << "a pause of 1.5 s or more";
    EXPECT_TRUE(walking()) << "then on to the next node";
    EXPECT_TRUE(idle->m_availableWalkNodes.empty()) << "its own node given back and taken again";

    // Its idle sound, now and then, at the end of a walk; never more than the voice allows.
    int walks = 1;
    for (int i = 0; i < 3000; ++i) {
        const bool before = walking();
        phasmid.avatar->GetTransform().SetPosition(*roam->m_currentWalkNode);
        tick();
        // Counts only the change from standing to walking, so a walk that lasts several ticks adds
        // one. The count starts at 1 for the walk already under way.
        walks += !before && walking();
    }
    const auto names = audio.GetPostedEventNames();
    const auto sounds = std::count(names.begin(), names.end(), "RERAVID_IDLE_AUDIO");
    EXPECT_GT(sounds, 0);
    EXPECT_LT(sounds, walks) << "a chance of one in four, not every time";

    phasmid.runner->CancelAll();
    EXPECT_EQ(idle->m_availableWalkNodes.size(), 1u) << "a cancel gives the node back";
}

TEST(ReravidIdle, WithNoFreeNodeItTriesAgainNextTick) {
    FireTestWorld w;
    FireTestWorld::Character& phasmid = w.MakeCharacter("Phasmid", {0, 0, 0});
    auto* idle = w.runtime.CreateGameObject("IdleNavigation")->AddComponent<BattleStationCrewIdleNavigation>();
    auto roam = std::make_shared<CharacterInstructionDoReravidIdle>(phasmid.avatar, idle, nullptr, nullptr);
    phasmid.runner->QueueAction(roam, true);
    w.runtime.StepFrames(1, 0.1);
    phasmid.runner->Tick();
    EXPECT_FALSE(roam->m_currentWalkNode);
    // The empty try leaves the roam itself as the current instruction, with no sub-action above
    // it.
    EXPECT_EQ(phasmid.runner->GetCurrentInstruction(), roam.get());
    idle->ReturnWalkNode({2, 0, 0});
    w.runtime.StepFrames(1, 0.1);
    phasmid.runner->Tick();
    EXPECT_TRUE(roam->m_currentWalkNode) << "no pause was drawn for the empty try";
}

}  // namespace
