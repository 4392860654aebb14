/*
 * Turns touches and presses on a crew character into hovering, clicks and deselection. OnTouch
 * casts a ray through the touch point and, on a hit in its own hierarchy, tracks the press in
 * m_isDown; PressDown and PressUp are a second route with its own flag, m_isPressedDown, and both
 * routes click through DoOnClick. Hovering is passed on to the outlines. Listeners run along the
 * way may destroy the component, so a handle to itself is checked before members are used again.
 */
#include "game/crew/hub/CharacterSelectable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/interface/interaction/TouchPrioritizationManager.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/ship/interaction/ShipInteractionHub.h"

VX_REGISTER_COMPONENT(CharacterSelectable);

engine::Event<CharacterSelectable*> CharacterSelectable::OnAnyCharacterPressedDown;

void CharacterSelectable::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_characterSelf", m_characterSelf);
    engine::Field(v, "m_outlines", m_outlines);
    engine::Field(v, "m_uiSelectable", m_uiSelectable);
}

void CharacterSelectable::OnEnable() {
    UISelectable::OnEnable();
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::Instance()) manager->Register(*this);
}

void CharacterSelectable::OnDisable() {
    // Disabling can happen during teardown, so this asks only for a manager that already exists.
    if (TouchPrioritizationManager* manager = TouchPrioritizationManager::InstanceDontCreate())
        manager->Unregister(*this);
    // A press does not outlast a disable: a finger lifted after re-enabling finds false here and
    // does not click.
    m_isDown = false;
    UISelectable::OnDisable();
}

CharacterAvatar* CharacterSelectable::GetCharacter() const { return m_characterSelf.Get(); }

void CharacterSelectable::ProcessInput() {
    const CharacterAvatar* character = m_characterSelf.Get();
    // A missing avatar counts as not selectable; OnTouch then returns false at once, leaving the
    // touch to others.
    SetInteractionEnabled(character != nullptr && character->CanSelect());
}

bool CharacterSelectable::OnTouch(const engine::Touch& touch) {
    if (!IsInteractionEnabled()) return false;
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const UIInteractionCamera* interfaceCamera = stack ? stack->GetCameraFor(*this) : nullptr;
    const engine::Camera* camera = interfaceCamera ? interfaceCamera->GetCamera() : nullptr;
    if (camera == nullptr) {
        // Once until a camera turns up, not on every frame a finger rests on the screen.
        if (!m_reportedNoCamera) engine::Log::Error("No camera found for CrewMemberUISelectable touch.", this);
        m_reportedNoCamera = true;
        return false;
    }
    m_reportedNoCamera = false;
    const engine::Transform& self = GetGameObject().GetTransform();
    // Hits are searched until one belongs to this character, so another collider on the ray does
    // not block it.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(touch.position))) {
        const engine::Collider* collider = hit.GetCollider();
        if (collider == nullptr || !collider->GetTransform().IsChildOf(&self)) continue;
        engine::Handle<CharacterSelectable> alive(this);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
            case engine::TouchPhase::Moved:
                HoverOver();
                // Only Began starts a press; Moved keeps what was there. A finger sliding in from
                // outside gives false || false, so it hovers but does not click when lifted.
                if (alive) m_isDown = touch.phase == engine::TouchPhase::Began || m_isDown;
                return true;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled: {
                // Copied because m_isDown is reset, below or by OnDisable during the click, before
                // the result is returned.
                const bool click = m_isDown;
                if (click) {
                    DoOnClick();
                    if (alive) HoverOff();
                }
                if (!alive) return true;
                m_isDown = false;
                Release();
                return click;
            }
            case engine::TouchPhase::Stationary:
                return m_isDown;
        }
    }
    // The touch left the character: a press that began here ends without a click.
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) m_isDown = false;
    return false;
}

void CharacterSelectable::PressDown() {
    m_isPressedDown = true;
    engine::Handle<CharacterSelectable> alive(this);
    // Raised before the hub is asked, so listeners run ahead of the deselection below.
    OnAnyCharacterPressedDown.Invoke(this);
    if (!alive) return;
    ShipInteractionHub* hub = ShipInteractionHub::Find();
    if (hub && hub->IsSelectedCrewCharacter(m_characterSelf.Get())) hub->DeselectActiveCharacter();
}

void CharacterSelectable::PressUp() {
    if (!m_isPressedDown) return;
    // Cleared before the click, so a nested PressUp does nothing and no member is written after
    // DoOnClick, which may destroy this.
    m_isPressedDown = false;
    DoOnClick();
}

void CharacterSelectable::Release() {
    m_isPressedDown = false;
    UISelectable::Release();
}

void CharacterSelectable::HoverOver() {
    engine::Handle<CharacterSelectable> alive(this);
    UISelectable::HoverOver();
    if (alive) DoHoverMatching();
}

void CharacterSelectable::HoverOff() {
    engine::Handle<CharacterSelectable> alive(this);
    UISelectable::HoverOff();
    if (alive) DoHoverMatchingOff();
}

void CharacterSelectable::AddMatchingUISelectable(UISelectable& other) {
    // The callbacks hold a handle instead of a bare pointer, because the other selectable may
    // outlive this one. They change only the outlines, so two characters matched to each other do
    // not set each other off endlessly.
    engine::Handle<CharacterSelectable> self(this);
    other.OnHoverBegin.Subscribe([self] {
        if (self) self->DoHoverMatching();
    });
    other.OnHoverEnd.Subscribe([self] {
        if (self) self->DoHoverMatchingOff();
    });
}

void CharacterSelectable::DoHoverMatching() {
    if (CharacterOutlines* outlines = m_outlines.Get()) outlines->SetHovered(true);
}

void CharacterSelectable::DoHoverMatchingOff() {
    if (CharacterOutlines* outlines = m_outlines.Get()) outlines->SetHovered(false);
}
