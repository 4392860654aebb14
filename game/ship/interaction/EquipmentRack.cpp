/*
 * Offers, starts and carries out the storing of a carried item in a row of slots. GetInteraction
 * decides whether a character may be sent here, StartContractInternal tests the situation again
 * when the contract starts, and StoreItemOnRack fills the first empty slot and then refreshes the
 * touch target. Awake has to run first, because it builds the slots that the other methods count
 * and fill.
 */
#include "game/ship/interaction/EquipmentRack.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/navigation/NamedPointable.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

VX_REGISTER_COMPONENT(EquipmentRack);

void EquipmentRack::VisitFields(engine::FieldVisitor& v) {
    InteractiveItem::VisitFields(v);
    engine::Field(v, "m_equipmentPositions", m_equipmentPositions);
    engine::Field(v, "m_namedPointable", m_namedPointable);
    engine::Field(v, "m_moveBy", m_moveBy);
    engine::Field(v, "m_yOffset", m_yOffset);
    engine::Field(v, "m_touchTarget", m_touchTarget);
    engine::Field(v, "m_lockEquipmentType", m_lockEquipmentType);
    engine::Field(v, "m_equipmentTypeLock", m_equipmentTypeLock);
    engine::Field(v, "m_moveCollider", m_moveCollider);
}

void EquipmentRack::Awake() {
    InteractiveItem::Awake();
    // One slot per configured position, in the same order. Clearing first keeps that pairing if
    // this runs again, but it frees the old slots, so pointers from GetSlot do not survive it.
    m_equipmentSlots.clear();
    for (const auto& position : m_equipmentPositions) {
        auto slot = std::make_unique<EquipmentRackSlot>();
        slot->m_position = position;
        slot->m_parentRack = this;
        m_equipmentSlots.push_back(std::move(slot));
    }
}

void EquipmentRack::SetNamedPointable(int index) {
    if (auto* pointable = dynamic_cast<NamedPointable*>(m_namedPointable.Get()))
        pointable->SetName(GetPointableName(index));
}

int EquipmentRack::GetFreeSlots() const {
    int free = 0;
    for (const auto& slot : m_equipmentSlots) free += slot->m_currentlyStoredItem ? 0 : 1;
    return free;
}

bool EquipmentRack::CanStoreItemType(const CarryableItem& item) const {
    return !m_lockEquipmentType || item.GetItemCategory() == m_equipmentTypeLock;
}

// Each held contract counts as one slot taken: with two free slots and one contract, 2 - 1 leaves
// room for another character; with two contracts the result is null.
const InteractiveItem::InteractionOption* EquipmentRack::GetInteraction(InteractiveItemUser* forCharacter) {
    CarryableItemCarrier* carrier = forCharacter ? forCharacter->GetCarrier() : nullptr;
    const CarryableItem* carried = carrier ? carrier->GetCarriedItem() : nullptr;
    if (!carried || GetFreeSlots() == 0 || carrier->IsToldToEvacuate() || !CanStoreItemType(*carried)) return nullptr;
    // Two crew members never walk to the last free slot.
    return GetFreeSlots() - GetNumCurrentContracts() > 0 ? &m_storeItem : nullptr;
}

void EquipmentRack::StartContractInternal(InteractionContract& ic, InteractionPosition*) {
    InteractiveItemUser* user = ic.m_forCharacter.Get();
    CarryableItemCarrier* carrier = user ? user->GetCarrier() : nullptr;
    if (carrier && carrier->GetCarriedItem() && GetFreeSlots() > 0 &&
        !GameFeatureBlockSettings::Current().m_blockEquipmentRacks)
        StoreItemOnRack(carrier->GetCarriedItem(), carrier);
}

void EquipmentRack::StoreItemOnRack(CarryableItem* item, CarryableItemCarrier* carrier) {
    if (!item) return;
    EquipmentRackSlot* free = nullptr;
    for (const auto& slot : m_equipmentSlots)
        if (!slot->m_currentlyStoredItem) {
            free = slot.get();
            break;
        }
    if (!free) return;
    // The drop waits until a slot is found, so a full rack leaves the item with its carrier.
    if (carrier) carrier->DropItem();
    free->m_currentlyStoredItem = item;
    item->PutOnRack(free);
    UpdateRackSlots();
}

void EquipmentRack::UpdateRackSlots() {
    engine::Transform* target = m_touchTarget.Get();
    if (!m_moveCollider || m_equipmentPositions.size() != 2 || m_equipmentSlots.size() != 2 || !target) return;
    const bool first = static_cast<bool>(m_equipmentSlots[0]->m_currentlyStoredItem);
    const bool second = static_cast<bool>(m_equipmentSlots[1]->m_currentlyStoredItem);
    // Exactly one occupied slot shifts the half-width target to the occupied side. With m_moveBy
    // at 0.375, an item in slot 0 gives x = -0.375 and one in slot 1 gives 0.375.
    if (first != second) {
        target->SetLocalScale({0.5f, 1, 1});
        target->SetPosition(GetTransform().TransformPoint({second ? m_moveBy : -m_moveBy, m_yOffset, 0}));
    } else {
        target->SetLocalScale({1, 1, 1});
        target->SetPosition(GetTransform().TransformPoint({0, m_yOffset, 0}));
    }
}
