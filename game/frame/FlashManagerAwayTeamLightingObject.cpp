/*
 * Sends the colour summed by the inherited Tick to a lighting object; SetColor is replaced whole,
 * so no property block is written and no renderers are gathered.
 */
#include "game/frame/FlashManagerAwayTeamLightingObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(FlashManagerAwayTeamLightingObject);

void FlashManagerAwayTeamLightingObject::VisitFields(engine::FieldVisitor& v) {
    FlashManager::VisitFields(v);
    engine::Field(v, "m_lightingObject", m_lightingObject);
}

void FlashManagerAwayTeamLightingObject::SetColor(const engine::Color& colour) {
    if (auto* target = dynamic_cast<FlashColourTarget*>(m_lightingObject.Get())) target->SetFlashColor(colour);
}
