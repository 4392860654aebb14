/*
 * Checks the choice of a boarding point on hand-made points, then the configuration of the shipped
 * player ship. The first tests need only a runtime and one component; the last loads real content
 * from disk, so a change to the ship's template can fail it without any change in code.
 */
#include "game/ship/doors/EngineBoardingConfig.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class EngineBoardingConfigTest : public ::testing::Test {
protected:
    EngineBoardingConfigTest() {
        scene = runtime.CreateScene("Ship");
        config = runtime.CreateGameObject("Engines", scene)->AddComponent<EngineBoardingConfig>();
    }
    // A point whose boarding transform sits at `at`, its offset one unit above it.
    void Point(engine::Vector3 at) {
        engine::GameObject* o = runtime.CreateGameObject("Point", scene);
        o->GetTransform().SetPosition(at);
        EngineBoardingConfig::EngineConfig c;
        c.m_offset = {0, 1, 0};
        c.m_boardingPosition = &o->GetTransform();
        // Stored by value, and a later push may move the elements, so the tests take element
        // addresses only after their last Point.
        config->m_engineConfigs.push_back(c);
    }
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    EngineBoardingConfig* config = nullptr;
};

TEST_F(EngineBoardingConfigTest, TheNearestFreePointByItsOffsetWinsAndTheEarlierOneATie) {
    // Seen from (0, 1, 0), the height of all three offset points, they lie 10, 4 and 4 away.
    Point({10, 0, 0});
    Point({-4, 0, 0});
    Point({4, 0, 0});
    EXPECT_EQ(config->m_engineConfigs[0].GetOffsetWorldPosition(), engine::Vector3(10, 1, 0));
    EXPECT_EQ(config->GetClosestTarget({0, 1, 0}), &config->m_engineConfigs[1]);  // -4 and 4 tie
    // Reserving removes one candidate at a time, so the answer passes from the second point to the
    // third and at last to the far first one.
    config->m_engineConfigs[1].SetReserved(true);
    EXPECT_EQ(config->GetClosestTarget({0, 1, 0}), &config->m_engineConfigs[2]);
    config->m_engineConfigs[2].SetReserved(true);
    EXPECT_EQ(config->GetClosestTarget({0, 1, 0}), &config->m_engineConfigs[0]);
}

// An empty list and a fully reserved one give the same null, which callers must expect. Freeing a
// point makes it eligible at the very next call.
TEST_F(EngineBoardingConfigTest, WithEveryPointReservedThereIsNoTarget) {
    EXPECT_EQ(config->GetClosestTarget({0, 0, 0}), nullptr);
    Point({1, 0, 0});
    config->m_engineConfigs[0].SetReserved(true);
    EXPECT_EQ(config->GetClosestTarget({0, 0, 0}), nullptr);
    config->m_engineConfigs[0].SetReserved(false);
    EXPECT_EQ(config->GetClosestTarget({0, 0, 0}), &config->m_engineConfigs[0]);
}

TEST(EngineBoardingShipped, ThePlayerShipHasAFreePointOnEachEngineOnItsOutsideArea) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    auto* shipTemplate = content.Load<engine::Template>("templates/ship/PlayerShip01.json");
    ASSERT_NE(shipTemplate, nullptr);
    engine::GameObject* ship = content.Instantiate(*shipTemplate);
    ship->SetActive(true);
    EngineBoardingConfig* config = ship->GetComponent<ShipSystems>()->GetEngineBoardingConfig();
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->m_engineConfigs.size(), 2u);
    for (const EngineBoardingConfig::EngineConfig& point : config->m_engineConfigs) {
        ASSERT_NE(point.GetBoardingTransform(), nullptr);
        ASSERT_NE(point.GetNavMeshArea(), nullptr);
        // Boarders land on the outside of the ship, so the point's area has to be an external one.
        EXPECT_TRUE(point.GetNavMeshArea()->IsExternalToShip());
        EXPECT_FALSE(point.IsReserved());
        // Approached from astern.
        EXPECT_LT(point.GetOffsetWorldPosition().z, point.GetBoardingTransform()->GetPosition().z);
    }
    EXPECT_GT(config->GetCloseToShipDistance(), 0.0f);
}

}  // namespace
