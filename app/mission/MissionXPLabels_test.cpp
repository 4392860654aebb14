// The experience labels on the shipped mission: while the comms station's analysis raises the
// mission's multiplier, a destroyed enemy fighter's label shows the experience the mission
// credits for it (the total its debriefing reads), rounded as the credit is, over the place it was
// destroyed, and goes back to its pool once its time is up.
#include <gtest/gtest.h>

#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/EnemyWingSpawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/panels/InMissionXPGainedOverlay.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/comms/CommsServices.h"

namespace {

class MissionXPLabels : public HeadlessMissionFixture {
protected:
    MissionXPLabels() : HeadlessMissionFixture("veltranix-mission-xp-labels") {}

    std::vector<InMissionXPGainedOverlay*> ShowingLabels() {
        std::vector<InMissionXPGainedOverlay*> all, showing;
        runtime.FindObjectsOfType(all, true);
        for (InMissionXPGainedOverlay* label : all)
            if (label->GetGameObject().IsActiveInHierarchy()) showing.push_back(label);
        return showing;
    }
};

TEST_F(MissionXPLabels, ADestroyedFighterShowsTheCreditedAmountWhereItWasUnderTheCommsAnalysis) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const std::vector<NonPlayerShip*> wing =
        SpawnEnemyWing(content, 2, ship->GetTransform().GetPosition() + engine::Vector3{0, 0, 900.0f}, {0, 0, -1});
    ASSERT_EQ(wing.size(), 2u);
    ASSERT_TRUE(Until([] { return TargetManager::Instance()->GetNumActiveEnemies() >= 2; }, 5.0f));
    Seconds(0.5f);                                // the fighters are under way
    CommsServices::Find().SetXPMultiplier(1.5f);  // as the comms station's performance analysis does
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    ASSERT_EQ(objectives->GetXPMultiplier(), 1.5f);

    const struct {
        int xp;
        int shown;
        const char16_t* text;
    } rows[] = {{5, 8, u"+8 XP"}, {3, 4, u"+4 XP"}};  // 7.5 and 4.5, ties to even
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(rows[i].xp);
        auto* hull = dynamic_cast<DamageableFighterShipHull*>(wing[i]->GetShipHull());
        ASSERT_NE(hull, nullptr);
        hull->SetXP(rows[i].xp);
        const int creditedBefore = objectives->GetCurrentXP();
        const engine::Vector3 where = wing[i]->GetTransform().GetPosition();
        hull->ForceDestroy();
        ASSERT_TRUE(Until([&] { return !ShowingLabels().empty(); }, 3.0f)) << "no label came";
        const std::vector<InMissionXPGainedOverlay*> labels = ShowingLabels();
        ASSERT_EQ(labels.size(), 1u);
        const InMissionXPGainedOverlay* label = labels[0];
        EXPECT_EQ(label->GetShownAmount(), rows[i].shown);
        EXPECT_EQ(objectives->GetCurrentXP() - creditedBefore, rows[i].shown)
            << "the mission credits what the label shows, for its debriefing";
        const auto* mesh = dynamic_cast<const MultiFontTextMesh*>(label->m_text.Get());
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->GetBasicString(), rows[i].text);
        EXPECT_LT((label->GetTransform().GetPosition() - where).Magnitude(), 150.0f)
            << "over the place the fighter was destroyed";
        ASSERT_TRUE(Until([&] { return ShowingLabels().empty(); }, label->m_destroyDelay + 1.0f))
            << "the label goes back to its pool";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
