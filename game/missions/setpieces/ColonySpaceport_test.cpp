/*
 * Checks that the spaceport's parts take no harm while asleep, that its destroyed and health
 * queries follow its parts, and that its damage lines are queued once each. The fixture builds a
 * spaceport with a chosen number of towers and keeps raw pointers to their hulls, which SetHealth
 * damages together. The tests then read the outcome from the spaceport or count the lines in the
 * top bar queue. The hull list must be cleared before another spaceport is built, or it would
 * still hold the earlier towers.
 */
#include "game/missions/setpieces/ColonySpaceport.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/control/topbar/testing/TopBarTestWorld.h"
#include "game/frame/core/DamageInformation.h"

namespace {

class ColonySpaceportTest : public ::testing::Test {
protected:
    ColonySpaceport* Spaceport(int parts) {
        engine::GameObject* root = w.runtime.CreateGameObject("Spaceport", w.scene);
        // The root stays inactive until its parts are listed, so the spaceport wakes with the full
        // list and can put each part to sleep.
        root->SetActive(false);
        auto* port = root->AddComponent<ColonySpaceport>();
        for (int i = 0; i < parts; ++i) {
            engine::GameObject* part = w.runtime.CreateGameObject("Tower", w.scene);
            part->GetTransform().SetParent(&root->GetTransform(), false);
            auto* hull = part->AddComponent<DamageableFighterShipHull>();
            hull->m_startingHealth = 100.0f;
            hull->m_useDifficultySettings = hull->m_useOverallDifficultySettings = false;
            auto* hierarchy = part->AddComponent<DamageableHierarchy>();
            hierarchy->m_damageable = hull;
            port->m_damageables.push_back(hierarchy);
            hulls.push_back(hull);
        }
        root->SetActive(true);
        return port;
    }
    // Every part at the same share of its health.
    void SetHealth(float share) {
        for (DamageableFighterShipHull* hull : hulls) {
            DamageInformation hit;
            // The hit is the gap between current and wanted health: from 70 of 100 down to a share
            // of 0.5 it is 70 - 50 = 20. Shares must fall from call to call, as a higher one would
            // make the damage negative.
            hit.m_maxDamage = hull->GetCurrentHealth() - share * hull->GetTrueStartingHealth();
            hull->DoDirectDamage({}, hit);
        }
    }
    size_t LinesQueued() const {
        // Several queue entries can link to one request, so distinct requests are counted rather
        // than entries.
        std::set<const TopBarRequest*> lines;
        for (const auto& entry : w.queue->GetQueue()) lines.insert(entry.m_linkedRequest.get());
        return lines.size();
    }

    topbar_test::TopBarTestWorld w;
    std::vector<DamageableFighterShipHull*> hulls;
};

TEST_F(ColonySpaceportTest, ItsPartsSleepUntilWokenAndWithoutPartsItIsDownAtOnce) {
    ColonySpaceport* port = Spaceport(2);
    for (const DamageableFighterShipHull* hull : hulls) EXPECT_FALSE(hull->AcceptsDamage());
    SetHealth(0.5f);
    EXPECT_FLOAT_EQ(port->GetHealthNormalised(), 1.0f) << "a sleeping part takes no harm";
    port->SetDamageablesActive();
    // The refused hit left each hull at 100, so this one is again worth 50 and now lands.
    SetHealth(0.5f);
    EXPECT_FLOAT_EQ(port->GetHealthNormalised(), 0.5f);
    EXPECT_FALSE(port->IsDestroyed());
    hulls.front()->ForceDestroy();
    EXPECT_FALSE(port->IsDestroyed()) << "one part still stands";
    hulls.back()->ForceDestroy();
    EXPECT_TRUE(port->IsDestroyed());

    hulls.clear();
    ColonySpaceport* bare = Spaceport(0);
    EXPECT_TRUE(bare->IsDestroyed());
    EXPECT_FLOAT_EQ(bare->GetHealthNormalised(), 0.0f);
}

TEST_F(ColonySpaceportTest, EachDamageLinePlaysOnceWhenItsThresholdIsFirstCrossedAndOnlyOneAFrame) {
    struct Case {
        std::vector<float> frames;
        size_t lines;
    };
    // Equal parts at equal shares make the mean the share itself. In the last case 0.5 uses up the
    // first line, 0.32 the second, and 0.1 finds none left.
    const Case cases[] = {
        {{0.7f, 0.5f, 0.2f}, 2},  // both, one a frame
        {{0.2f}, 1},              // both thresholds in one frame: only the first
        {{0.7f, 0.66f, 0.65f}, 1},
        {{0.5f, 0.34f, 0.33f}, 1},  // 0.33 is not below a third
        {{0.5f, 0.32f, 0.1f}, 2},
    };
    for (const Case& c : cases) {
        hulls.clear();
        ColonySpaceport* port = Spaceport(3);
        port->SetDamageablesActive();
        // The cases share one queue, so only its growth during this case is compared.
        const size_t before = LinesQueued();
        for (float share : c.frames) {
            SetHealth(share);
            port->CheckHealth();
        }
        EXPECT_EQ(LinesQueued() - before, c.lines) << c.frames.size() << " frames ending at " << c.frames.back();
        // The spaceport is a singleton, so the old one is destroyed and the world run on before
        // the next case builds its own.
        w.runtime.Destroy(&port->GetGameObject());
        w.Run(0.2);
    }
}

}  // namespace
