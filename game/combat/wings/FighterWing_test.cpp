/*
 * Checks the wing through real members in a runtime: who leads as members join, are destroyed or
 * leave, whose state requests count, and what a ship without a wing gets.
 */
#include "game/combat/wings/FighterWing.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/combat/wings/FighterWingMember.h"

namespace {

TEST(FighterWing, TheLeadPassesOnWhenTheLeaderIsDestroyed) {
    engine::Runtime runtime;
    auto wing = std::make_shared<FighterWing>();
    EXPECT_EQ(wing->GetLeadMember(), nullptr);
    FighterWingMember* members[3];
    for (auto*& m : members) {
        m = runtime.CreateGameObject("Fighter")->AddComponent<FighterWingMember>();
        m->AddToWing(wing);
    }
    FighterWingMember* stranger = runtime.CreateGameObject("Stranger")->AddComponent<FighterWingMember>();
    EXPECT_EQ(wing->GetIndex(stranger), -1);
    EXPECT_EQ(wing->GetLeadMember(), members[0]);
    EXPECT_EQ(members[2]->GetIndex(), 2);

    // The second member's request must leave the state unchanged; the same call from the first
    // member changes it.
    members[1]->SetStateIfLeader(FighterWing::WingFormationState::BreakFormation);
    EXPECT_EQ(wing->GetFormationState(), FighterWing::WingFormationState::Formed) << "only the leader";
    members[0]->SetStateIfLeader(FighterWing::WingFormationState::FormedAttacking);
    EXPECT_EQ(wing->GetFormationState(), FighterWing::WingFormationState::FormedAttacking);

    runtime.Destroy(&members[0]->GetGameObject());
    // By the end of this zero-length step OnDestroy has taken members[0] out of the wing, so the
    // second member moves to the front.
    runtime.Step(0.0);
    EXPECT_EQ(wing->GetLeadMember(), members[1]);
    EXPECT_EQ(wing->GetNumInWing(), 2);
    members[1]->RemoveFromWing();
    members[2]->RemoveFromWing();
    // The local shared pointer keeps the wing alive after its last member left, so it can still be
    // asked.
    EXPECT_EQ(wing->GetLeadMember(), nullptr);
}

TEST(FighterWing, AMemberWithoutAWingFliesAsAWingOfOne) {
    engine::Runtime runtime;
    engine::LogCapture log;
    FighterWingMember* loner = runtime.CreateGameObject("Loner")->AddComponent<FighterWingMember>();
    FighterWing& wing = loner->GetFighterWing();
    EXPECT_EQ(wing.GetLeadMember(), loner);
    EXPECT_EQ(&loner->GetFighterWing(), &wing) << "made once";
    // Exactly one line also shows that the second GetFighterWing call logged nothing.
    ASSERT_EQ(log.GetLines().size(), 1u);
    EXPECT_EQ(log.GetLines()[0].message, "Creating default wing - none was assigned when spawned.");
}

}  // namespace
