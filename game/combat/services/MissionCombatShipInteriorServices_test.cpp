#include "game/combat/services/MissionCombatShipInteriorServices.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/flight/motion/GenericShipMotionController.h"

namespace {

class RecordingExhaust : public IEffectEngineExhaust {
public:
    void SetAmount(float a) override { amount = a; }
    float amount = -1.0f;
};

// An engine model spawned under a slot's node brings its exhaust (on an inactive child) to the
// flight controller's side; a model without one, or anything but a flight controller, changes
// nothing.
TEST(MissionCombatShipInteriorServices, ASpawnedEngineModelsExhaustDrivesItsSideOfTheFlight) {
    engine::Runtime runtime;
    auto* services = runtime.CreateGameObject("Services")->AddComponent<MissionCombatShipInteriorServices>();
    auto* flight = runtime.CreateGameObject("Flight")->AddComponent<GenericShipMotionController>();
    engine::GameObject* node = runtime.CreateGameObject("RightEngineNode");
    engine::GameObject* model = runtime.CreateGameObject("Engine", nullptr, node);
    engine::GameObject* fx = runtime.CreateGameObject("Exhaust", nullptr, model);
    auto* exhaust = fx->AddComponent<RecordingExhaust>();
    fx->SetActive(false);
    engine::GameObject* bare = runtime.CreateGameObject("LeftEngineNode");

    services->TakeEngineExhaust(flight, true, *node);
    EXPECT_EQ(flight->m_rightEngine.Get(), exhaust);
    EXPECT_EQ(flight->m_leftEngine.Get(), nullptr);

    services->TakeEngineExhaust(flight, true, *bare);
    EXPECT_EQ(flight->m_rightEngine.Get(), exhaust) << "a model without an exhaust keeps the one there";
    services->TakeEngineExhaust(&node->GetTransform(), false, *node);
    EXPECT_EQ(flight->m_leftEngine.Get(), nullptr);
}

}  // namespace
