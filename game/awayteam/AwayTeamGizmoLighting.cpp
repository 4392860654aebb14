/*
 * Picks the gizmo's glow from the state of its carryable item. Start subscribes to the item's
 * pick-up and rack events and sets the first colour; after that the events alone change it.
 * Colours go into the flash manager's property block, so without a flash manager nothing is
 * written.
 */
#include "game/awayteam/AwayTeamGizmoLighting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "game/frame/FlashManager.h"
#include "game/ship/interaction/CarryableItem.h"

VX_REGISTER_COMPONENT(AwayTeamGizmoLighting);

void AwayTeamGizmoLighting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_looseColor", m_looseColor);
    engine::Field(v, "m_attachedColor", m_attachedColor);
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_carryableItem", m_carryableItem);
}

void AwayTeamGizmoLighting::Start() {
    if (CarryableItem* item = m_carryableItem.Get()) {
        item->OnPickUp.Subscribe(this, &AwayTeamGizmoLighting::OnPickedUp);
        item->OnPlaceOnRack.Subscribe(this, &AwayTeamGizmoLighting::OnPlacedOnRack);
        // Remembers the item that was really subscribed to, so OnDestroy unsubscribes from that
        // one even if m_carryableItem has been changed since.
        m_subscribedTo = item;
    }
    // A gizmo a rack already holds when the level starts shows it is in place.
    const CarryableItem* item = m_carryableItem.Get();
    SetColor(item && item->GetState() == CarryableItem::CarryableState::OnRack ? m_attachedColor : m_looseColor);
}

void AwayTeamGizmoLighting::OnDestroy() {
    if (CarryableItem* item = m_subscribedTo.Get()) {
        item->OnPickUp.Unsubscribe(this, &AwayTeamGizmoLighting::OnPickedUp);
        item->OnPlaceOnRack.Unsubscribe(this, &AwayTeamGizmoLighting::OnPlacedOnRack);
    }
}

void AwayTeamGizmoLighting::OnPickedUp(CarryableItemCarrier*) { SetColor(m_looseColor); }

void AwayTeamGizmoLighting::OnPlacedOnRack() { SetColor(m_attachedColor); }

void AwayTeamGizmoLighting::SetColor(const engine::Color& colour) {
    FlashManager* flash = m_flashManager.Get();
    if (!flash) return;
    flash->GetMaterialPropertyBlock().SetColor(engine::Material::PropertyToID(c_emissionProperty), colour);
    // The block is edited in place, so the flash manager has to be told that it changed.
    flash->SetPropertyBlockChanged();
}
