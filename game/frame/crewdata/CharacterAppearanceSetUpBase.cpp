/*
 * Handles the saved looks when no appearance catalogue is behind them. Template values are copied
 * in as they come, and saving and cloning carry the same fields onward. The operations that need a
 * catalogue log an error and leave the fields unchanged, so stored looks survive a call to them.
 */
#include "game/frame/crewdata/CharacterAppearanceSetUpBase.h"

#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/core/DebugLogWrapper.h"

std::unique_ptr<CharacterAppearanceSetUpBase> CharacterAppearanceSetUpBase::Clone() const {
    return std::unique_ptr<CharacterAppearanceSetUpBase>(new CharacterAppearanceSetUpBase(*this));
}

// The voice code is not taken from the template, so it keeps the value it had before the call.
void CharacterAppearanceSetUpBase::SetFromTemplate(const CrewMemberDataAsset& data) {
    m_modelTypeItem = data.GetModelType();
    m_skinColourItem = data.GetSkinColourItem();
    m_mouthVariantItem = data.GetMouthVariantItem();
    m_eyeVariantItem = data.GetEyeVariantItem();
    m_eyeVariantColourIndex = data.GetEyeColourIndex();
    m_hairMeshVariantItem = data.GetHairMeshItem();
    m_facialHairMeshVariantItem = data.GetFacialHairMeshItem();
    m_hairColourVariantItem = data.GetHairColourItem();
    m_facialHairColourVariantItem = data.GetFacialHairColourItem();
}

void CharacterAppearanceSetUpBase::SetFromImport(const BrastovaneCrewmemberData& crewman) {
    DebugLogWrapper::LogError("No appearance catalogue to import looks into");
}

void CharacterAppearanceSetUpBase::GenerateRandom() {
    DebugLogWrapper::LogError("No appearance catalogue to generate looks from");
}

// The seed is not used here. The call is virtual, so a derived class that overrides only the
// version without a seed gets its own version run.
void CharacterAppearanceSetUpBase::GenerateRandom(int32_t seed) { GenerateRandom(); }

int32_t CharacterAppearanceSetUpBase::GetModelTypeIndex() { return 0; }

// Not virtual, so a derived object goes through these same fields. The strings are the keys of the
// saved values, so changing one cuts the link to existing saves.
void CharacterAppearanceSetUpBase::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_modelTypeItem", m_modelTypeItem);
    SaveField(v, "m_skinColourItem", m_skinColourItem);
    SaveField(v, "m_eyeVariantItem", m_eyeVariantItem);
    SaveField(v, "m_eyeVariantColourIndex", m_eyeVariantColourIndex);
    SaveField(v, "m_mouthVariantItem", m_mouthVariantItem);
    SaveField(v, "m_hairColourVariantItem", m_hairColourVariantItem);
    SaveField(v, "m_facialHairColourVariantItem", m_facialHairColourVariantItem);
    SaveField(v, "m_hairMeshVariantItem", m_hairMeshVariantItem);
    SaveField(v, "m_facialHairMeshVariantItem", m_facialHairMeshVariantItem);
    SaveField(v, "m_voiceCode", m_voiceCode);
}
