/*
 * Makes one overlay for a character from a template and ties its life to this component. Start
 * places it under the hub's marker hierarchy, points its tracker at the character and hands it the
 * avatar. Because the overlay is not a child of this object, enabling, disabling and destroying
 * have to be passed on by hand, through the m_instance handle.
 */
#include "game/control/overlays/StatusOverlayTracker.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/overlays/CharacterStatusOverlay.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/interface/tracking/TrackUIElementToWorldObjectComplex.h"

VX_REGISTER_COMPONENT(StatusOverlayTracker);

void StatusOverlayTracker::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_overlayTemplate", m_overlayTemplate);
    engine::Field(v, "m_transformToFollow", m_transformToFollow);
    engine::Field(v, "m_upTransform", m_upTransform);
    engine::Field(v, "m_upAmount", m_upAmount);
    engine::Field(v, "m_characterAvatar", m_characterAvatar);
}

void StatusOverlayTracker::Start() {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    // An existing instance ends it here, so running Start again makes no second overlay.
    if (m_instance || !m_overlayTemplate || !content) return;
    // Overlays are interface objects: they sit with the tag markers on the interface camera.
    // Without the mission's hub (at the home base) there is nowhere to show it.
    const ContextControl* hub = ContextControl::Instance();
    engine::Transform* markers = hub ? hub->GetTagMarkerHierarchy() : nullptr;
    if (!markers) return;
    // The overlay gets the markers as its parent but is made in this object's own scene.
    engine::GameObject* overlay =
        content->Instantiate(*m_overlayTemplate, &markers->GetGameObject(), GetGameObject().GetScene());
    if (!overlay) return;
    m_instance = overlay;
    if (auto* tracker = overlay->GetComponent<TrackUIElementToWorldObjectComplex>()) {
        engine::Transform* follow = m_transformToFollow.Get();
        engine::Transform* up = m_upTransform.Get();
        // Either anchor falls back to this object's own transform when it is not set, so a
        // character needs no extra anchors to carry an overlay.
        tracker->SetUp(follow ? follow : &GetTransform(), up ? up : &GetTransform(), m_upAmount);
    }
    CharacterAvatar* avatar = m_characterAvatar.Get();
    // The avatar set in the template's fields wins; otherwise the one on this same object is used,
    // if there is one.
    if (!avatar) avatar = GetGameObject().GetComponent<CharacterAvatar>();
    // SetUp is virtual, so a crew or passenger overlay runs its own version through this base
    // pointer.
    if (auto* status = overlay->GetComponent<CharacterStatusOverlay>()) status->SetUp(avatar);
    // OnEnable and OnDisable do nothing while there is no instance, so the present state is passed
    // on once here.
    overlay->SetActive(IsActiveAndEnabled());
}

void StatusOverlayTracker::OnEnable() {
    if (engine::GameObject* overlay = m_instance.Get()) overlay->SetActive(true);
}

void StatusOverlayTracker::OnDisable() {
    if (engine::GameObject* overlay = m_instance.Get()) overlay->SetActive(false);
}

void StatusOverlayTracker::OnDestroy() {
    // The overlay lives under the interface, outside this object: it goes with its character.
    if (engine::GameObject* overlay = m_instance.Get())
        if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->Destroy(overlay);
    m_instance.Reset();
}
