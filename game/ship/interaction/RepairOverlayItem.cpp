/*
 * Clones the overlay template once on waking, hides its status and points the tracker at the item,
 * then leaves showing and hiding to the subclass. Enabling and disabling put the item on and off
 * the update list as a pair. With no template or no content library the item simply runs without
 * an overlay.
 */
#include "game/ship/interaction/RepairOverlayItem.h"

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/ship/interaction/InteractiveItemRepairer.h"
#include "game/ship/systems/ShipSystemOverlayWithProgress.h"

ShipSystemOverlayWithProgress* RepairOverlayItem::GetOverlay() const { return m_repairOverlay.Get(); }

void RepairOverlayItem::Awake() {
    InteractiveItem::Awake();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!m_repairOverlayPrefab || !content) return;
    engine::GameObject* overlay = content->Instantiate(*m_repairOverlayPrefab, nullptr, GetGameObject().GetScene());
    if (!overlay) return;
    // Held apart from the status handle so that OnDestroy can remove the clone even when it
    // carries no status component.
    m_overlayObject = overlay;
    overlay->SetActive(true);
    if (auto* status = overlay->GetComponent<ShipSystemOverlayWithProgress>()) {
        m_repairOverlay = status;
        status->SetEnabled(false);
    }
    if (auto* track = overlay->GetComponent<TrackUIElementToWorldObject>()) track->SetUp(&GetTransform());
}

void RepairOverlayItem::OnEnable() {
    InteractiveItem::OnEnable();
    UpdateList::RegisterUpdate(this);
}

void RepairOverlayItem::OnDisable() {
    InteractiveItem::OnDisable();
    UpdateList::DeregisterUpdate(this);
}

void RepairOverlayItem::OnDestroy() {
    if (engine::GameObject* overlay = m_overlayObject.Get()) engine::Runtime::Current().Destroy(overlay);
    InteractiveItem::OnDestroy();
}

InteractiveItemRepairer* RepairOverlayItem::Repairer(const InteractionContract& ic) {
    InteractiveItemUser* user = ic.m_forCharacter.Get();
    return user ? user->GetRepairer() : nullptr;
}
