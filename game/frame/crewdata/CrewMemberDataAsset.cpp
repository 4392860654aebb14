/*
 * Registers the crew look as an asset type and pairs each of its data members with a text key, so
 * that a field visitor can reach the private values by name. The getters in the header then hand
 * those values to the code that builds crew members.
 */
#include "game/frame/crewdata/CrewMemberDataAsset.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(CrewMemberDataAsset);

// Authored values are matched by these keys, so renaming one cuts it off from data written under
// the old name.
void CrewMemberDataAsset::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_firstName", m_firstName);
    engine::Field(v, "m_surname", m_surname);
    engine::Field(v, "m_modelType", m_modelType);
    engine::Field(v, "m_skinColourItem", m_skinColourItem);
    engine::Field(v, "m_hairMeshItem", m_hairMeshItem);
    engine::Field(v, "m_hairColourItem", m_hairColourItem);
    engine::Field(v, "m_facialHairMeshItem", m_facialHairMeshItem);
    engine::Field(v, "m_facialHairColourItem", m_facialHairColourItem);
    engine::Field(v, "m_eyeVariantItem", m_eyeVariantItem);
    engine::Field(v, "m_eyeColourIndex", m_eyeColourIndex);
    engine::Field(v, "m_mouthVariantItem", m_mouthVariantItem);
    engine::Field(v, "m_headGear", m_headGear);
    engine::Field(v, "m_headGearVariantIndex", m_headGearVariantIndex);
    engine::Field(v, "m_gloves", m_gloves);
    engine::Field(v, "m_boots", m_boots);
    engine::Field(v, "m_clothing", m_clothing);
    engine::Field(v, "m_clothingVariantIndex", m_clothingVariantIndex);
    engine::Field(v, "m_holster", m_holster);
}
