/*
 * Runs the collapse and removal instructions through a real instruction runner in a small test
 * world, stepping the runtime by 0.1 s a frame. The tests set the health state by hand, so they
 * check how the instructions react to it and not how it comes about. Whether the character was
 * removed is judged by looking its object up by name.
 */
#include "game/crew/health/CharacterInstructionDeadAndDestroy.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/health/CharacterInstructionDead.h"
#include "game/crew/health/CharacterInstructionDestroySelf.h"
#include "game/crew/health/CharacterInstructionIncapacitated.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/UpdateList.h"

using fire_test::FireTestWorld;
using State = CharacterHealthState::CharacterState;

namespace {

// The world must be declared before the character reference, which is initialised from it.
class CollapseTest : public ::testing::Test {
protected:
    CollapseTest() : c(w.MakeCharacter("Crew", {0, 0, 0}, true)) {
        w.runtime.CreateGameObject("System")->AddComponent<UpdateList>();
        character = &c.avatar->GetGameObject();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.runtime.Step(0.1);
    }
    // Looks for the name given to MakeCharacter in the constructor; the two must stay the same.
    bool Alive() const { return w.runtime.FindGameObject("Crew") != nullptr; }

    // An order the character would take next.
    class Order : public CharacterInstructionBase {
    public:
        using CharacterInstructionBase::CharacterInstructionBase;
        bool CanCancel() override { return true; }
        InstructionBaseRunResult Run() override {
            ++runs;
            return InstructionBaseRunResult::IsStillRunning;
        }
        // Stays 0 for as long as another instruction holds the runner back.
        int runs = 0;
    };

    FireTestWorld w;
    FireTestWorld::Character& c;
    engine::GameObject* character = nullptr;
};

TEST_F(CollapseTest, AnIncapacitatedCharacterKeepsLyingThroughNewOrdersAndGetsUpWhenRevived) {
    c.health->m_currentState = State::Incapacitated;
    c.runner->QueueAction(std::make_shared<CharacterInstructionIncapacitated>(c.avatar), true);
    Frames(2);
    auto order = std::make_shared<Order>(c.avatar);
    c.runner->QueueAction(order, true);
    Frames(3);
    EXPECT_NE(dynamic_cast<CharacterInstructionIncapacitated*>(c.runner->GetCurrentInstruction()), nullptr);
    EXPECT_EQ(order->runs, 0);
    // Only the state changes here. The lying instruction ends by itself, and the order that was
    // waiting gets its turn.
    c.health->m_currentState = State::Normal;
    Frames(3);
    EXPECT_GT(order->runs, 0);
}

TEST_F(CollapseTest, TheDeadNeverGetUp) {
    c.health->m_currentState = State::Dead;
    auto dead = std::make_shared<CharacterInstructionDead>(c.avatar);
    c.runner->QueueAction(dead, true);
    Frames(3);
    EXPECT_FALSE(dead->CanCancel());
    // The same change that lets an incapacitated character get up must have no effect on the dead.
    c.health->m_currentState = State::Normal;
    Frames(3);
    EXPECT_EQ(c.runner->GetCurrentInstruction(), dead.get());
}

TEST_F(CollapseTest, DestroySelfRemovesTheCharacterAtOnce) {
    c.runner->QueueAction(std::make_shared<CharacterInstructionDestroySelf>(c.avatar), true);
    Frames(2);
    EXPECT_FALSE(Alive());
}

struct DeathCase {
    const char* name;
    float destroyTime;
    float fxDelay;
    bool fxShown;
};

class DeadAndDestroy : public CollapseTest, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(DeadAndDestroy, TheDeathEffectShowsOnceAfterItsDelayAndTheCharacterGoesAfterItsTime) {
    const DeathCase& d = GetParam();
    engine::GameObject* effect = w.runtime.CreateGameObject("DeathFX");
    effect->SetActive(false);
    PoolTemplate fx(effect);
    c.runner->QueueAction(std::make_shared<CharacterInstructionDeadAndDestroy>(
                              c.avatar, d.destroyTime, false, d.fxDelay, fx, fx.GetInstanceID(), nullptr),
                          true);
    // A destroy time of 1 s gives 9 frames, or 0.9 s, with the character still there; 3 more
    // frames pass the limit with some to spare.
    Frames(static_cast<int>(d.destroyTime * 10.0f) - 1);
    EXPECT_TRUE(Alive()) << d.name;
    Frames(3);
    EXPECT_FALSE(Alive()) << d.name;
    // The pool's count shows that the effect was fetched once, although several frames run after
    // the 0.5 s delay. With a delay of 2 s the character is gone first and the count stays 0.
    EXPECT_EQ(w.pools->GetAllCount(fx), d.fxShown ? 1 : 0) << d.name;
}

INSTANTIATE_TEST_SUITE_P(Timings, DeadAndDestroy,
                         ::testing::Values(DeathCase{"effect first", 1.0f, 0.5f, true},
                                           DeathCase{"delay past the destroy time", 1.0f, 2.0f, false}));

TEST_F(CollapseTest, SwitchingTheRunnerOffRemovesADeadBoarderAtOnce) {
    // The destroy time of 10 s is far beyond the few frames run here, so only switching the runner
    // off can explain the removal.
    c.runner->QueueAction(
        std::make_shared<CharacterInstructionDeadAndDestroy>(c.avatar, 10.0f, true, 0.0f, PoolTemplate(), 0, nullptr),
        true);
    Frames(2);
    ASSERT_TRUE(Alive());
    c.runner->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(Alive());
}

}  // namespace
