/*
 * Passes a configured music hint to the information of one area when the component starts. The
 * value is written only in Start, and without an area manager or information for that area nothing
 * happens.
 */
#include "game/missions/objectives/OverrideMusicHintType.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"

VX_REGISTER_COMPONENT(OverrideMusicHintType);

void OverrideMusicHintType::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_forArea", m_forArea);
    engine::Field(v, "m_override", m_override);
}

void OverrideMusicHintType::Start() {
    AreaManager* areas = AreaManager::Instance();
    if (AreaInformation* info = areas ? areas->GetAreaInformation(m_forArea) : nullptr)
        info->SetMusicTypeHintOverride(m_override);
}
