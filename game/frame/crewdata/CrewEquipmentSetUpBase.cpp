/*
 * Keeps the saved gear entries without a gear catalogue. Cloning and saving work on the entry
 * list, while the operations that need item data log an error or return an empty result and leave
 * the list as it is.
 */
#include "game/frame/crewdata/CrewEquipmentSetUpBase.h"

#include "game/frame/core/DebugLogWrapper.h"

void CrewEquipmentSetUpBase::EquipmentPair::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_equipmentType", m_equipmentType);
    SaveField(v, "m_identifier", m_identifier);
    SaveField(v, "m_variantIndex", m_variantIndex);
}

std::unique_ptr<CrewEquipmentSetUpBase> CrewEquipmentSetUpBase::Clone() const {
    return std::unique_ptr<CrewEquipmentSetUpBase>(new CrewEquipmentSetUpBase(*this));
}

void CrewEquipmentSetUpBase::SetDefault() { DebugLogWrapper::LogError("No gear catalogue to give default gear from"); }

// Always false here, and no entry is added or changed.
bool CrewEquipmentSetUpBase::SetItem(const std::string& identifier, int32_t variantIndex) {
    DebugLogWrapper::LogError("No gear catalogue to find the gear item " + identifier + " in");
    return false;
}

std::vector<CrewEquipmentSetUpBase::WornGearValues> CrewEquipmentSetUpBase::GetWornGearValues() { return {}; }

void CrewEquipmentSetUpBase::VisitSaveFields(SaveFieldVisitor& v) { SaveField(v, "m_allItems", m_allItems); }
