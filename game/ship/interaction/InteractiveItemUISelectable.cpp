/*
 * Turns raw touches into the clicks, hover outline and path preview of one usable item. While
 * enabled, the target is registered with the touch prioritiser; OnTouch casts a ray through the
 * touch and maps the touch phase onto the hover, press and release steps. Those steps share
 * m_isDown: a press that begins on the item sets it, and the end of the press reads and clears it,
 * so a finger that only slides in cannot click. A click handler may destroy the target, so OnTouch
 * watches itself through a handle and stops as soon as that is empty.
 */
#include "game/ship/interaction/InteractiveItemUISelectable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIOcclusionManager.h"
#include "game/ship/interaction/ShipInteractionHub.h"

VX_REGISTER_COMPONENT(InteractiveItemUISelectable);

namespace {
// Hover yellow, steady.
const engine::Color c_hoverOutline{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

void HidePathPreview() {
    if (ShipInteractionHub* hub = ShipInteractionHub::Find()) hub->HidePathPreview();
}
}  // namespace

void InteractiveItemUISelectable::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_outlineMesh", m_outlineMesh);
    engine::Field(v, "m_hotkeyButtons", m_hotkeyButtons);
    engine::Field(v, "shouldCheckSpecificCollider", shouldCheckSpecificCollider);
    engine::Field(v, "m_expectedCollider", m_expectedCollider);
    engine::Field(v, "shouldCheckSpecificUISelectable", shouldCheckSpecificUISelectable);
    engine::Field(v, "specificUISelectable", specificUISelectable);
}

void InteractiveItemUISelectable::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void InteractiveItemUISelectable::OnDisable() {
    // Looks the manager up without creating one, so that disabling a target during teardown does
    // not bring a new manager to life.
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    UISelectable::OnDisable();
}

// The expected collider is compared first and needs no selectable on its object. Any other hit
// counts only through the selectable on the collider's own object, which must be this one or the
// named one.
bool InteractiveItemUISelectable::Matches(const engine::Collider* collider) const {
    if (!collider) return false;
    if (shouldCheckSpecificCollider && m_expectedCollider && m_expectedCollider.Get() == collider) return true;
    const UISelectable* hitSelectable = collider->GetGameObject().GetComponent<UISelectable>();
    if (!hitSelectable) return false;
    if (hitSelectable == this) return true;
    return specificUISelectable && specificUISelectable.Get() == hitSelectable;
}

// True means the touch met the item, in whatever phase, even when a click destroyed it on the way.
// False means it was occluded, had no camera or missed.
bool InteractiveItemUISelectable::OnTouch(const engine::Touch& touch) {
    if (UIOcclusionManager* occlusion = UIOcclusionManager::Instance();
        occlusion && occlusion->IsOccluded(GetVisualGroupDepth()))
        return false;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const UIInteractionCamera* interfaceCamera = stack ? stack->GetCameraFor(*this) : nullptr;
    const engine::Camera* camera = interfaceCamera ? interfaceCamera->GetCamera() : nullptr;
    if (!camera) return false;

    // Every hit along the ray is examined, so something standing in front does not hide the item.
    // If two of its colliders match, the second pass of an ended touch finds m_isDown already
    // false and does not click again.
    const std::vector<engine::RaycastHit> hits = engine::Physics::RaycastAll(camera->ScreenPointToRay(touch.position));
    engine::Handle<InteractiveItemUISelectable> self(this);
    bool matched = false;
    for (const engine::RaycastHit& hit : hits) {
        if (!Matches(hit.GetCollider())) continue;
        matched = true;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                HoverOver();
                if (self) PressDown();
                break;
            case engine::TouchPhase::Moved:
                // A finger sliding onto the item previews its path but does not press it: only a
                // press that began here may click.
                HoverOver();
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                // The outline must go before PressUp, which clears the flag tested here and may
                // destroy the target.
                if (m_isDown) HoverOff();
                if (self) PressUp();
                if (self) Release();
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
        // A click may remove the item and its target with it.
        if (!self) return true;
    }
    if (matched) return true;
    // A pressed item that the touch has left is released without a click, so sliding back on and
    // lifting does not click either.
    if (m_isDown) {
        Release();
        if (self) HoverOff();
    }
    return false;
}

void InteractiveItemUISelectable::Drag(const InteractionData& data) {
    UISelectable::Drag(data);
    OnHoverPreviewPath.Invoke();
}

void InteractiveItemUISelectable::PressDown() { m_isDown = true; }

void InteractiveItemUISelectable::PressUp() {
    // The flag is copied and cleared before the click, because no member may be touched after a
    // handler that can destroy this object.
    const bool wasDown = m_isDown;
    m_isDown = false;
    if (wasDown) DoOnClick();
}

void InteractiveItemUISelectable::Release() {
    m_isDown = false;
    HidePathPreview();
}

void InteractiveItemUISelectable::SetOutlineMesh(FlashManager* outline) {
    FlashManager* previous = m_outlineMesh.Get();
    // Handing over the same outline again leaves its running flash alone.
    if (previous == outline) return;
    // A hover outline on the old model would otherwise stay lit for good.
    if (previous && m_outlineFlash) previous->RemoveFlash(m_outlineFlash);
    m_outlineFlash = nullptr;
    m_outlineMesh = outline;
}

// The flash pointer is kept after HoverOff removes the flash, so a non-null pointer is not enough
// and the manager is asked whether it is active.
bool InteractiveItemUISelectable::IsOutlineShown() const {
    const FlashManager* outline = m_outlineMesh.Get();
    return outline && m_outlineFlash && outline->IsActive(m_outlineFlash);
}

// Hovering lights the item's outline, and leaving takes it away again.
void InteractiveItemUISelectable::HoverOver() {
    // The stored flash is passed back in, so repeated hovering renews one flash instead of
    // stacking new ones.
    if (FlashManager* outline = m_outlineMesh.Get())
        m_outlineFlash = outline->AddOrUpdateFlash(0.0f, 0.0f, 0.0f, 1, 0.0f, c_hoverOutline, m_outlineFlash);
    OnHoverPreviewPath.Invoke();
}

void InteractiveItemUISelectable::Hovering() {
    OnHoverPreviewPath.Invoke();
    UISelectable::Hovering();
}

void InteractiveItemUISelectable::HoverOff() {
    if (FlashManager* outline = m_outlineMesh.Get(); outline && m_outlineFlash) outline->RemoveFlash(m_outlineFlash);
    HidePathPreview();
}
