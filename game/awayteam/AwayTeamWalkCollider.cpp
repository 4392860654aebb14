#include "game/awayteam/AwayTeamWalkCollider.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(AwayTeamWalkCollider);

namespace {
// Interface layers drawn in front of the floor.
constexpr std::array<int, 2> c_blockingLayers{5, 10};
}  // namespace

bool AwayTeamWalkCollider::OnTouch(const engine::Touch& touch) {
    if (!IsInteractionEnabled()) return false;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    if (stack)
        for (int layer : c_blockingLayers) {
            const UIInteractionCamera* camera = stack->GetCameraFor(layer);
            engine::RaycastHit hit;
            if (camera && camera->Raycast(touch.position, 1 << layer, hit)) return false;
        }
    const UIInteractionCamera* ownCamera = stack ? stack->GetCameraFor(*this) : nullptr;
    const engine::Camera* camera = ownCamera ? ownCamera->GetCamera() : nullptr;
    if (!camera) {
        engine::Log::Error("No camera found for AwayTeamWalkCollider.", this);
        return false;
    }
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(touch.position))) {
        const engine::Collider* collider = hit.GetCollider();
        if (!collider || &collider->GetGameObject() != &GetGameObject()) continue;
        const InteractionData data(hit.point);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                PressDown(data);
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                Drag(data);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                PressUp(data);
                break;
        }
        return true;
    }
    return false;
}

void AwayTeamWalkCollider::SetCursorPos(const engine::Vector3& point) {
    if (!m_canWalk) return;
    if (ContextControl* control = ContextControl::Instance()) {
        control->DoShowPath(point, GetNavMeshArea(), point, false);
        control->HideSecondPathPreview();
    }
    m_isHover = true;
}

void AwayTeamWalkCollider::PressDown(const InteractionData& data) {
    if (!m_canWalk) return;
    m_isDown = true;
    SetCursorPos(data.m_worldRaycastHitPosition);
}

void AwayTeamWalkCollider::Drag(const InteractionData& data) {
    if (!m_canWalk) return;
    UISelectable::Drag(data);
    SetCursorPos(data.m_worldRaycastHitPosition);
}

void AwayTeamWalkCollider::PressUp(const InteractionData& data) {
    if (!m_isDown || !m_canWalk) return;
    if (ContextControl* control = ContextControl::Instance()) {
        control->DoShowPath(data.m_worldRaycastHitPosition, GetNavMeshArea(), data.m_worldRaycastHitPosition, true);
        control->DoAwayTeamWalk(data.m_worldRaycastHitPosition, GetNavMeshArea());
    }
}

void AwayTeamWalkCollider::Release() {
    m_isDown = false;
    UISelectable::Release();
}

void AwayTeamWalkCollider::HoverOff() {
    if (!m_isHover) return;
    if (ContextControl* control = ContextControl::Instance()) control->HidePathPreview();
    m_isHover = false;
}
