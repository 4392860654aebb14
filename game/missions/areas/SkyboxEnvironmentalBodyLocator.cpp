#include "game/missions/areas/SkyboxEnvironmentalBodyLocator.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaMapData.h"

VX_REGISTER_COMPONENT(SkyboxEnvironmentalBodyLocator);

void SkyboxEnvironmentalBodyLocator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_relatedBody", m_relatedBody);
    engine::Field(v, "m_areaInformation", m_areaInformation);
}
