/*
 * Walks from the avatar to its crew record, the record's gear, the holster slot and that item's
 * details, and keeps the details when they describe a defibrillator. The walk runs once from Start
 * and leaves its result in two fields, so a later change of gear shows only after another
 * LookUpGear. The static query reads that stored result through the avatar and does not search the
 * gear again.
 */
#include "game/crew/equipment/CharacterDefibrillatorPack.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/equipment/CrewEquipmentHolsterItemDefibrillator.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/frame/crewdata/CrewMemberData.h"

VX_REGISTER_COMPONENT(CharacterDefibrillatorPack);

void CharacterDefibrillatorPack::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_avatar", m_avatar); }

void CharacterDefibrillatorPack::LookUpGear() {
    // Cleared first, so a repeated lookup that breaks off at a missing link ends with no
    // defibrillator rather than the previous one.
    m_details = nullptr;
    CharacterAvatar* avatar = m_avatar.Get();
    CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
    CrewEquipmentSetUp* gear = record ? CrewEquipmentSetUp::From(record->GetEquipment()) : nullptr;
    CrewEquipmentCatalogueItem* holster =
        gear ? gear->GetItem(CrewEquipmentCatalogueItem::CrewEquipmentType::HolsterItem) : nullptr;
    const CrewEquipmentHolsterItemDetails* details = holster ? holster->GetHolsterItemDetails() : nullptr;
    // The type check is what makes the unchecked static_cast below valid.
    if (details && details->GetHolsterItemType() == CrewEquipmentHolsterItemDetails::HolsterType::Defibrillator)
        m_details = static_cast<const CrewEquipmentHolsterItemDefibrillator*>(details);
    m_hasDefibrilator = m_details != nullptr;
}

bool CharacterDefibrillatorPack::HasDefibrilator(const CharacterAvatar& character) {
    const auto* pack = character.GetDefibrillator();
    return pack && pack->HasDefibrilator();
}
