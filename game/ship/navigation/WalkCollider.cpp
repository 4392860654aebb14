/*
 * Turns touches and pointer calls on a floor into a path preview and, at the end, a walk order.
 * OnTouch and the trio PressDown, Drag and PressUp are two routes into the same two steps:
 * SetCursorPos shows the preview and ConfirmWalk gives the order. They share m_canWalk, the master
 * switch, and m_isDown, which remembers that the press began here. m_isHover records that a
 * preview was asked for, so that HoverOff knows whether there is one to hide.
 */
#include "game/ship/navigation/WalkCollider.h"

#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/TouchPrioLevel.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UIOcclusionManager.h"
#include "game/ship/interaction/ShipInteractionHub.h"

VX_REGISTER_COMPONENT(WalkCollider);

namespace {
// Interface layers whose content lies in front of the decks.
constexpr std::array<int, 3> c_blockingLayers{5, 10, 16};

// World point in, ship-local point out. Without a hub or a ship object the point passes through
// unchanged. For an unturned, unscaled ship at x = 100, world x 420 becomes 320.
engine::Vector3 ToShipFrame(const ShipInteractionHub* hub, const engine::Vector3& world) {
    const engine::GameObject* ship = hub ? hub->GetPlayerShipSystemsObject() : nullptr;
    return ship ? ship->GetTransform().InverseTransformPoint(world) : world;
}
}  // namespace

void WalkCollider::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_navMeshArea", m_navMeshArea);
    engine::Field(v, "m_bclickOutsideTarget", m_bclickOutsideTarget);
}

void WalkCollider::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

// Undoes OnEnable in reverse: the collider leaves the touch manager first, then the base class is
// disabled.
void WalkCollider::OnDisable() {
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    UISelectable::OnDisable();
}

int32_t WalkCollider::GetTouchPriority() const { return static_cast<int32_t>(TouchPrioLevel::WalkCollider); }

// Ending the press here means that switching walking back on does not revive it: Moved and Ended
// need m_isDown, so the finger has to come down again.
void WalkCollider::SetCanWalk(bool canWalk) {
    m_canWalk = canWalk;
    if (!canWalk) {
        m_isDown = false;
        HoverOff();
    }
}

// The last value handed to DoShowPath tells the two uses apart: false here for a preview, true in
// ConfirmWalk for the order itself.
void WalkCollider::SetCursorPos(const engine::Vector3& worldPoint) {
    if (!m_canWalk) return;
    ShipInteractionHub* hub = ShipInteractionHub::Find();
    const engine::Vector3 point = ToShipFrame(hub, worldPoint);
    if (hub) hub->DoShowPath({point, m_navMeshArea.Get(), point, false});
    m_isHover = true;
    if (hub) hub->HideSecondPathPreview();
}

// Tests neither m_canWalk nor m_isDown, so callers must do it first. The hub receives the point in
// the ship's frame, while OnClickWalk listeners receive the untouched world point.
void WalkCollider::ConfirmWalk(const engine::Vector3& worldPoint) {
    ShipInteractionHub* hub = ShipInteractionHub::Find();
    const engine::Vector3 point = ToShipFrame(hub, worldPoint);
    if (hub) hub->DoShowPath({point, m_navMeshArea.Get(), point, true});
    if (!OnClickWalk.Empty()) OnClickWalk.Invoke(worldPoint);
}

// Returns true once the ray meets this floor's own object, in whatever phase and even while
// walking is off. A refused touch or a miss returns false.
bool WalkCollider::OnTouch(const engine::Touch& touch) {
    if (!IsInteractionEnabled()) return false;
    if (UIOcclusionManager* occlusion = UIOcclusionManager::Instance();
        occlusion && occlusion->IsOccluded(GetVisualGroupDepth()))
        return false;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    if (stack) {
        for (int layer : c_blockingLayers) {
            const UIInteractionCamera* camera = stack->GetCameraFor(layer);
            engine::RaycastHit hit;
            // The shift makes a one-bit mask from the layer number: layer 5 gives 32. A layer
            // without a camera cannot block.
            if (camera && camera->Raycast(touch.position, 1 << layer, hit)) return false;
        }
    }
    const UIInteractionCamera* ownCamera = stack ? stack->GetCameraFor(*this) : nullptr;
    const engine::Camera* camera = ownCamera ? ownCamera->GetCamera() : nullptr;
    if (!camera) {
        if (!m_reportedNoCamera) engine::Log::Error("No camera found for WalkCollider.", this);
        m_reportedNoCamera = true;
        return false;
    }
    // A camera was found, so if it is lost again later, that loss is logged anew.
    m_reportedNoCamera = false;

    ShipInteractionHub* hub = ShipInteractionHub::Find();
    const engine::GameObject* shipObject = hub ? hub->GetPlayerShipSystemsObject() : nullptr;
    const engine::Transform* shipTransform = shipObject ? &shipObject->GetTransform() : nullptr;
    bool hitShip = false;
    // Takes all hits along the ray, so another collider in front of the floor does not keep the
    // floor from being found.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(touch.position))) {
        const engine::Collider* collider = hit.GetCollider();
        if (!collider) continue;
        if (&collider->GetGameObject() != &GetGameObject()) {
            // Compares against the root of the hit object's hierarchy, so a part at whatever depth
            // below the ship counts, provided the ship itself has no parent.
            if (shipTransform && collider->GetTransform().GetRoot() == shipTransform) hitShip = true;
            continue;
        }
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (m_canWalk) {
                    m_isDown = true;
                    SetCursorPos(hit.point);
                }
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                // A finger that slid onto the floor from elsewhere has no m_isDown and shows no
                // preview.
                if (m_canWalk && m_isDown) SetCursorPos(hit.point);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: {
                // The answer is kept before m_isDown is cleared, and the clearing comes before
                // ConfirmWalk, so OnClickWalk listeners already see the floor as released.
                const bool walk = m_isDown && m_canWalk;
                m_isDown = false;
                if (walk) ConfirmWalk(hit.point);
                break;
            }
        }
        return true;
    }
    // Reached only when the ray missed this floor, since a hit returns above.
    if (m_bclickOutsideTarget && !hitShip && hub && hub->HasSelectedCrewMember()) hub->DeselectActiveCharacter();
    return false;
}

void WalkCollider::PressDown(const InteractionData& id) {
    if (!m_canWalk) return;
    m_isDown = true;
    SetCursorPos(id.m_worldRaycastHitPosition);
}

void WalkCollider::Drag(const InteractionData& id) {
    if (!m_canWalk) return;
    UISelectable::Drag(id);
    SetCursorPos(id.m_worldRaycastHitPosition);
}

// Leaves m_isDown as it is; Release is what clears it on this route, so it has to come after
// PressUp.
void WalkCollider::PressUp(const InteractionData& id) {
    if (m_isDown && m_canWalk) ConfirmWalk(id.m_worldRaycastHitPosition);
}

void WalkCollider::Release() {
    m_isDown = false;
    UISelectable::Release();
}

// The early return limits HidePathPreview to one call per preview, however often hovering is
// ended.
void WalkCollider::HoverOff() {
    if (!m_isHover) return;
    if (ShipInteractionHub* hub = ShipInteractionHub::Find()) hub->HidePathPreview();
    m_isHover = false;
}
