// The colony spaceport as shipped in C02_M17: its towers sleep until the defence objective wakes
// them on arrival, it calls out heavy damage once below two thirds and once below one third, the
// objective completes with the clearing of the raiders and still fails when the spaceport falls
// afterwards, and the ship comes home won (the defence is optional).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/mission/CapitalShipMissionFixture.h"
#include "app/mission/MissionFight.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/missions/objectives/MissionObjectiveClearAllEnemies.h"
#include "game/missions/setpieces/ColonySpaceport.h"
#include "game/missions/setpieces/MissionObjectiveDefendColonySpaceport.h"

namespace {

class ShippedColonySpaceport : public CapitalShipMissionFixture {
protected:
    ShippedColonySpaceport() : CapitalShipMissionFixture("veltranix-colony-spaceport") {}

    std::vector<DamageableFighterShipHull*> Towers() const {
        std::vector<DamageableFighterShipHull*> out;
        for (const auto& part : port->m_damageables)
            if (part.Get()) out.push_back(part.Get()->GetDamageable());
        return out;
    }
    // Every tower at the same share of its health, in one frame's worth of hits.
    void SetHealth(float share) {
        for (DamageableFighterShipHull* hull : Towers()) {
            DamageInformation hit;
            hit.m_maxDamage = hull->GetCurrentHealth() - share * hull->GetTrueStartingHealth();
            hull->DoDirectDamage({}, hit);
        }
    }
    // The damage lines queued on the top bar since the last call, in queue order.
    std::vector<std::string> NewDamageLines() {
        const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
        const std::u16string first =
            catalogue->GetNamedText(ColonySpaceport::c_firstDamageLine)->GetProcessed()->GetString();
        const std::u16string second =
            catalogue->GetNamedText(ColonySpaceport::c_secondDamageLine)->GetProcessed()->GetString();
        std::vector<std::string> lines;
        for (const auto& entry : TopBarInfoQueue::Instance()->GetQueue()) {
            const TopBarRequest* request = entry.m_linkedRequest.get();
            const ProcessedStringPtr text = request ? request->GetText() : nullptr;
            if (!text || !seen.insert(request).second) continue;
            if (text->GetString() == first) lines.push_back("first");
            if (text->GetString() == second) lines.push_back("second");
        }
        return lines;
    }

    std::set<const TopBarRequest*> seen;
    ColonySpaceport* port = nullptr;
};

TEST_F(ShippedColonySpaceport, TheTowersWakeWithTheDefenceCallOutTheirDamageAndTheObjectiveFailsWhenTheyFall) {
    const MissionData* mission = ArriveAtTarget("C02_M17");
    ASSERT_NE(mission, nullptr);
    runtime.Step(kFrame);
    port = ColonySpaceport::Instance();
    ASSERT_NE(port, nullptr);
    auto* defend = runtime.FindObjectOfType<MissionObjectiveDefendColonySpaceport>();
    ASSERT_NE(defend, nullptr);
    ASSERT_EQ(Towers().size(), 3u);
    for (const DamageableFighterShipHull* hull : Towers()) EXPECT_TRUE(hull->AcceptsDamage()) << "woken on arrival";
    EXPECT_TRUE(defend->CategoriseAsOptional());
    EXPECT_FALSE(defend->IsCompletionRequired());
    EXPECT_EQ(defend->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    EXPECT_FLOAT_EQ(defend->GetHealthBar(), 1.0f);

    // 0.7, 0.5, 0.2 over three frames: both lines, in order.
    for (float share : {0.7f, 0.5f, 0.2f}) {
        SetHealth(share);
        runtime.Step(kFrame);
    }
    EXPECT_NEAR(defend->GetHealthBar(), 0.2f, 1e-4f);
    EXPECT_EQ(NewDamageLines(), (std::vector<std::string>{"first", "second"}));

    // Repaired, then 0.7 to 0.2 in one frame: only the first line.
    for (DamageableFighterShipHull* hull : Towers()) hull->Revive();
    runtime.Step(kFrame);
    EXPECT_TRUE(NewDamageLines().empty()) << "health going up says nothing";
    SetHealth(0.2f);
    runtime.Step(kFrame);
    EXPECT_EQ(NewDamageLines(), (std::vector<std::string>{"first"}));
    for (DamageableFighterShipHull* hull : Towers()) hull->Revive();

    // The raiders cleared: the defence is done, and fails should the towers fall later.
    auto* clear = runtime.FindObjectOfType<MissionObjectiveClearAllEnemies>();
    ASSERT_NE(clear, nullptr);
    StepUntil(120.0f, [&] {
        mission_fight::ShootDownAll();
        return clear->GetCurrentObjectiveState() == MissionObjectiveState::Complete;
    });
    ASSERT_EQ(clear->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    runtime.Step(kFrame);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    ASSERT_TRUE(defend->GetOptionalObjectiveCompletion(true).has_value());
    // Away from the spaceport (its area put away) the defence stays done.
    JumpTo(mission->GetStartArea());
    Seconds(1.0f);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    JumpTo(mission->GetTargetArea());
    EXPECT_FALSE(port->IsDestroyed());
    for (DamageableFighterShipHull* hull : Towers()) ShootDown(*hull);
    runtime.Step(kFrame);
    EXPECT_TRUE(port->IsDestroyed());
    EXPECT_EQ(defend->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
    EXPECT_FALSE(defend->GetOptionalObjectiveCompletion(true).has_value());

    ASSERT_NO_FATAL_FAILURE(LandHomeWon(mission));
}

}  // namespace
