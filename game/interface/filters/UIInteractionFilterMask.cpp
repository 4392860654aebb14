/*
 * Finds the selectable under a screen point by casting a ray from each registered camera in turn
 * and keeping the nearest hit that the derived mask accepts. The first camera with an accepted hit
 * ends the search, even if a later one would see something nearer. The casts share one
 * preallocated hit buffer, and what the caller needs is copied out of it before returning.
 */
#include "game/interface/filters/UIInteractionFilterMask.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

UISelectable::InteractionData UIInteractionFilterMask::PointInteraction::ToInteractionData() const {
    return {m_screenPositionOffset, m_raycastHitWorldPosition, m_fromCamera.Get(), m_texCoord};
}

UIInteractionFilterMask::UIInteractionFilterMask() : c_raycastHits(kMaxRaycastHits) {}

std::optional<UIInteractionFilterMask::PointInteraction> UIInteractionFilterMask::GetPointInteraction(
    engine::Vector2 screenPosition) {
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    if (!stack) return std::nullopt;
    for (const auto& cameraHandle : stack->GetAllCameras()) {
        UIInteractionCamera* uiCamera = cameraHandle.Get();
        engine::Camera* camera = uiCamera ? uiCamera->GetCamera() : nullptr;
        if (!camera) continue;
        const int count =
            engine::Physics::RaycastNonAlloc(camera->ScreenPointToRay(screenPosition), std::span(c_raycastHits),
                                             engine::Physics::kInfinity, uiCamera->GetLayerMask());
        const engine::RaycastHit* best = nullptr;
        UISelectable* bestSelectable = nullptr;
        for (int i = 0; i < count; ++i) {
            const engine::RaycastHit& hit = c_raycastHits[i];
            // Tested before the component lookup to spare work; on equal distances the hit listed
            // first stays.
            if (best && !(hit.distance < best->distance)) continue;
            engine::Collider* collider = hit.GetCollider();
            UISelectable* selectable = collider ? collider->GetGameObject().GetComponent<UISelectable>() : nullptr;
            // A rejected hit leaves best unchanged, so a disabled or unmatched selectable in front
            // does not hide an accepted one behind it.
            if (!selectable || !selectable->IsInteractionEnabled() || !MatchesFilter(*selectable)) continue;
            best = &hit;
            bestSelectable = selectable;
        }
        if (!best) continue;
        const engine::Vector3 onScreen = camera->WorldToScreenPoint(bestSelectable->GetTransform().GetPosition());
        PointInteraction point;
        point.m_collider = best->collider;
        point.m_selectable = bestSelectable;
        // For a point at (300, 300) on a selectable shown at (310, 290) the offset is (-10, 10).
        point.m_screenPositionOffset = screenPosition - engine::Vector2(onScreen.x, onScreen.y);
        point.m_fromCamera = uiCamera;
        point.m_raycastHitWorldPosition = best->point;
        point.m_texCoord = best->textureCoord;
        return point;
    }
    return std::nullopt;
}
