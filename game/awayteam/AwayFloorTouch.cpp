/*
 * Passes a touch that lands on the floor to its selectable as a press, drag or release, unless an
 * interface layer in front is hit first.
 */
#include "game/awayteam/AwayFloorTouch.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"

namespace {
// Interface layers drawn in front of the floor.
constexpr std::array<int, 2> c_blockingLayers{5, 10};
}  // namespace

// Keeps no state between calls, so blocking and the floor hit are judged anew in every phase of a
// touch.
bool away_floor_touch::Route(UISelectable& floor, const engine::Touch& touch, const char* typeName) {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    if (stack)
        for (int layer : c_blockingLayers) {
            // A layer without a camera blocks nothing; the mask holds one layer, so 5 gives 1 << 5
            // = 32.
            const UIInteractionCamera* camera = stack->GetCameraFor(layer);
            engine::RaycastHit hit;
            if (camera && camera->Raycast(touch.position, 1 << layer, hit)) return false;
        }
    // Without a stack nothing can block, and the touch ends in the error below.
    const UIInteractionCamera* ownCamera = stack ? stack->GetCameraFor(floor) : nullptr;
    const engine::Camera* camera = ownCamera ? ownCamera->GetCamera() : nullptr;
    if (!camera) {
        engine::Log::Error(std::string("No camera found for ") + typeName + ".", &floor);
        return false;
    }
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(touch.position))) {
        const engine::Collider* collider = hit.GetCollider();
        // Skipping other objects' colliders lets the floor be found behind them.
        if (!collider || &collider->GetGameObject() != &floor.GetGameObject()) continue;
        const UISelectable::InteractionData data(hit.point);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                floor.PressDown(data);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                floor.Drag(data);
                break;
            // A cancelled touch also releases, so an interrupted press does not stay held.
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                floor.PressUp(data);
                break;
        }
        // Stopping here gives one call per touch even if the floor has several colliders.
        return true;
    }
    return false;
}
