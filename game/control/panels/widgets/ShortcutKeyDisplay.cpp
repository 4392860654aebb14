/*
 * Decides each frame whether a hint is shown over an item and which of its two input variants is
 * active. Start initialises the three wrappers and ties the hint to the item's position; Update
 * then turns it with the UI camera, picks the variant and works out visibility from the selected
 * crew member's health and the item's answer. It keeps no state between frames, so a change of
 * selection or input device shows at the next update.
 */
#include "game/control/panels/widgets/ShortcutKeyDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/interaction/InteractiveItem.h"

VX_REGISTER_COMPONENT(ShortcutKeyDisplay);

namespace {

void Set(const engine::Handle<SetActiveWrapper>& wrapper, bool active) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(active);
}

}  // namespace

void ShortcutKeyDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_interactiveItem", m_interactiveItem);
    engine::Field(v, "m_enableNode", m_enableNode);
    engine::Field(v, "m_gamepadHierarchy", m_gamepadHierarchy);
    engine::Field(v, "m_pcHierarchy", m_pcHierarchy);
    engine::Field(v, "m_tracker", m_tracker);
}

// Initialises the wrappers before Update first switches them. The tracker is set up only if an
// item is assigned, because it follows that item's transform.
void ShortcutKeyDisplay::Start() {
    for (const auto* wrapper : {&m_enableNode, &m_gamepadHierarchy, &m_pcHierarchy})
        if (SetActiveWrapper* w = wrapper->Get()) w->Init(false);
    InteractiveItem* item = m_interactiveItem.Get();
    if (TrackUIElementToWorldObject* tracker = m_tracker.Get(); tracker && item) tracker->SetUp(&item->GetTransform());
}

void ShortcutKeyDisplay::Update() {
    const ContextControl* hub = ContextControl::Instance();
    if (!hub) return;
    // Copying the camera's rotation keeps the hint parallel to the view, however the item is
    // turned.
    if (const engine::Camera* camera = hub->GetMainUICamera())
        GetTransform().SetRotation(camera->GetTransform().GetRotation());
    const UIInteractionStack* stack = UIInteractionStack::Instance();
    const bool controller = stack && stack->IsControllerStack();
    Set(m_pcHierarchy, !controller);
    Set(m_gamepadHierarchy, controller);

    // With a controller the hint also needs movement mode. If this test fails, no member is looked
    // up, which leaves health null and hides the hint below.
    bool show = hub->GetShouldShowUIOverlays() && (!controller || hub->IsInMovementMode());
    CharacterAvatar* member = show ? hub->GetCurrentlySelectedCrewCharacter() : nullptr;
    const CharacterHealthState* health = member ? member->GetHealthState() : nullptr;
    InteractiveItem* item = m_interactiveItem.Get();
    // The maximum is tested before it divides. A member at 75 of 100 gives 0.75 and passes, one at
    // 100 of 100 gives 1 and does not, and the item is asked for an interaction only after that.
    show = health && item && health->GetMaxHealth() > 0.0f &&
           health->GetCurrentHealthTotal() / health->GetMaxHealth() < 1.0f && item->GetInteraction(member) != nullptr;
    Set(m_enableNode, show);
}
