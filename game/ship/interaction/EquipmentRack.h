// A rack that stores carryable gear in a row of slots. A crew member carrying an item can be told
// to store it (an instant use); the items on it are picked up from it. A rack may accept only one
// category; storing directly ignores that, its callers test it first.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractiveItem.h"

class EquipmentRack;

class EquipmentRackSlot {
public:
    engine::Handle<CarryableItem> m_currentlyStoredItem;
    engine::Handle<engine::Transform> m_position;
    bool m_contractToPlace = false;
    EquipmentRack* m_parentRack = nullptr;
};

class EquipmentRack : public InteractiveItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    // Names the rack's hint-arrow target "RACK" followed by the index; nothing without a target.
    void SetNamedPointable(int index);
    static std::string GetPointableName(int index) { return "RACK" + std::to_string(index); }

    int GetNumSlots() const { return static_cast<int>(m_equipmentSlots.size()); }
    int GetFreeSlots() const;
    EquipmentRackSlot* GetSlot(int index) const { return m_equipmentSlots[index].get(); }
    bool CanStoreItemType(const CarryableItem& item) const;
    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    bool IsContractStillValid(const InteractionContract& ic) const override { return GetFreeSlots() > 0; }
    void StartContractInternal(InteractionContract& ic, InteractionPosition* ip) override;
    // The first free slot takes the item, after `carrier` (when given) dropped what it carries.
    void StoreItemOnRack(CarryableItem* item, CarryableItemCarrier* carrier);
    // On a two-slot rack holding one item the touch target moves aside and narrows.
    void UpdateRackSlots();

    std::vector<engine::Handle<engine::Transform>> m_equipmentPositions;
    // The rack's hint-arrow target: a component that can be renamed (a NamedPointable).
    engine::Handle<engine::Component> m_namedPointable;
    float m_moveBy = 0.375f;
    float m_yOffset = 0.0f;
    engine::Handle<engine::Transform> m_touchTarget;
    bool m_lockEquipmentType = false;
    CarryableItem::CarryableItemCategory m_equipmentTypeLock = CarryableItem::CarryableItemCategory::ProjectileWeapon;
    bool m_moveCollider = true;
    std::vector<std::unique_ptr<EquipmentRackSlot>> m_equipmentSlots;
    InteractionOption m_storeItem{true};
};
