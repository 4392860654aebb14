// The Reravid queen as shipped in C02_M21: hidden on Reravidia until the ship reaches the Meridian
// Deep, she wakes and unfurls (her petals really move), sows her spores from her clip's event while
// her brood attacks, and once the brood is down tears a wormhole open; the ship comes home won.
// A queen in agony writhes whatever she is told about opening. A scripted queen step naming an
// area without her logs one line and lets the playlist go on.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "app/mission/MissionFight.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/capital/ReravidQueenController.h"
#include "game/combat/capital/Reravidia.h"
#include "game/frontend/effects/ParticleTriggers.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/tutorial/TutorialSetPieceInstructions.h"

namespace {

class ShippedReravidQueen : public CapitalShipMissionFixture {
protected:
    ShippedReravidQueen() : CapitalShipMissionFixture("veltranix-reravid-queen") {}

    static engine::Transform* Petal(const ReravidQueenController& queen) {
        engine::Transform* found = nullptr;
        std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
            if (found) return;
            if (t.GetGameObject().GetName() == "Petal0") found = &t;
            for (size_t i = 0; i < t.GetChildCount(); ++i) walk(*t.GetChild(i));
        };
        walk(queen.m_animator->GetTransform());
        return found;
    }
};

TEST_F(ShippedReravidQueen, SheWakesUnfurlsSowsSporesWithHerBroodAndOpensAWormholeOnceItIsDownThenTheShipGoesHomeWon) {
    const MissionData* mission = ArriveAtTarget("C02_M21");
    ASSERT_NE(mission, nullptr);
    auto* reravidia = runtime.FindObjectOfType<Reravidia>();
    ASSERT_NE(reravidia, nullptr);
    ReravidQueenController* queen = reravidia->m_reravidQueen.Get();
    ASSERT_NE(queen, nullptr) << "Reravidia carries her queen";
    engine::Animator* animator = queen->m_animator.Get();
    ASSERT_NE(animator, nullptr);
    for (const char* parameter : {ReravidQueenController::c_isOpen, ReravidQueenController::c_isInAgony,
                                  ReravidQueenController::c_activateWormhole, ReravidQueenController::c_releaseSpores})
        EXPECT_TRUE(animator->HasParameter(parameter)) << parameter;
    engine::Transform* petal = Petal(*queen);
    ASSERT_NE(petal, nullptr) << "the model's petals are the animator's bones";
    const engine::Quaternion folded = petal->GetLocalRotation();

    // The ship's arrival wakes her: shown, open, unfurling, then open.
    runtime.Step(kFrame);
    EXPECT_TRUE(queen->m_enabled);
    EXPECT_TRUE(queen->m_isOpen);
    EXPECT_TRUE(queen->m_activeNode->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(animator->GetBool(ReravidQueenController::c_isOpen));
    StepUntil(1.0f, [&] { return animator->GetCurrentStateName() == "Unfurling"; });
    EXPECT_EQ(animator->GetCurrentStateName(), "Unfurling");
    StepUntil(3.0f, [&] { return animator->GetCurrentStateName() == "Open"; });
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");
    EXPECT_LT(std::abs(engine::Quaternion::Dot(folded, petal->GetLocalRotation())), 0.9f) << "the petals spread";

    // Her spores: the scripted step's trigger plays the clip, whose event releases the cloud.
    auto* spores = queen->GetGameObject().GetComponentInChildren<ReravidQueenEmitSporesTrigger>(true);
    ASSERT_NE(spores, nullptr);
    engine::ParticleSystem* cloud = spores->m_particleSystem.Get();
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->GetParticleCount(), 0u) << "no spores before she sows them";
    StepUntil(3.0f, [&] { return animator->GetCurrentStateName() == "ReleasingSpores"; });
    ASSERT_EQ(animator->GetCurrentStateName(), "ReleasingSpores");
    StepUntil(1.5f, [&] { return cloud->GetParticleCount() > 0; });
    EXPECT_GT(cloud->GetParticleCount(), 0u);
    StepUntil(2.0f, [&] { return animator->GetCurrentStateName() == "Open"; });
    EXPECT_EQ(animator->GetCurrentStateName(), "Open");

    // The brood down, she opens her wormhole.
    auto* clear = runtime.FindObjectOfType<MissionObjectiveClearAllEnemies>();
    ASSERT_NE(clear, nullptr);
    StepUntil(120.0f, [&] {
        mission_fight::ShootDownAll();
        return clear->GetCurrentObjectiveState() == MissionObjectiveState::Complete;
    });
    ASSERT_EQ(clear->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    StepUntil(2.0f, [&] { return animator->GetCurrentStateName() == "WormholeOpening"; });
    EXPECT_EQ(animator->GetCurrentStateName(), "WormholeOpening");
    StepUntil(4.0f, [&] { return animator->GetCurrentStateName() == "Wormhole"; });
    EXPECT_EQ(animator->GetCurrentStateName(), "Wormhole");

    // In agony she writhes, and being told to close changes nothing.
    queen->m_isInAgony = true;
    Seconds(0.5f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Agony");
    queen->SetOpen(false);
    Seconds(1.0f);
    EXPECT_EQ(animator->GetCurrentStateName(), "Agony");
    EXPECT_TRUE(animator->GetBool(ReravidQueenController::c_isOpen)) << "agony leaves the open flag alone";
    queen->m_isInAgony = false;

    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

TEST_F(ShippedReravidQueen, AQueenStepNamingAnAreaWithoutHerLogsOneLineAndFinishes) {
    const MissionData* mission = ArriveAtTarget("C02_M21");
    ASSERT_NE(mission, nullptr);
    auto* reravidia = runtime.FindObjectOfType<Reravidia>();
    ASSERT_NE(reravidia, nullptr);
    ReravidQueenController* queen = reravidia->m_reravidQueen.Get();
    ASSERT_NE(queen, nullptr);

    // The step on her own area drives her at once.
    engine::GameObject* holder = runtime.CreateGameObject("QueenStep");
    auto* step = holder->AddComponent<TutorialInstructionSetReravidQueenParams>();
    step->m_area = mission->GetTargetArea();
    step->m_setActive = true;
    step->m_setOpen = false;
    step->m_activateWormhole = true;
    step->DoBegin();
    EXPECT_EQ(step->Run(), InstructionBaseRunResult::IsFinished);
    EXPECT_TRUE(queen->m_enabled);
    EXPECT_FALSE(queen->m_isOpen);
    EXPECT_TRUE(Errors().empty());

    // Named at the start area, where no queen lives: one error line, finished.
    step->m_area = mission->GetStartArea();
    step->DoBegin();
    EXPECT_EQ(step->Run(), InstructionBaseRunResult::IsFinished);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find("Reravid queen"), std::string::npos) << Errors().front();
    std::vector<std::string> problems;
    step->m_area = nullptr;
    step->CheckContent({}, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("m_area"), std::string::npos);
    runtime.Destroy(holder);
}

}  // namespace
