#include "game/missions/areas/MissionAreaJumpServices.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"

namespace {

// A gate's home is the nearest area up its hierarchy, whatever else sits on the objects between,
// and follows the gate when it is moved under another area.
TEST(MissionAreaJumpServicesTest, AGatesHomeIsTheNearestAreaAboveIt) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("S");
    AreaData outer, inner;
    engine::GameObject* outerObject = runtime.CreateGameObject("Outer", scene);
    outerObject->AddComponent<AreaInformation>()->SetAreaData(&outer);
    engine::GameObject* innerObject = runtime.CreateGameObject("Inner", scene, outerObject);
    innerObject->AddComponent<MissionAreaJumpServices>();  // something other than an area first
    innerObject->AddComponent<AreaInformation>()->SetAreaData(&inner);
    engine::GameObject* holder = runtime.CreateGameObject("Holder", scene, innerObject);
    engine::GameObject* gateObject = runtime.CreateGameObject("Gate", scene, holder);
    const JumpGate& gate = *gateObject->AddComponent<JumpGate>();
    const MissionAreaJumpServices& services =
        *runtime.CreateGameObject("Services", scene)->AddComponent<MissionAreaJumpServices>();

    EXPECT_EQ(services.GetHomeArea(gate), &inner);
    gateObject->GetTransform().SetParent(&outerObject->GetTransform());
    EXPECT_EQ(services.GetHomeArea(gate), &outer);
    gateObject->GetTransform().SetParent(nullptr);
    EXPECT_EQ(services.GetHomeArea(gate), nullptr);
    gateObject->AddComponent<AreaInformation>()->SetAreaData(&inner);
    EXPECT_EQ(services.GetHomeArea(gate), &inner) << "the gate's own object counts";
}

}  // namespace
